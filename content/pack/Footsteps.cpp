// Footstep sounds, synthesised: a heel strike and a softer toe a moment later, each a mix of a
// low thump, filtered noise, grains and ringing partials in the proportions of a surface. Two
// clips a foot per kind, all brought to the same loudness, faded in and out so nothing clicks.
#include <algorithm>
#include <cmath>

#include "Content.h"
#include "Noise.h"

namespace zx::content {

namespace {

constexpr int kRate = 22050;
constexpr float kLength = 0.4f;  // seconds
constexpr float kTau = 6.2831853f;

struct Surface {
    const char* kind;
    float thump, thumpHz, thumpDecay;      // a low sine that drops in pitch
    float noise, noiseCutoff, noiseDecay;  // low-passed noise burst
    float grains, grainRate;               // short clicks per second, for crunchy ground
    float ring, ringHz, ringDecay;         // partials of something that rings
    float toeDelay;                        // seconds from heel to toe
};

const Surface kSurfaces[] = {
    {"GENERIC", 1.0f, 90, 0.04f, 0.6f, 2500, 0.03f, 0, 0, 0, 0, 0, 0.09f},
    {"CONCRETE", 0.8f, 110, 0.03f, 0.9f, 4000, 0.025f, 0.1f, 200, 0, 0, 0, 0.08f},
    {"ROCK", 0.9f, 95, 0.035f, 0.8f, 3500, 0.03f, 0.2f, 300, 0, 0, 0, 0.08f},
    {"PLASTER", 0.8f, 130, 0.03f, 0.7f, 3000, 0.025f, 0, 0, 0, 0, 0, 0.08f},
    {"FABRIC", 0.7f, 70, 0.05f, 0.4f, 1200, 0.06f, 0, 0, 0, 0, 0, 0.1f},
    {"DIRT", 0.9f, 75, 0.05f, 0.7f, 1500, 0.05f, 0.3f, 250, 0, 0, 0, 0.1f},
    {"GRASS", 0.5f, 80, 0.04f, 0.9f, 5000, 0.09f, 0.5f, 600, 0, 0, 0, 0.11f},
    {"GRAVEL", 0.4f, 90, 0.04f, 0.5f, 4500, 0.08f, 1.0f, 1400, 0, 0, 0, 0.1f},
    {"SAND", 0.5f, 70, 0.05f, 0.8f, 2500, 0.1f, 0.4f, 900, 0, 0, 0, 0.12f},
    {"METAL", 0.7f, 120, 0.03f, 0.5f, 5000, 0.02f, 0, 0, 0.6f, 520, 0.12f, 0.08f},
    {"TILE", 0.6f, 160, 0.025f, 0.9f, 6000, 0.02f, 0, 0, 0.15f, 1900, 0.03f, 0.08f},
    {"SNOW", 0.4f, 70, 0.05f, 0.6f, 3000, 0.09f, 0.8f, 1100, 0, 0, 0, 0.12f},
    {"WOOD", 1.0f, 140, 0.05f, 0.5f, 2500, 0.03f, 0, 0, 0.3f, 260, 0.06f, 0.09f},
    {"METAL_GRATE", 0.5f, 150, 0.03f, 0.6f, 6000, 0.02f, 0.2f, 300, 0.5f, 880, 0.09f, 0.07f},
    {"GLASS", 0.5f, 170, 0.02f, 0.5f, 7000, 0.015f, 0, 0, 0.35f, 2600, 0.08f, 0.08f},
    {"WATER", 0.4f, 60, 0.06f, 1.0f, 1800, 0.12f, 0.3f, 400, 0, 0, 0, 0.12f},
    {"CHAIN_LINK", 0.3f, 140, 0.03f, 0.6f, 6000, 0.03f, 0.5f, 700, 0.4f, 1300, 0.07f, 0.08f},
    {"ICE", 0.6f, 150, 0.025f, 0.7f, 6500, 0.02f, 0.2f, 500, 0.2f, 2200, 0.04f, 0.08f},
    {"SWIM", 0.15f, 50, 0.08f, 1.0f, 1100, 0.18f, 0.25f, 300, 0, 0, 0, 0.16f},
};

// One footfall of a surface; `seed` varies the noise, the pitch and the timing a little.
std::vector<float> Step(const Surface& s, uint32_t seed) {
    int frames = int(kLength * kRate);
    std::vector<float> out(size_t(frames), 0.0f);
    float pitch = 1 + (Hash01(int(seed), 1, 3) - 0.5f) * 0.12f;
    float toe = s.toeDelay * (1 + (Hash01(int(seed), 2, 3) - 0.5f) * 0.3f);
    float lowpass = 0, alpha = 1 - std::exp(-kTau * s.noiseCutoff / kRate);
    for (int strike = 0; strike < 2; strike++) {
        float start = 0.01f + (strike ? toe : 0), gain = strike ? 0.55f : 1.0f;
        float phase = 0;
        for (int i = 0; i < frames; i++) {
            float t = float(i) / kRate - start;
            if (t < 0) continue;
            // A few milliseconds of attack, so that the strike does not click.
            float attack = std::min(1.0f, t / 0.003f);
            float hz = s.thumpHz * pitch * (1 + 1.5f * std::exp(-t / 0.01f));
            phase += kTau * hz / kRate;
            float v = s.thump * std::sin(phase) * std::exp(-t / s.thumpDecay);
            float white = Hash01(i, strike, seed) * 2 - 1;
            lowpass += alpha * (white - lowpass);
            v += s.noise * lowpass * 2 * std::exp(-t / s.noiseDecay);
            if (s.ring > 0)
                for (float partial : {1.0f, 2.76f, 5.4f})
                    v += s.ring / partial * std::sin(kTau * s.ringHz * pitch * partial * t) *
                         std::exp(-t * partial / s.ringDecay);
            out[size_t(i)] += gain * attack * v;
        }
        // Grains: tiny decaying clicks scattered after the strike.
        if (s.grains > 0) {
            int count = int(s.grainRate * 0.12f);
            for (int g = 0; g < count; g++) {
                float at = start + 0.12f * Hash01(g, strike, seed + 11) * Hash01(g, strike, seed + 12);
                float amp = s.grains * gain * (0.3f + 0.7f * Hash01(g, strike, seed + 13));
                int first = int(at * kRate);
                for (int k = 0; k < 60 && first + k < frames; k++) {
                    float env = std::sin(3.14159f * float(k) / 60) * std::exp(-float(k) / 12);
                    out[size_t(first + k)] += amp * env * (Hash01(k, g, seed + 14) * 2 - 1);
                }
            }
        }
    }
    // Same loudness for every surface: scale to a fixed RMS over the loud part, then keep the
    // peaks in range, and fade the tail to nothing.
    double sum = 0;
    int loud = int(0.2f * kRate);
    for (int i = 0; i < loud; i++) sum += double(out[size_t(i)]) * out[size_t(i)];
    float rms = float(std::sqrt(sum / loud));
    float scale = rms > 0 ? 0.12f / rms : 0;
    float peak = 0;
    for (float v : out) peak = std::max(peak, std::abs(v * scale));
    if (peak > 0.9f) scale *= 0.9f / peak;
    int fade = int(0.05f * kRate);
    for (int i = 0; i < frames; i++) {
        float f = i >= frames - fade ? float(frames - 1 - i) / float(fade) : 1.0f;
        out[size_t(i)] *= scale * f * f;
    }
    return out;
}

std::vector<uint8_t> Wav(const std::vector<float>& samples) {
    std::vector<uint8_t> bytes;
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; i++) bytes.push_back(uint8_t(v >> (8 * i)));
    };
    auto u16 = [&](uint16_t v) {
        bytes.push_back(uint8_t(v));
        bytes.push_back(uint8_t(v >> 8));
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; i++) bytes.push_back(uint8_t(t[i]));
    };
    uint32_t data = uint32_t(samples.size() * 2);
    bytes.reserve(44 + data);
    tag("RIFF");
    u32(36 + data);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    tag("data");
    u32(data);
    for (float s : samples) u16(uint16_t(int16_t(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767))));
    return bytes;
}

}  // namespace

void AddFootsteps(PackWriter& pack) {
    std::string config = "# Footsteps by surface: clips for each foot, picked from in turn\n";
    uint32_t seed = 1;
    for (const Surface& s : kSurfaces) {
        std::string kind = s.kind;
        std::string lower;
        for (char c : kind) lower += char(std::tolower(static_cast<unsigned char>(c)));
        config += "\nsound " + kind + "\n";
        for (const char* foot : {"left", "right"})
            for (int n = 1; n <= 2; n++) {
                std::string name = "step_" + lower + "_" + foot[0] + std::to_string(n);
                pack.Add("Sounds/" + name + ".wav", Wav(Step(s, seed++)));
                config += std::string(foot) + " " + name + "\n";
            }
    }
    pack.AddText("Config/matsounds", config);
}

}  // namespace zx::content
