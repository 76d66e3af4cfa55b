// The data of one behavior of an entity. It acts on its own entity, on another entity, or on each
// of the sensor's activators, and while the sensor is on, while it is off, or always. Each
// behavior type derives from it; its property list starts with "tar" and "con".
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "world/entities/BehaviorType.h"
#include "world/entities/EntityReference.h"
#include "world/properties/PropertiesObject.h"

namespace zx {

class Component;
class SceneObject;

class EntityBehavior : public PropertiesObject {
public:
    enum class Condition : uint8_t {
        ON = 0,   // while the sensor is on
        OFF = 1,  // while it is off
        BOTH = 2  // always
    };

    /// The value of "tar": whom the behavior acts on.
    struct BehaviorTargetProperty {
        EntityReference targetEntity;
        bool targetEntityIsActivator = false;

        bool operator==(const BehaviorTargetProperty&) const = default;
    };

    static const BehaviorType objectType;

    EntityBehavior() = default;
    EntityBehavior(const EntityBehavior&) = delete;
    EntityBehavior& operator=(const EntityBehavior&) = delete;

    Condition condition = Condition::BOTH;
    /// The entity acted on; empty means the behavior's own entity.
    EntityReference targetEntity;
    /// Act on each of the sensor's activators instead.
    bool targetEntityIsActivator = false;

    const PropertiesObjectType& ObjectType() const final { return BehaviorObjectType(); }
    virtual const BehaviorType& BehaviorObjectType() const { return objectType; }
    PropertyList Properties() override;

    /// Adds the behavior's play-time component to `object` and returns it.
    virtual Component& MakeComponent(SceneObject& object) = 0;

private:
    /// The "tar" setter: every reference and target of this behavior that pointed at the old
    /// target is made to point at the new one, then the target is stored.
    void Retarget(const BehaviorTargetProperty& value);
};

template <>
struct EnumNames<EntityBehavior::Condition> {
    static constexpr std::array<std::string_view, 3> names{"ON", "OFF", "BOTH"};
};

}  // namespace zx
