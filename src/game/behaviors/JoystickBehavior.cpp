/*
 * Turns the joystick's two axes into a world-space move for one physics step, which the
 * MotionComponent base applies. The move is built from a forward vector, taken from the player or
 * from the behavior's own facing, and a right vector derived from it.
 */
#include "game/behaviors/JoystickBehavior.h"

#include "engine/scene/Time.h"
#include "game/behaviors/BehaviorTypes.h"
#include "game/objects/PlayerComponent.h"
#include "game/player/GameInput.h"

namespace zx {

const BehaviorType JoystickBehavior::objectType =
    MakeBehaviorType<JoystickBehavior>("Joystick", &GUIStringSet::JoystickName, &GUIStringSet::JoystickDesc,
                                       Localizer(), "joystick", DynamicNotPlayerRule());

PropertyList JoystickBehavior::Properties() {
    return Property::JoinProperties(
        EntityBehavior::Properties(),
        {
            Field("vel", &GUIStringSet::PropSpeed, &JoystickBehavior::speed, PropertyGUIs::Float),
            Field("dir", &GUIStringSet::PropFacing, &JoystickBehavior::facing, PropertyGUIs::TargetFacing),
            Field("alg", &GUIStringSet::PropAlignment, &JoystickBehavior::alignment, PropertyGUIs::Enum),
        });
}

Vec3 JoystickComponent::GetTranslateFixed() {
    // Without a facing of its own it follows the way the player faces, while there is a player.
    const Target& facing = behavior->facing;
    // Naming an entity or a direction is enough to count as a facing of its own.
    bool ownFacing = !facing.entityRef.GetGuid().IsEmpty() || facing.direction != Target::NO_DIRECTION;
    Vec3 forward = !ownFacing && PlayerComponent::instance ? PlayerComponent::instance->Object().Forward()
                                                           : facing.DirectionFrom(Object());
    forward = SafeNormalize(forward);
    // Forward along +Z gives right along +X. A forward pointing straight up or down gives zero, so
    // sideways input then moves nothing.
    Vec3 right = glm::cross(kUp, forward);
    // The on-screen joystick with touch, the movement keys without.
    Vec2 j = GameInput::GetJoystick();
    Vec3 t = behavior->alignment == JoystickBehavior::JoystickAlignment::HORIZONTAL ? right * j.x + forward * j.y
                                                                                    : right * j.x + Vec3(0, j.y, 0);
    // Speed is per second, the result per step: speed 1 and a step of 0.02 s move at most 0.02
    // units along each axis at full stick.
    return t * behavior->speed * Time::Current().fixedDeltaTime;
}

}  // namespace zx
