/*
 * Turns the start and end of a tap into adding and removing the tapping player as an activator,
 * with `player` linking the two calls.
 */
#include "game/sensors/TapSensor.h"

namespace zx {

const PropertiesObjectType TapSensor::objectType = [] {
    PropertiesObjectType t("Tap", ObjectClass::Of<TapSensor>());
    t.displayName = &GUIStringSet::TapName;
    t.description = &GUIStringSet::TapDesc;
    t.longDescription = &GUIStringSet::TapLongDesc;
    t.iconName = "gesture-tap";
    return t;
}();

PropertyList TapSensor::Properties() {
    return Property::JoinProperties(
        {Field("dis", &GUIStringSet::PropMaxDistance, &TapSensor::maxDistance, PropertyGUIs::Float)},
        Sensor::Properties());
}

void TapComponent::TapStart(Activator tapper) {
    player = tapper;
    AddActivator(player);
}

// Takes out whatever the last TapStart stored, so that call has to come first.
void TapComponent::TapEnd() {
    RemoveActivator(player);
}

}  // namespace zx
