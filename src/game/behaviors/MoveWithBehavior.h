// Carries its entity rigidly with a parent entity from the moment the behavior is switched on:
// at the same offset and, with `followRotation`, turning with it. A Move on the same entity
// cannot carry it away, since each step ends at the goal plus that step's Move only. It stops
// following a parent that dies.
#pragma once

#include "game/activation/Generic.h"
#include "game/behaviors/MotionComponent.h"
#include "world/entities/EntityReference.h"

namespace zx {

class MoveWithComponent;

class MoveWithBehavior final : public GenericEntityBehavior<MoveWithBehavior, MoveWithComponent> {
public:
    static const BehaviorType objectType;

    EntityReference target;  // the parent
    bool followRotation = true;

    const BehaviorType& BehaviorObjectType() const override { return objectType; }
    PropertyList Properties() override;
};

class MoveWithComponent final : public MotionComponent<MoveWithComponent, MoveWithBehavior> {
public:
    Vec3 GetTranslateFixed() override;
    Quat GetRotateFixed() override;

protected:
    void BehaviorEnabled() override;

private:
    /// The parent's component while it lives and is not dying.
    EntityComponent* Parent() const;
    /// The goal, in world space, for the recorded offset.
    Vec3 Goal(const SceneObject& parent) const;

    Vec3 positionOffset_{0};
    Quat rotationOffset_{1, 0, 0, 0};
};

}  // namespace zx
