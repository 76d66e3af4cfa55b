// Moves its entity at once, each time it is switched on, to the "To" entity, or, relative to
// another entity, by the offset between that entity and "To", so that it keeps its offset from
// it. The move sets the transform: the body keeps its velocity and meets nothing on the way.
#pragma once

#include "game/activation/BehaviorComponent.h"
#include "game/activation/Generic.h"
#include "world/entities/EntityReference.h"

namespace zx {

class TeleportComponent;

class TeleportBehavior : public GenericEntityBehavior<TeleportBehavior, TeleportComponent> {
public:
    static const BehaviorType objectType;

    EntityReference target;  // "To"
    EntityReference origin;  // "Relative to"; empty means the entity itself

    const BehaviorType& BehaviorObjectType() const override { return objectType; }
    PropertyList Properties() override;

    /// How far `object` moves for this behavior: none when "To" is gone.
    Vec3 Offset(const SceneObject& object) const;
};

class TeleportComponent final : public BehaviorComponent<TeleportComponent, TeleportBehavior> {
protected:
    void BehaviorEnabled() override;
};

}  // namespace zx
