// On while other entities that pass its filter come within `distance` of the entity (their
// colliders overlap a sphere of that radius about its position). The sphere lives on an object
// of its own, which follows the entity but takes neither its rotation nor its scale, and never
// counts the entity itself.
#pragma once

#include "game/sensors/BaseTouchSensor.h"

namespace zx {

class InRangeSensor final : public BaseTouchSensor {
public:
    static const PropertiesObjectType objectType;

    float distance = 5;

    const PropertiesObjectType& ObjectType() const override { return objectType; }
    PropertyList Properties() override;
    /// Makes the object "InRange sensor for " + the entity object's name, with the sphere, the
    /// TouchComponent (returned) and the InRangeUpdate that makes it follow.
    Component& MakeComponent(SceneObject& object) override;
};

}  // namespace zx
