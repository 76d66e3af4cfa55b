// On while its entity's body moves at least `minVelocity` (in `direction`, within 45°, when one
// is set) and turns at least `minAngularVelocity` degrees a second. Off without a body.
#pragma once

#include "game/activation/Generic.h"
#include "game/activation/SensorComponent.h"
#include "world/entities/Target.h"

namespace zx {

class MotionSensorComponent;

class MotionSensor final : public GenericSensor<MotionSensor, MotionSensorComponent> {
public:
    static const PropertiesObjectType objectType;

    float minVelocity = 1;         // units per second
    float minAngularVelocity = 0;  // degrees per second
    Target direction;

    const PropertiesObjectType& ObjectType() const override { return objectType; }
    PropertyList Properties() override;
};

class MotionSensorComponent final : public SensorComponent<MotionSensor> {
protected:
    void Update() override;
};

}  // namespace zx
