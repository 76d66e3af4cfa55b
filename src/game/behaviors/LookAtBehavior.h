// Turns its entity, at most `speed` degrees a second about each Euler axis, until the side that
// faces `front` when unrotated faces the target. Yaw turns about the vertical axis; pitch tilts.
#pragma once

#include <utility>

#include "game/activation/Generic.h"
#include "game/behaviors/MotionComponent.h"
#include "world/entities/Target.h"

namespace zx {

class LookAtComponent;

class LookAtBehavior final : public GenericEntityBehavior<LookAtBehavior, LookAtComponent> {
public:
    static const BehaviorType objectType;

    Target target{Target::EAST};
    Target front{Target::NORTH};
    float speed = 120;  // degrees per second
    std::pair<bool, bool> yawPitch{true, false};

    const BehaviorType& BehaviorObjectType() const override { return objectType; }
    PropertyList Properties() override;
};

class LookAtComponent final : public MotionComponent<LookAtComponent, LookAtBehavior> {
public:
    Quat GetRotateFixed() override;

protected:
    void BehaviorEnabled() override;
};

/// The shortest signed angle from `from` to `to`, in (-180, 180].
float DeltaAngle(float from, float to);

}  // namespace zx
