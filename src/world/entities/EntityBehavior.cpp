/*
 * Supplies the target and condition properties shared by behaviors, and keeps a behavior's
 * references in step with its target. Writing "tar" goes through Retarget, which works out the old
 * and new entity before it stores the new target.
 */
#include "world/entities/EntityBehavior.h"

#include "world/entities/EditedEntity.h"
#include "world/entities/Entity.h"

namespace zx {

const BehaviorType EntityBehavior::objectType("Behavior", ObjectClass::Of<EntityBehavior>());

PropertyList EntityBehavior::Properties() {
    Handle<PropertiesObject> self(this);
    return {
        Computed<EntityBehavior>(
            "tar", &GUIStringSet::PropTarget,
            [](EntityBehavior& b) {
                // The entity and the activator flag travel as one value, so the setter sees both
                // change together.
                return BehaviorTargetProperty{b.targetEntity, b.targetEntityIsActivator};
            },
            [](EntityBehavior& b, const BehaviorTargetProperty& value) { b.Retarget(value); },
            PropertyGUIs::BehaviorTarget),
        Field("con", &GUIStringSet::PropCondition, &EntityBehavior::condition,
              PropertyGUIs::Chooser([self](const Property&) -> PropertyGUI {
                  auto* b = static_cast<EntityBehavior*>(self.Get());
                  return b && b->targetEntityIsActivator ? PropertyGUIs::ActivatorBehaviorCondition
                                                         : PropertyGUIs::BehaviorCondition;
              })),
    };
}

void EntityBehavior::Retarget(const BehaviorTargetProperty& value) {
    Entity* current = EditedEntity::Get();
    Entity* oldTarget = targetEntity.GetEntity();
    Entity* newTarget = value.targetEntity.GetEntity();
    // Cleared when there is no concrete old entity to replace; the call then changes the target
    // alone.
    bool repoint = true;
    if (!oldTarget) {
        // An empty target is the behavior's own entity, known only while the panel shows it.
        if (targetEntityIsActivator || !current)
            repoint = false;
        else
            oldTarget = current;
    }
    if (repoint) {
        // Example: a behavior shown on A with an empty target is set to B, so A is replaced by B;
        // set back to empty, B is replaced by A. Switching to the activators with no entity given
        // makes the replacement null.
        Entity* replacement = value.targetEntityIsActivator || newTarget ? newTarget : current;
        for (const Property& p : Properties())
            p.SetValue(PropertiesObjectType::PropertyValueReplaceEntity(p.Value(), oldTarget, replacement));
    }
    targetEntity = value.targetEntity;
    targetEntityIsActivator = value.targetEntityIsActivator;
}

}  // namespace zx
