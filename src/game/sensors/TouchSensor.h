// On while other entities that pass its filter touch the entity: by collision, or by overlap
// where either side is a trigger.
#pragma once

#include "game/sensors/BaseTouchSensor.h"

namespace zx {

class TouchSensor final : public BaseTouchSensor {
public:
    static const PropertiesObjectType objectType;

    const PropertiesObjectType& ObjectType() const override { return objectType; }
    PropertyList Properties() override;
    /// A TouchComponent on the entity's own object.
    Component& MakeComponent(SceneObject& object) override;
};

}  // namespace zx
