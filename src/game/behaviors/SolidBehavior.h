// Makes an entity block and collide: while on, every collider of its object and of the object's
// children is solid; once the last Solid of the object turns off they are triggers again.
#pragma once

#include "game/activation/BehaviorComponent.h"
#include "game/activation/Generic.h"

namespace zx {

class SolidBehavior;

class SolidComponent final : public BehaviorComponent<SolidComponent, SolidBehavior> {
protected:
    void BehaviorEnabled() override;
    void LastBehaviorDisabled() override;
};

class SolidBehavior final : public GenericEntityBehavior<SolidBehavior, SolidComponent> {
public:
    static const BehaviorType objectType;
    const BehaviorType& BehaviorObjectType() const override { return objectType; }
};

}  // namespace zx
