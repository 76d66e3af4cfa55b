// Base of the colliders: a shape on a scene object that bodies collide with, casts hit and,
// as a trigger, reports what overlaps it without blocking anything.
//
// A collider belongs to the nearest enabled Rigidbody on its object or above it; without one it
// is static. Its shape follows the object's scale, with a floor so that a zero scale still makes
// a tiny shape rather than NaN. Disabling or destroying a collider sends the exits of all its
// contacts at once, while both sides can still be identified.
#pragma once

#include <cstdint>

#include "base/Handle.h"
#include "base/Math.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/Component.h"

namespace zx {

class PhysicsWorld;
class Rigidbody;
namespace phys {
struct World;
struct ColliderProxy;
}  // namespace phys

/// What a collider's shape is, in its object's frame and before the object's scale.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Mesh, ConvexMesh };
    Kind kind = Kind::Box;
    Vec3 center{0};
    Vec3 size{1};         // box
    float radius = 0.5f;  // sphere, capsule
    float height = 2;     // capsule, end to end
    int axis = 1;         // capsule: 0 X, 1 Y, 2 Z
    CollisionMeshPtr mesh;
};

class Collider : public Component {
public:
    ~Collider() override;

    bool IsTrigger() const { return trigger_; }
    void SetTrigger(bool trigger);
    /// Friction and bounciness of this side of a contact; the two sides are averaged.
    float Friction() const { return friction_; }
    void SetFriction(float friction) { friction_ = friction; }
    /// Whether this side's friction rules the contact when it is the lower one, rather than being
    /// averaged with the other side's: for bodies that must slide over everything.
    bool MinimumFriction() const { return minimumFriction_; }
    void SetMinimumFriction(bool minimum) { minimumFriction_ = minimum; }
    float Bounciness() const { return bounciness_; }
    void SetBounciness(float bounciness) { bounciness_ = bounciness; }

    /// An object whose colliders this one never overlaps as a trigger pair: no pair of the two
    /// is made or tested, and neither side hears of it. Colliders on its children still do, and
    /// solid contacts are not affected. None by default.
    void IgnoreTriggerOverlapsWith(const SceneObject* object);

    /// The body this collider moves with, if any.
    Rigidbody* AttachedRigidbody() const;
    /// The shape's box in world space, as of the last step or cast.
    Bounds WorldBounds() const;
    /// Grows with every collider made; orders reports and pairs.
    uint64_t Serial() const { return serial_; }

    virtual ColliderShape Shape() const = 0;

protected:
    Collider();
    /// Subclasses call this when a field of their shape changes.
    void ShapeChanged();
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct phys::World;

    uint64_t serial_;
    bool trigger_ = false;
    float friction_ = 0.6f;
    bool minimumFriction_ = false;
    float bounciness_ = 0;
    HandleId ignored_;  // of the object in IgnoreTriggerOverlapsWith
    phys::World* world_ = nullptr;
    phys::ColliderProxy* proxy_ = nullptr;
};

}  // namespace zx
