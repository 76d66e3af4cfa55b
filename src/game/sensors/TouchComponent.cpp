/*
 * Sorts each beginning contact into an accepted or a rejected list and derives the activators from
 * the accepted one. CollisionEnd undoes one entry, and LateUpdate drops entries whose entity is
 * dying or gone.
 */
#include "game/sensors/TouchComponent.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/activation/EntityComponent.h"

namespace zx {

static bool Gone(const Activator& a) {
    EntityComponent* c = a.Get();
    return !c || c->Destroyed() || c->Dying();
}

void TouchComponent::CollisionStart(Collider& collider, Vec3 relativeVelocity) {
    Vec3 rv = relativeVelocity;
    // Trigger contacts arrive with zero, so the speed is worked out from the two bodies. If either
    // side has no body it stays zero and passes only a minimum of 0 or less.
    if (rv == Vec3(0)) {
        Rigidbody* other = collider.AttachedRigidbody();
        Rigidbody* own = Object().GetComponent<Rigidbody>();
        if (other && own) rv = other->Velocity() - own->Velocity();
    }
    EntityComponent* e = EntityComponent::FindEntityComponent(collider.Object());
    Handle<Collider> handle(collider);
    bool accepted = e && !Gone(Activator(e)) && Activator(e) != ignoreEntity && sensor && sensor->filter &&
                    sensor->filter->EntityMatches(e) && glm::length(rv) >= sensor->minVelocity &&
                    sensor->direction.MatchesDirection(e->Object(), rv) &&
                    std::find(rejected_.begin(), rejected_.end(), handle) == rejected_.end();
    if (!accepted) {
        // Remembered so that the matching end is used up here and does not close an accepted
        // contact of the same collider.
        rejected_.push_back(handle);
        return;
    }
    touching_.push_back({handle, Activator(e)});
    AddActivator(Activator(e));
}

void TouchComponent::CollisionEnd(Collider& collider) {
    Handle<Collider> handle(collider);
    if (auto r = std::find(rejected_.begin(), rejected_.end(), handle); r != rejected_.end()) {
        rejected_.erase(r);
        return;
    }
    auto t = std::find_if(touching_.begin(), touching_.end(), [&](const Touch& x) { return x.collider == handle; });
    if (t == touching_.end()) return;  // its entity died and was let go already
    Activator e = t->entity;
    touching_.erase(t);
    // An entity touching with two colliders has two entries; the first end leaves one, and the
    // entity remains an activator until the second.
    if (std::none_of(touching_.begin(), touching_.end(), [&](const Touch& x) { return x.entity == e; }))
        RemoveActivator(e);
}

void TouchComponent::LateUpdate() {
    // A dying entity is let go in the frame it dies, rather than when the next step sees it gone.
    for (auto it = touching_.begin(); it != touching_.end();) {
        if (Gone(it->entity)) {
            RemoveActivator(it->entity);
            it = touching_.erase(it);
        } else {
            ++it;
        }
    }
    // Runs after the loop so that the base class step already sees the removals.
    SensorComponent::LateUpdate();
}

}  // namespace zx
