// Moves its entity toward a direction or an entity at a steady speed; toward an entity it stops
// exactly on the entity's position. A negative speed moves away.
#pragma once

#include "game/activation/Generic.h"
#include "game/behaviors/MotionComponent.h"
#include "world/entities/Target.h"

namespace zx {

class MoveComponent;

class MoveBehavior final : public GenericEntityBehavior<MoveBehavior, MoveComponent> {
public:
    static const BehaviorType objectType;

    Target target{Target::NORTH};
    float speed = 1;  // units per second

    const BehaviorType& BehaviorObjectType() const override { return objectType; }
    PropertyList Properties() override;
};

class MoveComponent final : public MotionComponent<MoveComponent, MoveBehavior> {
public:
    Vec3 GetTranslateFixed() override;

protected:
    void BehaviorEnabled() override;
};

}  // namespace zx
