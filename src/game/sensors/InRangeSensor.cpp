#include "game/sensors/InRangeSensor.h"

#include "engine/physics/SphereCollider.h"
#include "engine/scene/Scene.h"
#include "game/activation/EntityComponent.h"
#include "game/sensors/InRangeUpdate.h"
#include "game/sensors/TouchComponent.h"

namespace zx {

const PropertiesObjectType InRangeSensor::objectType = [] {
    PropertiesObjectType t("In Range", ObjectClass::Of<InRangeSensor>());
    t.displayName = &GUIStringSet::InRangeName;
    t.description = &GUIStringSet::InRangeDesc;
    t.longDescription = &GUIStringSet::InRangeLongDesc;
    t.iconName = "radar";
    return t;
}();

PropertyList InRangeSensor::Properties() {
    // The speed and direction it inherits are not offered: they stay 0 and none.
    return Property::JoinProperties(
        ActivatedSensor::Properties(),
        {Field("dis", &GUIStringSet::PropDistance, &InRangeSensor::distance, PropertyGUIs::Float)});
}

Component& InRangeSensor::MakeComponent(SceneObject& object) {
    SceneObject& range = object.GetScene().CreateObject("InRange sensor for " + object.name);
    range.SetPosition(object.Position());
    auto& sphere = range.AddComponent<SphereCollider>();
    sphere.SetRadius(distance);
    sphere.SetTrigger(true);
    // The sensor never counts its own entity, so the sphere need not meet the colliders of the
    // entity's own object at all: each moving entity's step then tests no pair of the two.
    sphere.IgnoreTriggerOverlapsWith(&object);
    auto& touch = range.AddComponent<TouchComponent>();
    touch.Init(shared_from_this());
    touch.ignoreEntity = Handle<EntityComponent>(EntityComponent::FindEntityComponent(object));
    auto& update = range.AddComponent<InRangeUpdate>();
    update.parent = Handle<SceneObject>(object);
    update.sensor = Handle<TouchComponent>(touch);
    return touch;
}

}  // namespace zx
