// Sets its entity's scale while switched on, and puts back the scale it found when switched off.
// The factor replaces the scale rather than multiplying it. A factor of zero hides the entity;
// an axis whose factor is not finite keeps its scale.
#pragma once

#include "game/activation/BehaviorComponent.h"
#include "game/activation/Generic.h"

namespace zx {

class ScaleComponent;

class ScaleBehavior final : public GenericEntityBehavior<ScaleBehavior, ScaleComponent> {
public:
    static const BehaviorType objectType;

    Vec3 scale{1};

    const BehaviorType& BehaviorObjectType() const override { return objectType; }
    PropertyList Properties() override;
};

class ScaleComponent final : public BehaviorComponent<ScaleComponent, ScaleBehavior> {
public:
    /// In the editor's preview on a marker no axis shrinks below a tenth, nor vanishes.
    static float AdjustPreviewScale(float v);

protected:
    void BehaviorEnabled() override;
    void BehaviorDisabled() override;

private:
    Vec3 storedScale_{1};
};

}  // namespace zx
