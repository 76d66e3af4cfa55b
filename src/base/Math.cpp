/*
 * Builds rotations with GLM and turns them back into angles. LookRotation and FromToRotation test
 * for the zero that SafeNormalize can give and answer it with the identity rotation.
 */
#include "base/Math.h"

#include <glm/gtx/quaternion.hpp>

namespace zx {

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(degrees * kDeg2Rad, SafeNormalize(axis));
}

Quat EulerToQuat(Vec3 d) {
    return AngleAxis(d.y, kUp) * AngleAxis(d.x, kRight) * AngleAxis(d.z, kForward);
}

static float Wrap360(float degrees) {
    float r = std::fmod(degrees, 360.0f);
    if (r < 0) r += 360.0f;
    // A tiny negative such as -1e-6 rounds to 360 when 360 is added, which would leave the range.
    return r >= 360.0f ? 0.0f : r;
}

Vec3 QuatToEuler(Quat q) {
    // Inverse of Y * X * Z: read pitch from the rotated forward axis, then yaw and roll.
    Mat3 m = glm::mat3_cast(glm::normalize(q));
    float sinPitch = -m[2][1];
    sinPitch = sinPitch > 1 ? 1 : (sinPitch < -1 ? -1 : sinPitch);
    float pitch = std::asin(sinPitch);
    float yaw, roll;
    if (std::abs(sinPitch) < 0.99999f) {
        yaw = std::atan2(m[2][0], m[2][2]);
        roll = std::atan2(m[0][1], m[1][1]);
    } else {
        // Near 90 degrees of pitch, yaw and roll turn about the same axis, so yaw takes both:
        // pitch 90, yaw 50, roll 20 comes back as 90, 30, 0.
        yaw = std::atan2(-m[0][2], m[0][0]);
        roll = 0;
    }
    return {Wrap360(pitch * kRad2Deg), Wrap360(yaw * kRad2Deg), Wrap360(roll * kRad2Deg)};
}

Vec3 SafeNormalize(Vec3 v) {
    float len2 = glm::dot(v, v);
    // Negated so that a NaN length also gives zero.
    if (!(len2 > 1e-20f) || !std::isfinite(len2)) return Vec3{0};
    return v / std::sqrt(len2);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    Vec3 f = SafeNormalize(forward);
    if (f == Vec3{0}) return Quat{1, 0, 0, 0};
    Vec3 r = SafeNormalize(glm::cross(up, f));
    // Here `up` is zero or parallel to `forward`; the axis replacing it is chosen not to be
    // parallel too.
    if (r == Vec3{0}) r = SafeNormalize(glm::cross(std::abs(f.y) < 0.9f ? kUp : kRight, f));
    Vec3 u = glm::cross(f, r);
    return glm::quat_cast(Mat3{r, u, f});
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    Vec3 a = SafeNormalize(from), b = SafeNormalize(to);
    if (a == Vec3{0} || b == Vec3{0}) return Quat{1, 0, 0, 0};
    return glm::rotation(a, b);
}

}  // namespace zx
