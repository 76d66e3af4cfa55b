/*
 * Polls the score in each update and turns the result into the presence of the empty activator,
 * since no entity causes this sensor to be on. The counter is looked up afresh each time, so no
 * pointer to it is kept between updates.
 */
#include "game/sensors/CheckScoreSensor.h"

#include "game/behaviors/ScoreCounter.h"

namespace zx {

const PropertiesObjectType CheckScoreSensor::objectType = [] {
    PropertiesObjectType t("Check Score", ObjectClass::Of<CheckScoreSensor>());
    t.displayName = &GUIStringSet::CheckScoreName;
    t.description = &GUIStringSet::CheckScoreDesc;
    t.iconName = "code-greater-than-or-equal";
    return t;
}();

PropertyList CheckScoreSensor::Properties() {
    return Property::JoinProperties(
        {
            Field("cmp", &GUIStringSet::PropScoreIs, &CheckScoreSensor::compare,
                  PropertyGUIs::EnumIcons({"greaterEqual", "lessEqual"})),
            Field("thr", &GUIStringSet::PropThreshold, &CheckScoreSensor::threshold, PropertyGUIs::Int),
        },
        Sensor::Properties());
}

void CheckScoreComponent::Update() {
    const ScoreCounter* counter = ScoreCounter::Find(GetScene());
    bool on = false;
    if (counter) {
        // Both comparisons include the threshold: at 100 with a score of exactly 100, ABOVE and
        // BELOW are both on.
        on = sensor->compare == CheckScoreSensor::AboveOrBelow::ABOVE ? counter->score >= sensor->threshold
                                                                      : counter->score <= sensor->threshold;
    }
    if (on)
        AddActivator(kEmptyActivator);
    else
        RemoveActivator(kEmptyActivator);
}

}  // namespace zx
