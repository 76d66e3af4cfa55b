#include "game/sensors/PulseSensor.h"

#include <cmath>

#include "game/sensors/Inputs.h"

namespace zx {

const PropertiesObjectType PulseSensor::objectType = [] {
    PropertiesObjectType t("Pulse", ObjectClass::Of<PulseSensor>());
    t.displayName = &GUIStringSet::PulseName;
    t.description = &GUIStringSet::PulseDesc;
    t.longDescription = &GUIStringSet::PulseLongDesc;
    t.iconName = "pulse";
    return t;
}();

PropertyList PulseSensor::Properties() {
    return Property::JoinProperties(
        {
            Field("sta", &GUIStringSet::PropStartOn, &PulseSensor::startOn, PropertyGUIs::Toggle),
            Field("oft", &GUIStringSet::PropOffTime, &PulseSensor::offTime, PropertyGUIs::Time),
            Field("ont", &GUIStringSet::PropOnTime, &PulseSensor::onTime, PropertyGUIs::Time),
            Field("inp", &GUIStringSet::PropInput, &PulseSensor::input, PropertyGUIs::EntityReferenceWithNull),
        },
        Sensor::Properties());
}

void PulseComponent::Start() {
    startTime_ = GameTime();
    // An input that does not resolve now is never waited for: the pulse runs freely.
    useInput_ = InputComponent(sensor->input) != nullptr;
    cyclePaused_ = useInput_;
}

void PulseComponent::Update() {
    double now = GameTime();
    double period = double(sensor->offTime) + double(sensor->onTime);
    bool inputOn = InputIsOn(sensor->input);
    double elapsed = 0;
    if (inputOn && cyclePaused_) {
        cyclePaused_ = false;
        startTime_ = now;
    } else {
        bool pausedAtFrameStart = cyclePaused_;
        elapsed = now - startTime_;
        if (useInput_ && elapsed >= period) {
            if (!inputOn) {
                cyclePaused_ = true;
                RemoveActivator(kEmptyActivator);
                return;
            }
            // Skip the whole cycles that have passed at once; a loop could not end for a period
            // of zero or less, and would take long after a long pause.
            if (period > 0) {
                double cycles = std::floor(elapsed / period);
                startTime_ += cycles * period;
                elapsed -= cycles * period;
            }
        }
        if (pausedAtFrameStart) {
            RemoveActivator(kEmptyActivator);
            return;
        }
    }
    bool on = false;
    if (period > 0 && std::isfinite(period)) {
        double phase = std::fmod(elapsed, period);
        on = sensor->startOn ? phase < sensor->onTime : phase >= sensor->offTime;
    }
    if (on)
        AddActivator(kEmptyActivator);
    else
        RemoveActivator(kEmptyActivator);
}

}  // namespace zx
