// Makes an entity a rigid body that falls and is pushed about, and floats in water lighter than
// itself. Without Solid it passes through everything, so it falls for ever.
#pragma once

#include "game/behaviors/BasePhysicsBehavior.h"

namespace zx {

class PhysicsBehavior final : public BasePhysicsBehavior {
public:
    static const BehaviorType objectType;
    const BehaviorType& BehaviorObjectType() const override { return objectType; }
    PropertyList Properties() override;
    /// A PhysicsComponent.
    Component& MakeComponent(SceneObject& object) override;
};

}  // namespace zx
