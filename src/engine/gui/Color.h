// A colour with straight (not premultiplied) alpha, each channel a float that may exceed 1 while
// tints are multiplied together; it is clamped only when it is written into a vertex.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/Math.h"

namespace zx::gui {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1) : r(red), g(green), b(blue), a(alpha) {}
    /// From 0xRRGGBB and an alpha.
    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        return {float((rgb >> 16) & 0xff) / 255, float((rgb >> 8) & 0xff) / 255, float(rgb & 0xff) / 255, alpha};
    }

    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Linear blend towards `o` by `t`.
    constexpr Color Lerp(const Color& o, float t) const {
        return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
    }
    /// Packed as the bytes R, G, B, A in memory, clamped to [0, 1].
    uint32_t Packed() const {
        auto byte = [](float v) { return uint32_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
        return byte(r) | byte(g) << 8 | byte(b) << 16 | byte(a) << 24;
    }

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

}  // namespace zx::gui
