// The random source. Each scene's engine owns one; the driver and tests seed it for repeatable runs.
#pragma once

#include <cstdint>

namespace zx {

class Random {
public:
    explicit Random(uint64_t seed = 0x5EED) { Seed(seed); }
    void Seed(uint64_t seed);

    uint64_t Next();
    /// Uniform in the closed range [min, max].
    float Range(float min, float max);
    /// Uniform integer in [min, max).
    int RangeInt(int min, int max);
    /// Uniform integer in the closed range [min, max].
    int Int(int min, int max);
    /// Uniform in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }

    /// The process-wide source used where no engine is at hand.
    static Random& Shared();

private:
    uint64_t state_[2];
};

}  // namespace zx
