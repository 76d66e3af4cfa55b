/*
 * Expands one 64-bit seed into two state words; a draw advances them and yields 64 bits, which the
 * range methods scale or reduce, so equal seeds and call orders repeat results.
 */
#include "base/Random.h"

namespace zx {

// Advances x through the reference, so Seed's two calls yield different words from one seed.
static uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

void Random::Seed(uint64_t seed) {
    state_[0] = SplitMix(seed);
    state_[1] = SplitMix(seed);
}

uint64_t Random::Next() {  // xoroshiro128+
    uint64_t s0 = state_[0], s1 = state_[1];
    uint64_t result = s0 + s1;
    s1 ^= s0;
    state_[0] = ((s0 << 24) | (s0 >> 40)) ^ s1 ^ (s1 << 16);
    state_[1] = (s1 << 37) | (s1 >> 27);
    return result;
}

float Random::Range(float min, float max) {
    // 24 random bits over [0, 2^24], both ends reachable.
    double t = double(Next() >> 40) / double((1u << 24) - 1);
    if (t > 1) t = 1;
    return float(min + (double(max) - min) * t);
}

int Random::RangeInt(int min, int max) {
    if (max <= min) return min;
    uint64_t span = uint64_t(int64_t(max) - min);
    return int(int64_t(min) + int64_t(Next() % span));
}

int Random::Int(int min, int max) {
    if (max <= min) return min;
    // The +1 makes max reachable: Int(1, 6) has span 6, remainders 0 to 5, results 1 to 6.
    // Widening first keeps the full int range from overflowing.
    uint64_t span = uint64_t(int64_t(max) - min + 1);
    return int(int64_t(min) + int64_t(Next() % span));
}

Random& Random::Shared() {
    static Random shared(0xC0FFEE);
    return shared;
}

}  // namespace zx
