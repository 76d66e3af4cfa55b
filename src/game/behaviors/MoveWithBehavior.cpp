/*
 * Records where an entity stands relative to its parent when the behavior switches on, then
 * returns the translation and turn that would bring it back to that relation. Both are differences
 * from the current pose, so what one step fails to cover is asked for again in the next.
 * BehaviorEnabled has to run before the getters, which read the offsets it stores.
 */
#include "game/behaviors/MoveWithBehavior.h"

#include <cmath>

#include "game/behaviors/BehaviorTypes.h"
#include "game/sensors/Inputs.h"

namespace zx {

const BehaviorType MoveWithBehavior::objectType =
    MakeBehaviorType<MoveWithBehavior>("Move With", &GUIStringSet::MoveWithName, &GUIStringSet::MoveWithDesc,
                                       &GUIStringSet::MoveWithLongDesc, "move-resize-variant", DynamicRule());

PropertyList MoveWithBehavior::Properties() {
    return Property::JoinProperties(
        EntityBehavior::Properties(),
        {
            Field("par", &GUIStringSet::PropParent, &MoveWithBehavior::target, PropertyGUIs::EntityReference),
            Field("fro", &GUIStringSet::PropFollowRotation, &MoveWithBehavior::followRotation, PropertyGUIs::Toggle),
        });
}

// A parent's scale on one axis, and its inverse, where a zero or non-finite scale flattens that
// axis to the parent's origin instead of sending the offset to infinity.
static float Usable(float s) {
    // NaN or infinity counts as 1, so the offset on that axis passes through unscaled.
    return std::isfinite(s) ? s : 1.0f;
}
// An offset of 3 under scale 2 is stored as 1.5; if the parent then grows to scale 4, Scaled()
// turns it into 6.
static Vec3 InverseScale(Vec3 v, Vec3 scale) {
    auto one = [](float x, float s) {
        s = Usable(s);
        return std::abs(s) > 1e-6f ? x / s : 0.0f;
    };
    return {one(v.x, scale.x), one(v.y, scale.y), one(v.z, scale.z)};
}
static Vec3 Scaled(Vec3 v, Vec3 scale) {
    return {v.x * Usable(scale.x), v.y * Usable(scale.y), v.z * Usable(scale.z)};
}

EntityComponent* MoveWithComponent::Parent() const {
    EntityComponent* parent = InputComponent(behavior->target);
    return parent && !parent->Dying() ? parent : nullptr;
}

void MoveWithComponent::BehaviorEnabled() {
    EntityComponent* parent = Parent();
    if (!parent) {
        positionOffset_ = Object().Position();
        rotationOffset_ = Object().Rotation();
        return;
    }
    const SceneObject& p = parent->Object();
    // Here the offset stays in world axes, so a turning or scaling parent does not shift the goal.
    if (!behavior->followRotation) {
        positionOffset_ = Object().Position() - p.Position();
        return;
    }
    Vec3 local = glm::inverse(p.Rotation()) * (Object().Position() - p.Position());
    positionOffset_ = InverseScale(local, p.LossyScale());
    rotationOffset_ = glm::inverse(p.Rotation()) * Object().Rotation();
}

Vec3 MoveWithComponent::Goal(const SceneObject& p) const {
    if (!behavior->followRotation) return p.Position() + positionOffset_;
    return p.Position() + p.Rotation() * Scaled(positionOffset_, p.LossyScale());
}

Vec3 MoveWithComponent::GetTranslateFixed() {
    EntityComponent* parent = Parent();
    if (!parent) return Vec3(0);
    return Goal(parent->Object()) - Object().Position();
}

Quat MoveWithComponent::GetRotateFixed() {
    EntityComponent* parent = Parent();
    if (!parent || !behavior->followRotation) return Quat(1, 0, 0, 0);
    // A turn in the entity's own frame: its rotation times this result equals the parent's
    // rotation times the recorded offset.
    return glm::inverse(Object().Rotation()) * parent->Object().Rotation() * rotationOffset_;
}

}  // namespace zx
