/*
 * Changes an entity's health once at switch-on and then, given a rate, at intervals counted in
 * Update. Both paths go through HurtHeal, which clamps the result to the range and passes on only
 * the difference; lastTime_ is the moment from which the next interval counts.
 */
#include "game/behaviors/HurtHealBehavior.h"

#include <algorithm>

#include "game/activation/EntityComponent.h"
#include "game/behaviors/BehaviorTypes.h"
#include "game/sensors/Inputs.h"

namespace zx {

const BehaviorType HurtHealBehavior::objectType =
    MakeBehaviorType<HurtHealBehavior>("Hurt/Heal", &GUIStringSet::HurtHealName, &GUIStringSet::HurtHealDesc,
                                       &GUIStringSet::HurtHealLongDesc, "heart", DynamicRule());

PropertyList HurtHealBehavior::Properties() {
    return Property::JoinProperties(
        EntityBehavior::Properties(),
        {
            Field("num", &GUIStringSet::PropAmount, &HurtHealBehavior::amount, PropertyGUIs::Float),
            Field("rat", &GUIStringSet::PropRate, &HurtHealBehavior::rate, PropertyGUIs::Time),
            Field("ran", &GUIStringSet::PropKeepWithin, &HurtHealBehavior::healthRange, PropertyGUIs::FloatRange),
        });
}

PropertyList HurtHealBehavior::DeprecatedProperties() {
    return {
        Computed<HurtHealBehavior>(
            "min", &GUIStringSet::Empty, [](HurtHealBehavior& b) { return b.healthRange.first; },
            [](HurtHealBehavior& b, float v) { b.healthRange.first = v; }, PropertyGUIs::Float),
        Computed<HurtHealBehavior>(
            "max", &GUIStringSet::Empty, [](HurtHealBehavior& b) { return b.healthRange.second; },
            [](HurtHealBehavior& b, float v) { b.healthRange.second = v; }, PropertyGUIs::Float),
    };
}

void HurtHealComponent::HurtHeal() {
    auto* entity = Object().GetComponent<DynamicEntityComponent>();
    if (!entity) return;
    float h = entity->health;
    auto [lo, hi] = behavior->healthRange;
    // Written as a negated test so that a health that is not a number is turned away too.
    if (!(h >= lo && h <= hi)) return;  // acts only inside the range, both ends included
    // With the range 0 to 200 and an amount of -30, a health of 20 has the goal 0 and takes
    // Hurt(20), not 30. At a difference of 0 neither Heal nor Hurt is called.
    float goal = std::min(std::max(h + behavior->amount, lo), hi);
    float d = goal - h;
    if (d > 0)
        entity->Heal(d);
    else if (d < 0)
        entity->Hurt(-d);
}

void HurtHealComponent::BehaviorEnabled() {
    HurtHeal();
    lastTime_ = GameTime();
}

void HurtHealComponent::Update() {
    // A rate of 0 must leave here, or the time test below would pass in every frame.
    if (behavior->rate == 0 || !IsActive()) return;
    // At most one application a frame: after a long frame the missed ones follow, one a frame.
    if (GameTime() - lastTime_ >= behavior->rate) {
        HurtHeal();
        // Advances by the rate, not to the current time, so late frames cause no drift: with a
        // rate of 1, an application at 1.3 s is followed by one due at 2, not 2.3.
        lastTime_ += behavior->rate;
    }
}

}  // namespace zx
