// Vectors, quaternions and the small functions every layer shares. The world is left-handed with
// +Y up: +X east, +Z north. Angles in degrees unless a name says otherwise.
#pragma once

#define GLM_FORCE_LEFT_HANDED
#define GLM_FORCE_DEPTH_ZERO_TO_ONE_OFF
#define GLM_ENABLE_EXPERIMENTAL
#include <cmath>
#include <cstdint>
#include <functional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace zx {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Vec3i = glm::ivec3;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

/// An axis-aligned rectangle: position of its top-left corner and its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 min{0}, max{0};

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    void Encapsulate(Vec3 p) { min = glm::min(min, p), max = glm::max(max, p); }
    bool Intersects(const Bounds& o) const {
        return glm::all(glm::lessThanEqual(min, o.max)) && glm::all(glm::lessThanEqual(o.min, max));
    }
};

/// Approximate equality as the engine uses it for positions and rotations.
inline bool ApproxEqual(Vec3 a, Vec3 b) {
    return glm::dot(a - b, a - b) < 1e-10f;
}
inline bool ApproxEqual(Quat a, Quat b) {
    return std::abs(glm::dot(a, b)) > 1.0f - 1e-6f;
}
inline bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
inline bool IsFinite(Quat q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

/// Rotation from Euler angles in degrees, applied Z, then X, then Y (roll, pitch, yaw).
Quat EulerToQuat(Vec3 degrees);
/// The inverse of EulerToQuat, each angle in [0, 360).
Vec3 QuatToEuler(Quat q);
/// Rotation of `degrees` about `axis`.
Quat AngleAxis(float degrees, Vec3 axis);
/// Rotation that turns +Z to `forward` with +Y as near to `up` as possible.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// The smallest rotation taking `from` to `to`.
Quat FromToRotation(Vec3 from, Vec3 to);
/// Unit vector, or zero for a vector too short to normalise.
Vec3 SafeNormalize(Vec3 v);

inline float Clamp01(float v) {
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

}  // namespace zx

template <>
struct std::hash<zx::Vec3i> {
    size_t operator()(const zx::Vec3i& v) const noexcept {
        uint64_t h = uint64_t(uint32_t(v.x)) * 0x9E3779B97F4A7C15ull;
        h ^= (uint64_t(uint32_t(v.y)) + 0x632BE59BD9B4E019ull + (h << 6) + (h >> 2)) * 0xC2B2AE3D27D4EB4Full;
        h ^= (uint64_t(uint32_t(v.z)) + 0x165667B19E3779F9ull + (h << 6) + (h >> 2)) * 0x94D049BB133111EBull;
        return size_t(h ^ (h >> 31));
    }
};
