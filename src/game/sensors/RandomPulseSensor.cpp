/*
 * Runs a two-state timer on game time. Start picks the first state at random and schedules the
 * first flip; Update flips once that time is reached and draws the next wait from the range of the
 * state just entered.
 */
#include "game/sensors/RandomPulseSensor.h"

#include <cmath>

#include "engine/scene/Engine.h"
#include "game/sensors/Inputs.h"

namespace zx {

const PropertiesObjectType RandomPulseSensor::objectType = [] {
    PropertiesObjectType t("Rand. Pulse", ObjectClass::Of<RandomPulseSensor>());
    t.displayName = &GUIStringSet::RandomPulseName;
    t.description = &GUIStringSet::RandomPulseDesc;
    t.longDescription = &GUIStringSet::RandomPulseLongDesc;
    t.iconName = "progress-question";
    return t;
}();

PropertyList RandomPulseSensor::Properties() {
    return Property::JoinProperties(
        {
            Field("oft", &GUIStringSet::PropOffTime, &RandomPulseSensor::offTimeRange, PropertyGUIs::FloatRange),
            Field("ont", &GUIStringSet::PropOnTime, &RandomPulseSensor::onTimeRange, PropertyGUIs::FloatRange),
        },
        Sensor::Properties());
}

float RandomPulseComponent::RandomTime(TimeRange range) {
    // fmax also turns a stored NaN into the shortest pulse.
    float lo = std::log(std::fmax(range.first, MIN_PULSE));
    // For a range of 1 to 5 the logarithms run from 0 to about 1.61; the midpoint 0.80 gives about
    // 2.24 s, not 3 s.
    float hi = std::log(std::fmax(range.second, MIN_PULSE));
    return std::exp(GetEngine().random.Range(lo, hi));
}

float RandomPulseComponent::WaitTime() {
    return RandomTime(state_ ? sensor->onTimeRange : sensor->offTimeRange);
}

void RandomPulseComponent::Start() {
    if (GetEngine().random.Int(0, 1) == 0) {
        state_ = true;
        AddActivator(kEmptyActivator);
    }
    // Only a random part of a full wait, so the sensor begins somewhere inside a pulse. The state
    // has to be chosen first, because WaitTime reads it.
    flipTime_ = GameTime() + GetEngine().random.Range(0, WaitTime());
}

void RandomPulseComponent::Update() {
    if (GameTime() < flipTime_) return;
    if (state_)
        RemoveActivator(kEmptyActivator);
    else
        AddActivator(kEmptyActivator);
    state_ = !state_;
    // A flip due at 10.00 but handled at 10.02 with a wait of 1 sets 11.00, so lateness does not
    // add up.
    flipTime_ += WaitTime();  // from the previous flip, not from now
}

}  // namespace zx
