/*
 * Keeps a signed count per activator next to the on/off state, and works on both in Update. Update
 * first settles the state from the energy and the threshold, then folds the activators that each
 * input reported as added or removed into the counts. The counts are kept up while the sensor is
 * off too, so turning on can add activators reported long before.
 */
#include "game/sensors/InputThresholdSensor.h"

#include <algorithm>

#include "game/sensors/Inputs.h"

namespace zx {

const PropertiesObjectType InputThresholdSensor::objectType = [] {
    PropertiesObjectType t("Threshold", ObjectClass::Of<InputThresholdSensor>());
    t.displayName = &GUIStringSet::ThresholdName;
    t.description = &GUIStringSet::ThresholdDesc;
    t.longDescription = &GUIStringSet::ThresholdLongDesc;
    t.iconName = "altimeter";
    return t;
}();

PropertyList InputThresholdSensor::Properties() {
    // The inputs' own editor (a list with +1/-1 and delete per row) is drawn by the panels.
    return Property::JoinProperties(
        {
            Field("thr", &GUIStringSet::PropThreshold, &InputThresholdSensor::threshold, PropertyGUIs::Int),
            Field("inp", &GUIStringSet::PropInputs, &InputThresholdSensor::inputs, PropertyGUIs::ThresholdInputs),
        },
        Sensor::Properties());
}

InputThresholdSensor::Inputs InputThresholdSensor::DeleteInput(const Inputs& inputs, size_t index) {
    Inputs out = inputs;
    // An index past the end gives back an unchanged copy.
    if (index < out.size()) out.erase(out.begin() + std::ptrdiff_t(index));
    return out;
}

int InputThresholdComponent::CalculateEnergy() const {
    int total = 0;
    for (const auto& input : sensor->inputs)
        if (InputIsOn(input.entityRef)) total += input.negative ? -1 : 1;
    return total;
}

int InputThresholdComponent::GetInputActivatorCount(const Activator& a) const {
    for (const auto& [activator, count] : activatorCounts_)
        if (activator == a) return count;
    return 0;
}

// The activator is added only when its count goes from 0 to 1. From -1 the entry is erased instead
// of being stored as 0, so a second increment is needed to reach 1.
void InputThresholdComponent::IncrInputActivator(const Activator& a) {
    if (a.IsNull()) return;
    auto it = std::ranges::find(activatorCounts_, a, &std::pair<Activator, int>::first);
    if (it == activatorCounts_.end()) {
        activatorCounts_.emplace_back(a, 1);
        if (wasOn_) AddActivator(a);
    } else if (it->second == -1) {
        activatorCounts_.erase(it);
    } else {
        ++it->second;
    }
}

void InputThresholdComponent::DecrInputActivator(const Activator& a) {
    if (a.IsNull()) return;
    auto it = std::ranges::find(activatorCounts_, a, &std::pair<Activator, int>::first);
    if (it == activatorCounts_.end()) {
        activatorCounts_.emplace_back(a, -1);  // counts may go negative and stay
    } else if (it->second == 1) {
        activatorCounts_.erase(it);
        if (wasOn_) RemoveActivator(a);
    } else {
        --it->second;
    }
}

void InputThresholdComponent::Update() {
    // With threshold 1, two positive inputs and one negative input on give 2 - 1 = 1, which is not
    // below, so the sensor is on.
    bool below = CalculateEnergy() < sensor->threshold;
    if (!below && !wasOn_) {
        AddActivator(kEmptyActivator);
        for (const auto& [activator, count] : activatorCounts_)
            if (count > 0) AddActivator(activator);
    } else if (below && wasOn_) {
        // This leaves activatorCounts_ as it is, ready for the next time the sensor turns on.
        ClearActivators();
    }
    // Must be set before the loop below: the two count methods read it to decide whether a change
    // also reaches the sensor's activators.
    wasOn_ = !below;

    for (const auto& input : sensor->inputs) {
        EntityComponent* c = InputComponent(input.entityRef);
        if (!c) continue;
        for (const Activator& a : c->GetNewActivators()) input.negative ? DecrInputActivator(a) : IncrInputActivator(a);
        for (const Activator& a : c->GetRemovedActivators())
            input.negative ? IncrInputActivator(a) : DecrInputActivator(a);
    }
}

}  // namespace zx
