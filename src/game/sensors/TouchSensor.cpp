/*
 * Defines the Touch sensor's editor entry and properties, and attaches the TouchComponent that
 * does the work during play.
 */
#include "game/sensors/TouchSensor.h"

#include "engine/scene/SceneObject.h"
#include "game/sensors/TouchComponent.h"

namespace zx {

const PropertiesObjectType TouchSensor::objectType = [] {
    PropertiesObjectType t("Touch", ObjectClass::Of<TouchSensor>());
    t.displayName = &GUIStringSet::TouchName;
    t.description = &GUIStringSet::TouchDesc;
    t.longDescription = &GUIStringSet::TouchLongDesc;
    t.iconName = "vector-combine";
    return t;
}();

PropertyList TouchSensor::Properties() {
    return Property::JoinProperties(
        ActivatedSensor::Properties(),
        {
            Field("vel", &GUIStringSet::PropMinVelocity, &TouchSensor::minVelocity, PropertyGUIs::Float),
            Field("dir", &GUIStringSet::PropDirection, &TouchSensor::direction, PropertyGUIs::TargetDirectionFilter),
        });
}

Component& TouchSensor::MakeComponent(SceneObject& object) {
    auto& c = object.AddComponent<TouchComponent>();
    // shared_from_this needs the sensor to be owned by a shared_ptr already; otherwise it throws
    // std::bad_weak_ptr. The component receives this shared pointer, not a copy of the settings.
    c.Init(shared_from_this());
    return c;
}

}  // namespace zx
