// Turns its entity about an axis at a steady rate.
#pragma once

#include "game/activation/Generic.h"
#include "game/behaviors/MotionComponent.h"
#include "world/entities/Target.h"

namespace zx {

class SpinComponent;

class SpinBehavior final : public GenericEntityBehavior<SpinBehavior, SpinComponent> {
public:
    static const BehaviorType objectType;

    float speed = 50;  // degrees per second
    Target axis{Target::UP};

    const BehaviorType& BehaviorObjectType() const override { return objectType; }
    PropertyList Properties() override;
};

class SpinComponent final : public MotionComponent<SpinComponent, SpinBehavior> {
public:
    Quat GetRotateFixed() override;
};

}  // namespace zx
