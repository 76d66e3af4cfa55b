// Alternates on and off with random times drawn from two ranges, spread evenly on a logarithmic
// scale and never shorter than 1/30 s. It flips at most once a frame.
#pragma once

#include <utility>

#include "game/activation/Generic.h"
#include "game/activation/SensorComponent.h"

namespace zx {

class RandomPulseComponent;

/// Minimum and maximum seconds.
using TimeRange = std::pair<float, float>;

class RandomPulseSensor final : public GenericSensor<RandomPulseSensor, RandomPulseComponent> {
public:
    static const PropertiesObjectType objectType;

    TimeRange offTimeRange{1, 5}, onTimeRange{1, 5};

    const PropertiesObjectType& ObjectType() const override { return objectType; }
    PropertyList Properties() override;
};

class RandomPulseComponent final : public SensorComponent<RandomPulseSensor> {
public:
    static constexpr float MIN_PULSE = 1.0f / 30;

    /// A time from the range of the current state.
    float WaitTime();
    float RandomTime(TimeRange range);

protected:
    void Start() override;
    void Update() override;

private:
    bool state_ = false;
    double flipTime_ = 0;  // game time of the next change
};

}  // namespace zx
