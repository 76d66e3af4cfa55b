#include "game/behaviors/CharacterBehavior.h"

#include "engine/physics/Rigidbody.h"
#include "world/entities/DynamicEntity.h"

namespace zx {

const BehaviorType CharacterBehavior::objectType = [] {
    BehaviorType t("Character", ObjectClass::Of<CharacterBehavior>());
    t.displayName = &GUIStringSet::CharacterName;
    t.description = &GUIStringSet::CharacterDesc;
    t.longDescription = &GUIStringSet::CharacterLongDesc;
    t.iconName = "human";
    t.rule = BehaviorType::BaseTypeRule(ObjectClass::Of<DynamicEntity>());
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

bool CharacterComponent::IsCharacter(const SceneObject& object) {
    for (CharacterComponent* c : object.GetComponents<CharacterComponent>())
        if (c->IsActive()) return true;
    return false;
}

void CharacterComponent::BehaviorEnabled() {
    PhysicsComponent::BehaviorEnabled();
    if (Rigidbody* rb = Body()) rb->SetConstraints(kFreezeRotation);
}

void CharacterComponent::LastBehaviorDisabled() {
    PhysicsComponent::LastBehaviorDisabled();
    if (Rigidbody* rb = Body()) rb->SetConstraints(kConstraintsNone);
}

}  // namespace zx
