/*
 * At each switch-on the component asks its behavior for an offset and adds it to the object's
 * position. Offset measures from the "Relative to" entity to "To" at that moment, so either may
 * have moved since play began. Properties also prepares the editor's "Relative to" field, and may
 * write to it while choosing how to show it.
 */
#include "game/behaviors/TeleportBehavior.h"

#include "game/behaviors/BehaviorTypes.h"
#include "game/sensors/Inputs.h"
#include "world/entities/EditedEntity.h"

namespace zx {

const BehaviorType TeleportBehavior::objectType =
    MakeBehaviorType<TeleportBehavior>("Teleport", &GUIStringSet::TeleportName, &GUIStringSet::TeleportDesc,
                                       &GUIStringSet::TeleportLongDesc, "send", DynamicRule());

PropertyList TeleportBehavior::Properties() {
    // The chooser may run after this behavior is gone, so it captures a handle and checks it
    // instead of capturing this.
    Handle<PropertiesObject> self(this);
    return Property::JoinProperties(
        EntityBehavior::Properties(),
        {
            Field("loc", &GUIStringSet::PropTo, &TeleportBehavior::target, PropertyGUIs::EntityReference),
            Field("rel", &GUIStringSet::PropRelativeTo, &TeleportBehavior::origin,
                  PropertyGUIs::Chooser([self](const Property&) -> PropertyGUI {
                      auto* b = static_cast<TeleportBehavior*>(self.Get());
                      if (!b) return PropertyGUIs::EntityReference;
                      // An empty "Relative to" is filled before it is shown: with the target, or
                      // with the entity being edited, so that the editor names what it means.
                      if (!b->origin.GetEntity()) {
                          if (Entity* t = b->targetEntity.GetEntity())
                              b->origin = EntityReference(t);
                          else if (!b->targetEntityIsActivator)
                              b->origin = EntityReference(EditedEntity::Get());
                      }
                      // With activators as the target an empty reference stays empty, and Offset
                      // then measures from each activator itself.
                      bool activators = b->targetEntityIsActivator;
                      return PropertyGUIs::EntityReferenceCustom(
                          activators, activators ? Localizer(&GUIStringSet::EntityRefActivator)
                                                 : Localizer(&GUIStringSet::EntityRefNone));
                  })),
        });
}

Vec3 TeleportBehavior::Offset(const SceneObject& object) const {
    EntityComponent* to = InputComponent(target);
    if (!to) return Vec3(0);
    EntityComponent* from = InputComponent(origin);
    // With "To" at x = 10 and the origin at x = 4 the offset is 6, so an object at x = 5 lands at
    // 11, still 1 from its reference. Without an origin the offset is 5 and it lands on "To".
    Vec3 originPosition = from ? from->Object().Position() : object.Position();
    return to->Object().Position() - originPosition;
}

void TeleportComponent::BehaviorEnabled() {
    if (!InputComponent(behavior->target)) return;
    Object().SetPosition(Object().Position() + behavior->Offset(Object()));
}

}  // namespace zx
