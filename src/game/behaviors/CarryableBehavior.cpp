/*
 * Carries a body by a fixed joint to the player's body. Carry makes the joint and starts a routine
 * that glides its anchor from where the body is to the spot CarryPlace computes. Drop destroys the
 * joint and wakes the body, and Throw drops before it pushes. The joint handle is the only record
 * of being carried, so a broken joint needs no clearing up.
 */
#include "game/behaviors/CarryableBehavior.h"

#include <cmath>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Engine.h"
#include "game/activation/EntityComponent.h"
#include "game/behaviors/BehaviorTypes.h"

namespace zx {

const BehaviorType CarryableBehavior::objectType = [] {
    BehaviorType t("Carryable", ObjectClass::Of<CarryableBehavior>());
    t.displayName = &GUIStringSet::CarryableName;
    t.description = &GUIStringSet::CarryableDesc;
    t.longDescription = &GUIStringSet::CarryableLongDesc;
    t.iconName = "coffee";
    t.rule = DynamicNotPlayerRule();
    return t;
}();

PropertyList CarryableBehavior::Properties() {
    return Property::JoinProperties(
        EntityBehavior::Properties(),
        {
            Field("ths", &GUIStringSet::PropThrowSpeed, &CarryableBehavior::throwSpeed, PropertyGUIs::Float),
            Field("tha", &GUIStringSet::PropThrowAngle, &CarryableBehavior::throwAngle, PropertyGUIs::Float),
        });
}

// Maps 0 to 0, 0.5 to 0.5 and 1 to 1, slow at both ends: 0.25 gives about 0.15.
float CarryableComponent::EaseInOutSine(float x) {
    return (1 - std::cos(kPi * x)) / 2;
}

static void AddBounds(const SceneObject& object, Bounds& bounds, bool& any) {
    for (Collider* c : object.GetComponents<Collider>()) {
        Bounds b = c->WorldBounds();
        if (!any) bounds = b, any = true;
        bounds.Encapsulate(b.min), bounds.Encapsulate(b.max);
    }
    for (const SceneObject* child : object.Children()) AddBounds(*child, bounds, any);
}

Bounds CarryableComponent::GetRigidbodyBounds(const Rigidbody& body) {
    // This point is the answer only for a body without colliders. The first collider found
    // replaces it, so an origin outside the colliders does not stretch the box.
    Bounds bounds{body.Position(), body.Position()};
    bool any = false;
    AddBounds(body.Object(), bounds, any);
    return bounds;
}

void CarryableComponent::Start() {
    rb = Handle<Rigidbody>(Object().GetComponent<Rigidbody>());
    BehaviorComponent::Start();
}

bool CarryableComponent::IsCarried() const {
    FixedJoint* j = joint_.Get();
    return j && !j->Destroyed();
}

Vec3 CarryableComponent::CarryPlace(const SceneObject& player) const {
    Vec3 c = CARRY_VECTOR;
    // Lowers the place by half the capsule's scaled height: height 2 at scale 1 gives 0.1 - 1 =
    // -0.9.
    if (auto* capsule = player.GetComponent<CapsuleCollider>()) c.y -= capsule->Height() * player.LossyScale().y / 2;
    Rigidbody* body = rb.Get();
    if (!body) return c;
    Bounds b = GetRigidbodyBounds(*body);
    Vec3 origin = body->Position();
    c.y += origin.y - b.min.y;
    Vec3 forward = player.Forward();
    // Clamping a point far behind the origin, on the player's side, lands on the box's near side.
    // For a unit cube centred on its origin and faced squarely that is 0.5 away, so z becomes 0.85
    // + 0.5 = 1.35.
    Vec3 q = glm::clamp(origin - forward * 100.0f, b.min, b.max);
    c.z += std::abs(glm::dot(q - origin, forward));
    return c;
}

/// Direction turned, length blended: the anchor swings round the player rather than cutting
/// through them.
static Vec3 Slerp(Vec3 a, Vec3 b, float t) {
    float la = glm::length(a), lb = glm::length(b);
    // A vector of almost no length has no direction to turn, so the two are blended in a straight
    // line.
    if (la < 1e-6f || lb < 1e-6f) return glm::mix(a, b, t);
    Vec3 da = a / la, db = b / lb;
    float angle = std::acos(std::clamp(glm::dot(da, db), -1.0f, 1.0f));
    Vec3 dir = db;
    if (angle > 1e-5f) {
        Vec3 axis = glm::cross(da, db);
        // Opposite directions leave the turning axis open. One perpendicular to da is built from a
        // world axis that is not nearly parallel to it.
        if (glm::length(axis) < 1e-6f)
            axis = std::abs(da.x) < 0.9f ? glm::cross(da, Vec3(1, 0, 0)) : glm::cross(da, Vec3(0, 1, 0));
        dir = glm::angleAxis(angle * t, glm::normalize(axis)) * da;
    }
    return dir * glm::mix(la, lb, t);
}

static Routine PickUp(Handle<CarryableComponent> self, Handle<FixedJoint> joint, Handle<SceneObject> player) {
    // Checked after each wait, because the joint can break and either object can go while the
    // routine sleeps.
    auto gone = [&] { return !joint.Get() || joint->Destroyed() || !self.Get() || !player.Get(); };
    joint->SetEnableCollision(false);
    joint->autoConfigureConnectedAnchor = true;  // holds the body where it is now
    co_await NextStep();
    if (gone()) co_return;
    Vec3 start = joint->connectedAnchor;
    // Switched off once the starting anchor has been read, so that the anchors set below are the
    // ones that count.
    joint->autoConfigureConnectedAnchor = false;
    Vec3 place = self->CarryPlace(*player);
    double startTime = Time::Current().fixedTime;
    for (;;) {
        if (gone()) co_return;
        float t = float(Time::Current().fixedTime - startTime);
        if (t >= CarryableComponent::PICK_UP_TIME) break;
        // The factor 4 is 1 / PICK_UP_TIME and must change with it: at 0.125 s the easing gets
        // 0.5, halfway.
        joint->connectedAnchor = Slerp(start, place, CarryableComponent::EaseInOutSine(t * 4));
        co_await NextStep();
    }
    joint->connectedAnchor = place;
    joint->SetEnableCollision(true);
}

void CarryableComponent::Carry(EntityComponent& player) {
    auto* playerBody = player.Object().GetComponent<Rigidbody>();
    FixedJoint& j = Object().AddComponent<FixedJoint>();
    joint_ = Handle<FixedJoint>(j);
    j.SetConnectedBody(playerBody);
    // The joint drives the body's velocity and never loads the player, so its hold does not
    // depend on the body's mass and needs no mass scale; it breaks once the body lags behind.
    j.breakForce = BREAK_FORCE;
    StartRoutine(PickUp(Handle<CarryableComponent>(this), joint_, Handle<SceneObject>(player.Object())));
}

static Routine WakeUp(Handle<Rigidbody> body) {
    if (!body.Get()) co_return;
    // A sleeping body would hang where the joint held it, so it is woken now and again a step
    // later.
    body->WakeUp();
    co_await NextStep();
    if (body.Get()) body->WakeUp();
}

void CarryableComponent::Drop() {
    if (!IsCarried()) return;
    joint_->Destroy();
    joint_ = nullptr;
    StartRoutine(WakeUp(rb));
}

void CarryableComponent::Throw(EntityComponent& player) {
    // The joint must go before the push, or it would hold the body back. A throw speed of 0 leaves
    // a plain drop.
    Drop();
    Rigidbody* body = rb.Get();
    if (behavior->throwSpeed == 0 || !body) return;
    // Degrees to radians. At 25 degrees and speed 10 the push is about 9.1 forward and 4.2 up.
    float a = behavior->throwAngle * 0.017453292f;
    Vec3 d = player.Object().Forward() * std::cos(a) + Vec3(0, 1, 0) * std::sin(a);
    body->AddForce(d * behavior->throwSpeed, ForceMode::VelocityChange);
}

// Without this the joint would go on holding the body after the behavior is switched off.
void CarryableComponent::BehaviorDisabled() {
    Drop();
}

}  // namespace zx
