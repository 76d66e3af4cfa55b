/*
 * Switching on saves the object's local scale in storedScale_ and then writes the behavior's own;
 * switching off writes the saved one back, so it relies on the switch-on before it.
 */
#include "game/behaviors/ScaleBehavior.h"

#include <cmath>

#include "game/behaviors/BehaviorTypes.h"
#include "world/entities/ObjectMarkerBase.h"

namespace zx {

const BehaviorType ScaleBehavior::objectType =
    MakeBehaviorType<ScaleBehavior>("Scale", &GUIStringSet::ScaleName, &GUIStringSet::ScaleDesc,
                                    &GUIStringSet::ScaleLongDesc, "resize", DynamicNotPlayerRule());

PropertyList ScaleBehavior::Properties() {
    return Property::JoinProperties(
        EntityBehavior::Properties(),
        {Field("sca", &GUIStringSet::PropScaleFactor, &ScaleBehavior::scale, PropertyGUIs::Vector3)});
}

float ScaleComponent::AdjustPreviewScale(float v) {
    // Zero takes a plus sign, so 0 gives 0.1, while -0.03 gives -0.1 and stays mirrored.
    return std::copysign(std::fmax(std::abs(v), 0.1f), v == 0 ? 1.0f : v);
}

void ScaleComponent::BehaviorEnabled() {
    storedScale_ = Object().LocalScale();
    Vec3 s = behavior->scale;
    bool preview = Object().GetComponent<ObjectMarkerBase>() != nullptr;
    for (int i = 0; i < 3; i++) {
        // Tested before the preview clamp, because fmax drops a NaN and would turn that axis into
        // a tenth.
        if (!std::isfinite(s[i]))
            s[i] = storedScale_[i];
        else if (preview)
            s[i] = AdjustPreviewScale(s[i]);
    }
    Object().SetLocalScale(s);
}

void ScaleComponent::BehaviorDisabled() {
    Object().SetLocalScale(storedScale_);
}

}  // namespace zx
