#include "game/behaviors/SolidBehavior.h"

#include "engine/physics/Collider.h"
#include "world/entities/DynamicEntity.h"

namespace zx {

const BehaviorType SolidBehavior::objectType = [] {
    BehaviorType t("Solid", ObjectClass::Of<SolidBehavior>());
    t.displayName = &GUIStringSet::SolidName;
    t.description = &GUIStringSet::SolidDesc;
    t.iconName = "wall";
    t.rule = BehaviorType::BaseTypeRule(ObjectClass::Of<DynamicEntity>());
    return t;
}();

static void SetTriggers(SceneObject& object, bool trigger) {
    for (Collider* c : object.GetComponents<Collider>()) c->SetTrigger(trigger);
    for (SceneObject* child : object.Children()) SetTriggers(*child, trigger);
}

void SolidComponent::BehaviorEnabled() {
    SetTriggers(Object(), false);
}

void SolidComponent::LastBehaviorDisabled() {
    SetTriggers(Object(), true);
}

}  // namespace zx
