/*
 * Switching on and the last switching off both go through SetTriggers, which walks the object's
 * whole subtree and sets the trigger flag of each collider it finds.
 */
#include "game/behaviors/SolidBehavior.h"

#include "engine/physics/Collider.h"
#include "game/behaviors/BehaviorTypes.h"

namespace zx {

const BehaviorType SolidBehavior::objectType = [] {
    BehaviorType t("Solid", ObjectClass::Of<SolidBehavior>());
    t.displayName = &GUIStringSet::SolidName;
    t.description = &GUIStringSet::SolidDesc;
    t.iconName = "wall";
    t.rule = DynamicNotPlayerRule();
    return t;
}();

static void SetTriggers(SceneObject& object, bool trigger) {
    for (Collider* c : object.GetComponents<Collider>()) c->SetTrigger(trigger);
    for (SceneObject* child : object.Children()) SetTriggers(*child, trigger);
}

void SolidComponent::BehaviorEnabled() {
    SetTriggers(Object(), false);
}

// With two Solids on, turning one off leaves the colliders solid; they change when the second
// goes.
void SolidComponent::LastBehaviorDisabled() {
    SetTriggers(Object(), true);
}

}  // namespace zx
