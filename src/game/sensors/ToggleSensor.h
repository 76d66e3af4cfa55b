// Holds a state that its on input sets and its off input clears. When both inputs turn on
// together it flips once, and holds while both stay on.
#pragma once

#include "game/activation/Generic.h"
#include "game/activation/SensorComponent.h"
#include "world/entities/EntityReference.h"

namespace zx {

class ToggleComponent;

class ToggleSensor final : public GenericSensor<ToggleSensor, ToggleComponent> {
public:
    static const PropertiesObjectType objectType;

    EntityReference offInput, onInput;
    bool startOn = false;

    const PropertiesObjectType& ObjectType() const override { return objectType; }
    PropertyList Properties() override;
};

class ToggleComponent final : public SensorComponent<ToggleSensor> {
public:
    void Init(std::shared_ptr<ToggleSensor> s) override;

protected:
    void Start() override;
    void Update() override;

private:
    bool value_ = false;   // the held state
    bool bothOn_ = false;  // both inputs were on in the last frame
};

}  // namespace zx
