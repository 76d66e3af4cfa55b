// Follows its input with a delay: each of the input's activators joins the sensor `onTime` after
// it joined the input and leaves `offTime` after it left, unless it came back meanwhile; the
// empty activator follows the input's on and off state with the same delays. An activator that
// leaves the input before its on time has passed never reaches the sensor.
#pragma once

#include <cstdint>
#include <vector>

#include "game/activation/Generic.h"
#include "game/activation/SensorComponent.h"
#include "world/entities/EntityReference.h"

namespace zx {

class DelayComponent;

class DelaySensor final : public GenericSensor<DelaySensor, DelayComponent> {
public:
    static const PropertiesObjectType objectType;

    EntityReference input;
    float onTime = 0, offTime = 0;
    bool startOn = false;

    const PropertiesObjectType& ObjectType() const override { return objectType; }
    PropertyList Properties() override;
};

class DelayComponent final : public SensorComponent<DelaySensor> {
public:
    enum class ActivatorState : uint8_t { TURNING_ON = 0, ON = 1, TURNING_OFF = 2 };

    /// `key` names the entry: the activator itself, or the empty activator for the input's own
    /// on and off state, whose entry carries the empty activator too.
    void AddActivatorDelay(const Activator& key, const Activator& activator, double time);
    void RemoveActivatorDelay(const Activator& key, const Activator& activator, double time);

protected:
    void Start() override;
    void Update() override;

private:
    struct DelayedActivator {
        Activator key, activator;
        ActivatorState state;
        double changeTime;
        bool removed = false;
    };
    DelayedActivator* Find(const Activator& key);

    std::vector<DelayedActivator> delayed_;  // in order of arrival
    bool inputWasOn_ = false;
};

}  // namespace zx
