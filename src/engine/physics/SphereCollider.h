// A sphere collider. Under a non-uniform scale it takes the largest axis.
#pragma once

#include "engine/physics/Collider.h"

namespace zx {

class SphereCollider final : public Collider {
public:
    float Radius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius, ShapeChanged(); }
    Vec3 Center() const { return center_; }
    void SetCenter(Vec3 center) { center_ = center, ShapeChanged(); }

    ColliderShape Shape() const override {
        return {.kind = ColliderShape::Kind::Sphere, .center = center_, .radius = radius_};
    }

private:
    float radius_ = 0.5f;
    Vec3 center_{0};
};

}  // namespace zx
