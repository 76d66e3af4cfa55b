// The six planes of a view volume, for culling boxes and spheres.
#pragma once

#include "base/Math.h"

namespace zx::render {

class Frustum {
public:
    Frustum() = default;
    /// From a view-projection matrix whose clip depth runs from -1 to 1.
    explicit Frustum(const Mat4& viewProjection);

    /// False only when the box lies wholly outside one plane (it may still miss the volume).
    bool Intersects(const Bounds& box) const;
    bool Intersects(Vec3 center, float radius) const;

private:
    Vec4 planes_[6]{};  // normals point inwards
};

/// The box around a box carried through a transform.
Bounds TransformBounds(const Bounds& box, const Mat4& m);

}  // namespace zx::render
