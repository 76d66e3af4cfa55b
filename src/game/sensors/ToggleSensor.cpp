/*
 * Keeps the toggled state in value_ and mirrors it in the activators. Update treats both inputs
 * on, off input alone and on input alone as separate cases; with neither on, it changes nothing
 * and the state holds.
 */
#include "game/sensors/ToggleSensor.h"

#include "game/sensors/Inputs.h"

namespace zx {

const PropertiesObjectType ToggleSensor::objectType = [] {
    PropertiesObjectType t("Toggle", ObjectClass::Of<ToggleSensor>());
    t.displayName = &GUIStringSet::ToggleName;
    t.description = &GUIStringSet::ToggleDesc;
    t.longDescription = &GUIStringSet::ToggleLongDesc;
    t.iconName = "toggle-switch";
    return t;
}();

PropertyList ToggleSensor::Properties() {
    return Property::JoinProperties(
        {
            Field("sta", &GUIStringSet::PropStartOn, &ToggleSensor::startOn, PropertyGUIs::Toggle),
            Field("ofi", &GUIStringSet::PropOffInput, &ToggleSensor::offInput, PropertyGUIs::EntityReferenceWithNull),
            Field("oni", &GUIStringSet::PropOnInput, &ToggleSensor::onInput, PropertyGUIs::EntityReferenceWithNull),
        },
        Sensor::Properties());
}

void ToggleComponent::Init(std::shared_ptr<ToggleSensor> s) {
    // Read before the pointer is moved into the base class's Init, after which `s` is empty.
    value_ = s->startOn;
    SensorComponent::Init(std::move(s));
}

void ToggleComponent::Start() {
    if (value_) AddActivator(kEmptyActivator);
}

void ToggleComponent::Update() {
    bool offOn = InputIsOn(sensor->offInput);
    EntityComponent* on = InputComponent(sensor->onInput);
    bool onOn = on && on->IsOn();
    if (offOn && onOn) {
        // The flip for this overlap is done. Without this return the state would change every
        // frame while both inputs stay on.
        if (bothOn_) return;
        bothOn_ = true;
        value_ = !value_;
        if (value_)
            AddActivators(on->GetActivators());
        else
            ClearActivators();
        return;
    }
    // The overlap is over, so the next time both inputs are on the state flips again.
    bothOn_ = false;
    if (offOn) {
        value_ = false;
        ClearActivators();  // again every frame while the off input stays on alone
    } else if (onOn) {
        // The on input's activators are copied only at the moment the sensor turns on.
        if (!value_) AddActivators(on->GetActivators());
        value_ = true;
    }
}

}  // namespace zx
