/*
 * Works out the small turn toward a target for one physics step. Current and goal orientations are
 * compared as Euler angles, each difference is limited to what the speed allows, and the base
 * class applies the result.
 */
#include "game/behaviors/LookAtBehavior.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Engine.h"
#include "game/behaviors/BehaviorTypes.h"

namespace zx {

const BehaviorType LookAtBehavior::objectType =
    MakeBehaviorType<LookAtBehavior>("Look At", &GUIStringSet::LookAtName, &GUIStringSet::LookAtDesc,
                                     &GUIStringSet::LookAtLongDesc, "compass", DynamicRule());

PropertyList LookAtBehavior::Properties() {
    return Property::JoinProperties(
        EntityBehavior::Properties(),
        {
            Field("vel", &GUIStringSet::PropSpeed, &LookAtBehavior::speed, PropertyGUIs::Float),
            Field("dir", &GUIStringSet::PropToward, &LookAtBehavior::target, PropertyGUIs::TargetWorldOnly),
            Field("fro", &GUIStringSet::PropFront, &LookAtBehavior::front, PropertyGUIs::Target4Directions),
            Field("rot", &GUIStringSet::PropYawPitch, &LookAtBehavior::yawPitch, PropertyGUIs::DoubleToggle),
        });
}

float DeltaAngle(float from, float to) {
    // fmod keeps the sign and leaves less than a full turn, so one correction is enough: from 350
    // to 10 gives -340, then 20. Exactly -180 becomes 180.
    float d = std::fmod(to - from, 360.0f);
    if (d <= -180) d += 360;
    if (d > 180) d -= 360;
    return d;
}

void LookAtComponent::BehaviorEnabled() {
    behavior->target.PickRandom(GetEngine().random);
}

Quat LookAtComponent::GetRotateFixed() {
    Vec3 toward = behavior->target.DirectionFrom(Object());
    Vec3 front = behavior->front.DirectionFrom(Object());
    float m = behavior->speed * Time::Current().fixedDeltaTime;
    // An infinite or undefined speed gives no turn; clamp below needs limits that can be ordered.
    if (!std::isfinite(m)) return Quat(1, 0, 0, 0);
    Vec3 current = QuatToEuler(Object().Rotation());
    // LookRotation stays finite looking straight up or down, and gives the identity for zero.
    Vec3 goal = QuatToEuler(LookRotation(toward) * glm::inverse(LookRotation(front)));
    // Speed 120 and a step of 0.02 s allow 2.4 degrees; a gap of 1 degree is closed exactly,
    // without overshoot. The absolute value keeps the limits in order for a negative speed.
    auto step = [m](float from, float to) { return std::clamp(DeltaAngle(from, to), -std::abs(m), std::abs(m)); };
    auto [yaw, pitch] = behavior->yawPitch;
    Vec3 d{0};
    // Roll is stepped along with pitch; with yaw alone both stay 0.
    if (pitch) d.x = step(current.x, goal.x), d.z = step(current.z, goal.z);
    if (yaw) d.y = step(current.y, goal.y);
    return EulerToQuat(d);
}

}  // namespace zx
