/*
 * Pushes a body along the direction to a target. The mode decides which method pushes: the
 * switch-on for a single impulse, the physics step for a continuous force. Start looks up the body
 * and the PushedByForce controller once, and both kinds of push report to that controller through
 * Pushed.
 */
#include "game/behaviors/ForceBehavior.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Engine.h"
#include "game/behaviors/BehaviorTypes.h"

namespace zx {

const BehaviorType ForceBehavior::objectType = [] {
    BehaviorType t("Force", ObjectClass::Of<ForceBehavior>());
    t.displayName = &GUIStringSet::ForceName;
    t.description = &GUIStringSet::ForceDesc;
    t.longDescription = &GUIStringSet::ForceLongDesc;
    t.iconName = "rocket";
    t.rule = DynamicRule();
    return t;
}();

PropertyList ForceBehavior::Properties() {
    return Property::JoinProperties(
        EntityBehavior::Properties(),
        {
            Field("fmo", &GUIStringSet::PropMode, &ForceBehavior::mode, PropertyGUIs::Enum),
            Field("ima", &GUIStringSet::PropIgnoreMass, &ForceBehavior::ignoreMass, PropertyGUIs::Toggle),
            Field("sto", &GUIStringSet::PropStopObjectFirst, &ForceBehavior::stopObjectFirst, PropertyGUIs::Toggle),
            Field("mag", &GUIStringSet::PropStrength, &ForceBehavior::strength, PropertyGUIs::Float),
            Field("dir", &GUIStringSet::PropToward, &ForceBehavior::target, PropertyGUIs::Target),
        });
}

void ForceComponent::Start() {
    rigidBody = Handle<Rigidbody>(Object().GetComponent<Rigidbody>());
    // With several PushedByForce components the last one found is kept; with none, player_ stays
    // null and Pushed does nothing.
    for (const auto& c : Object().Components())
        if (auto* p = dynamic_cast<PushedByForce*>(c.get())) player_ = p;
    BehaviorComponent::Start();
}

void ForceComponent::Pushed() {
    if (player_) player_->DisableGroundCheck();
}

void ForceComponent::BehaviorEnabled() {
    // Drawn only at switch-on, so the continuous steps that follow do not draw anew.
    behavior->target.PickRandom(GetEngine().random);
    Rigidbody* rb = rigidBody.Get();
    if (!rb) return;
    // Comes before the mode test, so a continuous force also begins from rest, but it is not
    // stopped again in later steps.
    if (behavior->stopObjectFirst) rb->SetVelocity(Vec3(0));
    if (behavior->mode != ForceBehavior::ForceBehaviorMode::IMPULSE) return;
    Vec3 push = behavior->target.DirectionFrom(Object()) * behavior->strength;
    rb->AddForce(push, behavior->ignoreMass ? ForceMode::VelocityChange : ForceMode::Impulse);
    Pushed();
}

void ForceComponent::FixedUpdate() {
    Rigidbody* rb = rigidBody.Get();
    if (!rb || behavior->mode != ForceBehavior::ForceBehaviorMode::CONTINUOUS) return;
    Vec3 push = behavior->target.DirectionFrom(Object()) * behavior->strength;
    // Both modes act over the step's length. With strength 10, a unit direction and a step of 0.02
    // s, a mass of 2 gains 0.1 units per second from Force and 0.2 from Acceleration.
    rb->AddForce(push, behavior->ignoreMass ? ForceMode::Acceleration : ForceMode::Force);
    Pushed();
}

}  // namespace zx
