// Changes the health of the entity it acts on by `amount` (negative hurts) at each switch-on and,
// with a rate, every `rate` seconds while on; only while the health lies within `healthRange`,
// and never beyond it. Hurting to 0 kills.
#pragma once

#include <utility>

#include "game/activation/BehaviorComponent.h"
#include "game/activation/Generic.h"

namespace zx {

class HurtHealComponent;

class HurtHealBehavior final : public GenericEntityBehavior<HurtHealBehavior, HurtHealComponent> {
public:
    static const BehaviorType objectType;

    float amount = -30;
    float rate = 0;  // seconds between applications; 0 applies once per switch-on
    std::pair<float, float> healthRange{0, 200};

    const BehaviorType& BehaviorObjectType() const override { return objectType; }
    PropertyList Properties() override;
    /// "min" and "max" of older worlds set the ends of the range.
    PropertyList DeprecatedProperties() override;
};

class HurtHealComponent final : public BehaviorComponent<HurtHealComponent, HurtHealBehavior> {
public:
    /// One application.
    void HurtHeal();

protected:
    void BehaviorEnabled() override;
    void Update() override;

private:
    double lastTime_ = 0;
};

}  // namespace zx
