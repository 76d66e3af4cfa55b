/*
 * Culls boxes and spheres by their signed distance to six planes taken from a view-projection
 * matrix, and refits a box after a transform.
 */
#include "engine/render/Frustum.h"

namespace zx::render {

Frustum::Frustum(const Mat4& m) {
    Vec4 row[4];
    // The matrix is indexed column first, so this gathers row i; -w <= x in clip space then reads
    // (row 3 + row 0) · p >= 0.
    for (int i = 0; i < 4; i++) row[i] = Vec4(m[0][i], m[1][i], m[2][i], m[3][i]);
    planes_[0] = row[3] + row[0];
    planes_[1] = row[3] - row[0];
    planes_[2] = row[3] + row[1];
    planes_[3] = row[3] - row[1];
    planes_[4] = row[3] + row[2];
    planes_[5] = row[3] - row[2];
    for (Vec4& p : planes_) {
        float len = glm::length(Vec3(p));
        if (len > 0) p /= len;
    }
}

bool Frustum::Intersects(const Bounds& box) const {
    for (const Vec4& p : planes_) {
        Vec3 n(p);
        // The corner farthest along the normal: if even that is behind the plane, the whole box
        // is.
        Vec3 far{n.x >= 0 ? box.max.x : box.min.x, n.y >= 0 ? box.max.y : box.min.y, n.z >= 0 ? box.max.z : box.min.z};
        if (glm::dot(n, far) + p.w < 0) return false;
    }
    return true;
}

bool Frustum::Intersects(Vec3 c, float r) const {
    for (const Vec4& p : planes_)
        if (glm::dot(Vec3(p), c) + p.w < -r) return false;
    return true;
}

Bounds TransformBounds(const Bounds& box, const Mat4& m) {
    Vec3 center = Vec3(m * Vec4(box.Center(), 1));
    Vec3 half = box.Size() * 0.5f;
    Vec3 extent{0};
    // Absolute values keep the extents from cancelling: half sizes of 1 turned 45 degrees about Y
    // give 1.41, 1, 1.41.
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) extent[i] += std::abs(m[j][i]) * half[j];
    return {center - extent, center + extent};
}

}  // namespace zx::render
