// A colour of four floats. Colours that people pick (material tints, light and fog colours) are
// given in sRGB, as on screen; the renderer turns them linear before it lights anything.
#pragma once

#include <cmath>

#include "base/Math.h"
#include "engine/image/Image.h"

namespace zx {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    explicit constexpr Color(Vec4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
    static constexpr Color FromBytes(Color32 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }
    /// From 0xRRGGBB, opaque.
    static constexpr Color Hex(unsigned rgb) {
        return {float((rgb >> 16) & 255) / 255.0f, float((rgb >> 8) & 255) / 255.0f, float(rgb & 255) / 255.0f, 1};
    }

    constexpr Vec4 ToVec4() const { return {r, g, b, a}; }
    Color32 ToBytes() const {
        auto q = [](float v) { return uint8_t(std::lround(Clamp01(v) * 255.0f)); };
        return {q(r), q(g), q(b), q(a)};
    }
    /// The sRGB colour turned linear; alpha is kept.
    Color Linear() const {
        auto f = [](float c) {
            c = c < 0 ? 0 : c;
            return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
        };
        return {f(r), f(g), f(b), a};
    }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

}  // namespace zx
