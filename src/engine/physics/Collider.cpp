/*
 * Registers a collider with its scene's physics world while enabled, and passes later changes on
 * by marking its proxy and queueing it. Without a proxy, setters only store their value.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/BulletWorld.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"

namespace zx {

static uint64_t NextColliderSerial() {
    static uint64_t next = 0;
    return ++next;
}

Collider::Collider() : serial_(NextColliderSerial()) {}

// The world's destructor nulls world_, so a collider that outlives its world skips the removal.
Collider::~Collider() {
    if (world_) world_->RemoveCollider(*this);
}

void Collider::SetTrigger(bool trigger) {
    if (trigger_ == trigger) return;
    trigger_ = trigger;
    ShapeChanged();
}

void Collider::IgnoreTriggerOverlapsWith(const SceneObject* object) {
    HandleId id = object ? object->Id() : HandleId{};
    if (ignored_ == id) return;
    ignored_ = id;
    // Its pairs in the query world are filtered again: one that lasts ends with its exits.
    if (proxy_) proxy_->readdQuery = true, proxy_->simEntry.world->Queue(*proxy_);
}

void Collider::ShapeChanged() {
    if (proxy_) proxy_->shapeDirty = true, proxy_->simEntry.world->Queue(*proxy_);
}

Rigidbody* Collider::AttachedRigidbody() const {
    if (proxy_ && proxy_->owner) return proxy_->owner->rb;
    // With no owner known from the proxy, the nearest active body wins, starting at the collider's
    // own object; inactive ones are passed over.
    for (const SceneObject* o = &Object(); o; o = o->Parent())
        if (auto* rb = o->GetComponent<Rigidbody>(); rb && rb->IsActive()) return rb;
    return nullptr;
}

Bounds Collider::WorldBounds() const {
    // Without a query object the box has zero size, at the object's position.
    if (!proxy_ || !proxy_->query) return {Object().Position(), Object().Position()};
    btVector3 lo, hi;
    proxy_->query->getCollisionShape()->getAabb(proxy_->query->getWorldTransform(), lo, hi);
    return {phys::ToVec(lo), phys::ToVec(hi)};
}

void Collider::OnEnable() {
    world_ = &PhysicsWorld::Of(GetScene()).Internal();
    world_->AddCollider(*this);
}

void Collider::OnDisable() {
    if (world_) world_->RemoveCollider(*this);
}

}  // namespace zx
