/*
 * Adds a joint to its scene's physics world when enabled and removes it when disabled or
 * destroyed.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/BulletWorld.h"
#include "engine/physics/PhysicsWorld.h"

namespace zx {

Joint::~Joint() {
    if (world_) world_->RemoveJoint(*this);
}

void Joint::SetConnectedBody(Rigidbody* body) {
    connectedBody_ = Handle<Rigidbody>(body);
    // Tells a joint whose body has since gone from one tied to the world: connectedBody_ yields
    // null for both.
    hadConnectedBody_ = body != nullptr;
    if (auto* fixed = dynamic_cast<FixedJoint*>(this)) fixed->hasRelativeRotation_ = false;
}

void Joint::SetEnableCollision(bool enable) {
    enableCollision_ = enable;
}

void Joint::OnEnable() {
    world_ = &PhysicsWorld::Of(GetScene()).Internal();
    world_->AddJoint(*this);
}

void Joint::OnDisable() {
    if (world_) world_->RemoveJoint(*this);
}

}  // namespace zx
