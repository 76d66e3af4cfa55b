// A rigid body like Physics that stays upright: its rotation is frozen while on. Motion
// behaviors walk a character rather than push it (RigidbodyMoves::isCharacter).
#pragma once

#include "game/behaviors/BasePhysicsBehavior.h"
#include "game/behaviors/PhysicsComponent.h"

namespace zx {

class CharacterComponent final : public PhysicsComponent {
protected:
    void BehaviorEnabled() override;
    void LastBehaviorDisabled() override;
    /// Only Characters count as this class: turning Character off while Physics stays on makes
    /// the body kinematic, while a Character keeps a body dynamic when Physics turns off.
    bool IsSameClass(const Component& other) const override {
        return dynamic_cast<const CharacterComponent*>(&other) != nullptr;
    }
};

class CharacterBehavior final : public BasePhysicsBehavior {
public:
    static const BehaviorType objectType;
    const BehaviorType& BehaviorObjectType() const override { return objectType; }
    PropertyList Properties() override;
    /// A CharacterComponent.
    Component& MakeComponent(SceneObject& object) override;
};

}  // namespace zx
