/*
 * Both methods look the counter up through ScoreCounter::Find and do nothing without one: Awake
 * marks the score as in use, and each switch-on passes the amount to Add.
 */
#include "game/behaviors/ScoreBehavior.h"

#include "game/behaviors/BehaviorTypes.h"
#include "game/behaviors/ScoreCounter.h"

namespace zx {

const BehaviorType ScoreBehavior::objectType = MakeBehaviorType<ScoreBehavior>(
    "Score", &GUIStringSet::ScoreName, &GUIStringSet::ScoreDesc, Localizer(), "counter", BehaviorType::DefaultRule);

PropertyList ScoreBehavior::Properties() {
    return Property::JoinProperties(EntityBehavior::Properties(), {Field("num", &GUIStringSet::PropAmount,
                                                                         &ScoreBehavior::amount, PropertyGUIs::Int)});
}

void ScoreComponent::Awake() {
    // Shown even when the behavior never fires.
    if (ScoreCounter* counter = ScoreCounter::Find(GetScene())) counter->hasScore = true;
}

void ScoreComponent::BehaviorEnabled() {
    ScoreCounter* counter = ScoreCounter::Find(GetScene());
    if (!counter) return;
    // Add saturates: with the default amount of 10, a score of 2147483640 stops at 2147483647. A
    // negative amount lowers the score.
    counter->Add(behavior->amount);
    counter->hasScore = true;
}

}  // namespace zx
