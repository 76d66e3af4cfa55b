/*
 * Registers the Character behavior and makes its component, which adds two things to the physics
 * component it extends: a frozen rotation and the isCharacter flag. Both are set at switch-on and
 * undone together at the last switch-off.
 */
#include "game/behaviors/CharacterBehavior.h"

#include "engine/physics/Rigidbody.h"
#include "game/behaviors/BehaviorTypes.h"
#include "game/behaviors/RigidbodyMoves.h"

namespace zx {

const BehaviorType CharacterBehavior::objectType = [] {
    BehaviorType t("Character", ObjectClass::Of<CharacterBehavior>());
    t.displayName = &GUIStringSet::CharacterName;
    t.description = &GUIStringSet::CharacterDesc;
    t.longDescription = &GUIStringSet::CharacterLongDesc;
    t.iconName = "human";
    t.rule = DynamicNotPlayerRule();
    return t;
}();

PropertyList CharacterBehavior::Properties() {
    // No gravity toggle: a character always falls.
    return Property::JoinProperties(
        EntityBehavior::Properties(),
        {Field("den", &GUIStringSet::PropDensity, &CharacterBehavior::density, PropertyGUIs::Float)});
}

Component& CharacterBehavior::MakeComponent(SceneObject& object) {
    auto& c = object.AddComponent<CharacterComponent>();
    c.Init(shared_from_this());
    return c;
}

void CharacterComponent::BehaviorEnabled() {
    PhysicsComponent::BehaviorEnabled();
    // The flag sits in the object's shared RigidbodyMoves. While it is set, ApplyMotionStep drops
    // the vertical part of a move and does not zero the body's velocity, so falling carries on.
    RigidbodyMoves::Of(Object()).isCharacter = true;
    if (Rigidbody* rb = Body()) rb->SetConstraints(kFreezeRotation);
}

void CharacterComponent::LastBehaviorDisabled() {
    PhysicsComponent::LastBehaviorDisabled();
    RigidbodyMoves::Of(Object()).isCharacter = false;
    if (Rigidbody* rb = Body()) rb->SetConstraints(kConstraintsNone);
}

}  // namespace zx
