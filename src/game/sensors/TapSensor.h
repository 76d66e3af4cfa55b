// On while the player holds a tap on the entity from no farther than `maxDistance`. The play input
// starts and ends taps; the activator is the player.
#pragma once

#include "game/activation/Generic.h"
#include "game/activation/SensorComponent.h"

namespace zx {

class TapComponent;

class TapSensor final : public GenericSensor<TapSensor, TapComponent> {
public:
    static const PropertiesObjectType objectType;

    float maxDistance = 3;

    const PropertiesObjectType& ObjectType() const override { return objectType; }
    PropertyList Properties() override;
};

class TapComponent final : public SensorComponent<TapSensor> {
public:
    Activator player;

    /// How far a tap reaches; a hit at exactly this distance counts.
    float Distance() const { return sensor->maxDistance; }
    void TapStart(Activator tapper);
    void TapEnd();
};

}  // namespace zx
