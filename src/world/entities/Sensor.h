// The data of an entity's sensor, which decides when the entity is on. Each sensor type derives
// from it with its own properties and makes its play-time component when the world plays.
#pragma once

#include "world/properties/PropertiesObject.h"
#include "world/properties/PropertiesObjectType.h"

namespace zx {

class Component;
class SceneObject;

class Sensor : public PropertiesObject {
public:
    static const PropertiesObjectType objectType;

    Sensor() = default;
    Sensor(const Sensor&) = delete;
    Sensor& operator=(const Sensor&) = delete;

    const PropertiesObjectType& ObjectType() const override { return objectType; }
    PropertyList Properties() override { return {}; }

    /// Adds the sensor's play-time component to `object` and returns it.
    virtual Component& MakeComponent(SceneObject& object) = 0;
};

}  // namespace zx
