#include "game/behaviors/SpinBehavior.h"

#include "engine/scene/Time.h"
#include "game/behaviors/BehaviorTypes.h"

namespace zx {

const BehaviorType SpinBehavior::objectType =
    MakeBehaviorType<SpinBehavior>("Spin", &GUIStringSet::SpinName, &GUIStringSet::SpinDesc,
                                   &GUIStringSet::SpinLongDesc, "format-rotate-90", DynamicRule());

PropertyList SpinBehavior::Properties() {
    return Property::JoinProperties(
        EntityBehavior::Properties(),
        {
            Field("vel", &GUIStringSet::PropSpeed, &SpinBehavior::speed, PropertyGUIs::Float),
            Field("axi", &GUIStringSet::PropAxis, &SpinBehavior::axis, PropertyGUIs::TargetStatic),
        });
}

Quat SpinComponent::GetRotateFixed() {
    Vec3 worldAxis = behavior->axis.DirectionFrom(Object());
    if (worldAxis == Vec3(0)) return Quat(1, 0, 0, 0);
    // The turn is composed in the body's own frame, so the world axis is taken into that frame.
    Vec3 localAxis = glm::inverse(Object().Rotation()) * worldAxis;
    return AngleAxis(behavior->speed * Time::Current().fixedDeltaTime, localAxis);
}

}  // namespace zx
