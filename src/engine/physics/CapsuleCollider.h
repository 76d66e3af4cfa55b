// A capsule collider: `height` from end to end (at least twice the radius) along one of the
// object's axes.
#pragma once

#include "engine/physics/Collider.h"

namespace zx {

class CapsuleCollider final : public Collider {
public:
    float Radius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius, ShapeChanged(); }
    float Height() const { return height_; }
    void SetHeight(float height) { height_ = height, ShapeChanged(); }
    /// 0 for X, 1 for Y, 2 for Z.
    int Axis() const { return axis_; }
    void SetAxis(int axis) { axis_ = axis < 0 || axis > 2 ? 1 : axis, ShapeChanged(); }
    Vec3 Center() const { return center_; }
    void SetCenter(Vec3 center) { center_ = center, ShapeChanged(); }

    ColliderShape Shape() const override {
        return {.kind = ColliderShape::Kind::Capsule,
                .center = center_,
                .radius = radius_,
                .height = height_,
                .axis = axis_};
    }

private:
    float radius_ = 0.5f;
    float height_ = 2;
    int axis_ = 1;
    Vec3 center_{0};
};

}  // namespace zx
