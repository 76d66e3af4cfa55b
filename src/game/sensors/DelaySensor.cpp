/*
 * Replays the input's changes later, using a list of entries that each wait, stay on or wait to
 * leave. Update first settles the entries whose time has come, then reads the input's new and
 * removed activators and passes them to the two delay methods. Removal only marks an entry; Update
 * erases the marked ones outside its loops.
 */
#include "game/sensors/DelaySensor.h"

#include "game/sensors/Inputs.h"

namespace zx {

const PropertiesObjectType DelaySensor::objectType = [] {
    PropertiesObjectType t("Delay", ObjectClass::Of<DelaySensor>());
    t.displayName = &GUIStringSet::DelayName;
    t.description = &GUIStringSet::DelayDesc;
    t.longDescription = &GUIStringSet::DelayLongDesc;
    t.iconName = "timer";
    return t;
}();

PropertyList DelaySensor::Properties() {
    return Property::JoinProperties(
        {
            Field("inp", &GUIStringSet::PropInput, &DelaySensor::input, PropertyGUIs::EntityReference),
            Field("oft", &GUIStringSet::PropOffTime, &DelaySensor::offTime, PropertyGUIs::Time),
            Field("ont", &GUIStringSet::PropOnTime, &DelaySensor::onTime, PropertyGUIs::Time),
            Field("sta", &GUIStringSet::PropStartOn, &DelaySensor::startOn, PropertyGUIs::Toggle),
        },
        Sensor::Properties());
}

DelayComponent::DelayedActivator* DelayComponent::Find(const Activator& key) {
    for (auto& d : delayed_)
        if (!d.removed && d.key == key) return &d;
    return nullptr;
}

void DelayComponent::AddActivatorDelay(const Activator& key, const Activator& activator, double time) {
    // An entry that is TURNING_OFF is still in the sensor, so returning it to ON needs no second
    // AddActivator.
    if (DelayedActivator* d = Find(key)) {
        d->state = ActivatorState::ON;  // a pending turn-off is cancelled
        return;
    }
    if (sensor->onTime != 0) {
        delayed_.push_back({key, activator, ActivatorState::TURNING_ON, time});
    } else {
        delayed_.push_back({key, activator, ActivatorState::ON, time});
        AddActivator(activator);
    }
}

void DelayComponent::RemoveActivatorDelay(const Activator& key, const Activator& activator, double time) {
    DelayedActivator* d = Find(key);
    if (!d) return;
    // With onTime 2, an activator that joins at 10 and leaves at 11 is dropped here while still
    // waiting. With offTime 3, one that is ON and leaves at 20 stays until the first update at 23
    // or later.
    if (d->state == ActivatorState::TURNING_ON || sensor->offTime == 0) {
        d->removed = true;
        RemoveActivator(activator);
    } else {
        d->state = ActivatorState::TURNING_OFF;
        d->changeTime = time;
    }
}

void DelayComponent::Start() {
    if (!sensor->startOn) return;
    // Treated as if the input had just turned off: the sensor stays on for offTime, unless the
    // input turns on meanwhile and makes this entry ON.
    delayed_.push_back({kEmptyActivator, kEmptyActivator, ActivatorState::TURNING_OFF, GameTime()});
    AddActivator(kEmptyActivator);
}

void DelayComponent::Update() {
    double now = GameTime();
    for (auto& d : delayed_) {
        if (d.removed) continue;
        if (d.state == ActivatorState::TURNING_ON && now - d.changeTime >= sensor->onTime) {
            d.state = ActivatorState::ON;
            AddActivator(d.activator);
        } else if (d.state == ActivatorState::TURNING_OFF && now - d.changeTime >= sensor->offTime) {
            d.removed = true;
            RemoveActivator(d.activator);
        }
    }
    std::erase_if(delayed_, [](const DelayedActivator& d) { return d.removed; });

    EntityComponent* c = InputComponent(sensor->input);
    if (!c) return;  // the input's last state is kept
    // Null activators are skipped because the empty key is reserved for the input's on and off
    // state, handled below.
    for (const Activator& a : c->GetNewActivators())
        if (!a.IsNull()) AddActivatorDelay(a, a, now);
    for (const Activator& a : c->GetRemovedActivators())
        if (!a.IsNull()) RemoveActivatorDelay(a, a, now);
    bool on = c->IsOn();
    // Only a change of state counts, so an input that stays on does not restart the delay.
    if (on && !inputWasOn_) AddActivatorDelay(kEmptyActivator, kEmptyActivator, now);
    if (!on && inputWasOn_) RemoveActivatorDelay(kEmptyActivator, kEmptyActivator, now);
    inputWasOn_ = on;
    std::erase_if(delayed_, [](const DelayedActivator& d) { return d.removed; });
}

}  // namespace zx
