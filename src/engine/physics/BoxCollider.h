// A box collider: `size` along the object's axes, around `center`.
#pragma once

#include "engine/physics/Collider.h"

namespace zx {

class BoxCollider final : public Collider {
public:
    Vec3 Size() const { return size_; }
    void SetSize(Vec3 size) { size_ = size, ShapeChanged(); }
    Vec3 Center() const { return center_; }
    void SetCenter(Vec3 center) { center_ = center, ShapeChanged(); }

    ColliderShape Shape() const override {
        return {.kind = ColliderShape::Kind::Box, .center = center_, .size = size_};
    }

private:
    Vec3 size_{1};
    Vec3 center_{0};
};

}  // namespace zx
