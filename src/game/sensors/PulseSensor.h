// Alternates on and off with fixed times. With an input it waits, off, until the input is on,
// then runs whole cycles while the input is on at each cycle's end; an input that goes off in
// mid-cycle does not cut the cycle short. A period (off time + on time) of 0 or less stays off.
#pragma once

#include "game/activation/Generic.h"
#include "game/activation/SensorComponent.h"
#include "world/entities/EntityReference.h"

namespace zx {

class PulseComponent;

class PulseSensor final : public GenericSensor<PulseSensor, PulseComponent> {
public:
    static const PropertiesObjectType objectType;

    bool startOn = true;  // each cycle begins with the on time
    float offTime = 1, onTime = 1;
    EntityReference input;

    const PropertiesObjectType& ObjectType() const override { return objectType; }
    PropertyList Properties() override;
};

class PulseComponent final : public SensorComponent<PulseSensor> {
protected:
    void Start() override;
    void Update() override;

private:
    double startTime_ = 0;  // game time at which the current cycle began
    bool useInput_ = false;
    bool cyclePaused_ = false;
};

}  // namespace zx
