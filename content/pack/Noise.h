// Noise for pictures that repeat without a seam. Every function takes a point of the unit square
// (u, v in [0, 1)) and a whole number of cells across it, and wraps at the square's edges, so a
// texture made from them tiles. The same seed always gives the same picture.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace zx::content {

inline uint32_t Hash(int x, int y, uint32_t seed) {
    uint32_t h = uint32_t(x) * 0x8da6b343u ^ uint32_t(y) * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    h ^= h >> 15;
    return h;
}
/// A number in [0, 1) for a cell.
inline float Hash01(int x, int y, uint32_t seed) {
    return float(Hash(x, y, seed) >> 8) / float(1 << 24);
}

inline int Wrap(int i, int period) {
    return ((i % period) + period) % period;
}
inline float Smooth(float t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline float SmoothStep(float a, float b, float x) {
    float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

/// Value noise in [0, 1] over `cx` by `cy` cells across the square.
inline float ValueNoise(float u, float v, int cx, int cy, uint32_t seed) {
    float x = u * float(cx), y = v * float(cy);
    int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    float fx = Smooth(x - float(x0)), fy = Smooth(y - float(y0));
    auto at = [&](int i, int j) { return Hash01(Wrap(i, cx), Wrap(j, cy), seed); };
    return Lerp(Lerp(at(x0, y0), at(x0 + 1, y0), fx), Lerp(at(x0, y0 + 1), at(x0 + 1, y0 + 1), fx), fy);
}

inline float ValueNoise(float u, float v, int cells, uint32_t seed) {
    return ValueNoise(u, v, cells, cells, seed);
}

/// Gradient noise in about [-1, 1], smoother and less blocky than value noise. Different cell
/// counts across and down stretch it, for grain and brushed metal.
inline float GradientNoise(float u, float v, int cx, int cy, uint32_t seed) {
    float x = u * float(cx), y = v * float(cy);
    int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    float fx = x - float(x0), fy = y - float(y0);
    auto dot = [&](int i, int j, float dx, float dy) {
        float a = Hash01(Wrap(i, cx), Wrap(j, cy), seed) * 6.2831853f;
        return std::cos(a) * dx + std::sin(a) * dy;
    };
    float sx = Smooth(fx), sy = Smooth(fy);
    float n = Lerp(Lerp(dot(x0, y0, fx, fy), dot(x0 + 1, y0, fx - 1, fy), sx),
                   Lerp(dot(x0, y0 + 1, fx, fy - 1), dot(x0 + 1, y0 + 1, fx - 1, fy - 1), sx), sy);
    return n * 1.41f;
}
inline float GradientNoise(float u, float v, int cells, uint32_t seed) {
    return GradientNoise(u, v, cells, cells, seed);
}

/// Octaves of gradient noise, each twice as fine and `gain` as strong; about [-1, 1].
inline float Fbm(float u, float v, int cx, int cy, int octaves, uint32_t seed, float gain = 0.5f) {
    float sum = 0, amplitude = 1, total = 0;
    for (int i = 0; i < octaves; i++) {
        sum += amplitude * GradientNoise(u, v, cx << i, cy << i, seed + uint32_t(i) * 101u);
        total += amplitude;
        amplitude *= gain;
    }
    return sum / total;
}
inline float Fbm(float u, float v, int cells, int octaves, uint32_t seed, float gain = 0.5f) {
    return Fbm(u, v, cells, cells, octaves, seed, gain);
}

/// Fbm whose point is first pushed about by two coarser fields, which bends the blobs into
/// streaks and hides the grid the noise is built on. Still wraps at the square's edges.
inline float WarpedFbm(float u, float v, int cells, int octaves, uint32_t seed, float amount = 0.08f) {
    float du = amount * Fbm(u, v, 3, 3, seed + 1001), dv = amount * Fbm(u, v, 3, 3, seed + 2002);
    float wu = u + du - std::floor(u + du), wv = v + dv - std::floor(v + dv);
    return Fbm(wu, wv, cells, octaves, seed);
}

/// The nearest and second-nearest of one jittered point a cell, and the nearest cell's id.
struct Voronoi {
    float f1 = 1e9f, f2 = 1e9f;  // distances in cells
    uint32_t id = 0;
    float dx = 0, dy = 0;  // from the nearest point to the point asked about, in cells
};

/// Cellular noise over `cx` by `cy` cells; `jitter` 0 gives a grid, 1 fully random points.
/// Distances are in cells across u, so cells of different counts make elongated pieces.
inline Voronoi StretchedCellNoise(float u, float v, int cx, int cy, uint32_t seed, float jitter = 1) {
    float x = u * float(cx), y = v * float(cy);
    float stretch = float(cx) / float(cy);  // a cell down, in cells across
    int ix = int(std::floor(x)), iy = int(std::floor(y));
    Voronoi r;
    for (int j = -2; j <= 2; j++)
        for (int i = -2; i <= 2; i++) {
            int gx = Wrap(ix + i, cx), gy = Wrap(iy + j, cy);
            float px = float(ix + i) + 0.5f + (Hash01(gx, gy, seed) - 0.5f) * jitter;
            float py = float(iy + j) + 0.5f + (Hash01(gx, gy, seed + 7) - 0.5f) * jitter;
            float d = std::hypot(px - x, (py - y) * stretch);
            if (d < r.f1) {
                r.f2 = r.f1;
                r.f1 = d;
                r.id = Hash(gx, gy, seed + 13);
                r.dx = x - px, r.dy = (y - py) * stretch;
            } else if (d < r.f2) {
                r.f2 = d;
            }
        }
    return r;
}
inline Voronoi CellNoise(float u, float v, int cells, uint32_t seed, float jitter = 1) {
    return StretchedCellNoise(u, v, cells, cells, seed, jitter);
}

}  // namespace zx::content
