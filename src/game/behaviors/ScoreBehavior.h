// Adds its amount to the player's score at each switch-on; as a behavior on activators, once for
// every activator that arrives. Its presence alone shows the score counter.
#pragma once

#include <cstdint>

#include "game/activation/BehaviorComponent.h"
#include "game/activation/Generic.h"

namespace zx {

class ScoreComponent;

class ScoreBehavior final : public GenericEntityBehavior<ScoreBehavior, ScoreComponent> {
public:
    static const BehaviorType objectType;

    int32_t amount = 10;

    const BehaviorType& BehaviorObjectType() const override { return objectType; }
    PropertyList Properties() override;
};

class ScoreComponent final : public BehaviorComponent<ScoreComponent, ScoreBehavior> {
protected:
    void Awake() override;
    void BehaviorEnabled() override;
};

}  // namespace zx
