// The play-time side of Touch and In Range: hears the contacts of its object and counts the
// entity of each accepted contact as an activator until that entity's last accepted contact ends.
//
// The filter, speed and direction are tested only when a contact begins: a contact that began
// too slow stays rejected until it ends, even if the bodies speed up meanwhile. An entity that
// begins to die stops being an activator at the end of that frame, before its contacts end.
#pragma once

#include <vector>

#include "engine/physics/PhysicsTypes.h"
#include "game/activation/SensorComponent.h"
#include "game/sensors/BaseTouchSensor.h"

namespace zx {

class Collider;

class TouchComponent final : public SensorComponent<BaseTouchSensor>, public ContactListener {
public:
    /// Never counted: the In Range sensor's own entity; none for Touch.
    Handle<EntityComponent> ignoreEntity;

    /// A contact began; `relativeVelocity` is the other side's velocity relative to this one,
    /// zero for a trigger contact.
    void CollisionStart(Collider& collider, Vec3 relativeVelocity);
    void CollisionEnd(Collider& collider);

    /// How many accepted contacts are open now.
    size_t TouchingCount() const { return touching_.size(); }

    void OnCollisionEnter(const Collision& c) override { CollisionStart(*c.collider, c.relativeVelocity); }
    void OnCollisionExit(const Collision& c) override { CollisionEnd(*c.collider); }
    void OnTriggerEnter(Collider& other) override { CollisionStart(other, Vec3(0)); }
    void OnTriggerExit(Collider& other) override { CollisionEnd(other); }

protected:
    void LateUpdate() override;

private:
    struct Touch {
        Handle<Collider> collider;
        Activator entity;
    };
    // Lists, not sets: one collider may touch several of this object's colliders (the voxels of a
    // substance), so it begins once per pair, and each end takes out one occurrence.
    std::vector<Touch> touching_;
    std::vector<Handle<Collider>> rejected_;
};

}  // namespace zx
