#include "game/behaviors/JoystickBehavior.h"

#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "game/behaviors/BehaviorTypes.h"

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
    // Without a facing direction this follows the player's view once the player exists; until
    // then the facing's own direction (none) holds.
    Vec3 forward = SafeNormalize(behavior->facing.DirectionFrom(Object()));
    Vec3 right = glm::cross(kUp, forward);
    const Input& input = Input::Current();
    float jx = input.GetAxis("Horizontal"), jy = input.GetAxis("Vertical");
    Vec3 t = behavior->alignment == JoystickBehavior::JoystickAlignment::HORIZONTAL ? right * jx + forward * jy
                                                                                    : right * jx + Vec3(0, jy, 0);
    return t * behavior->speed * Time::Current().fixedDeltaTime;
}

}  // namespace zx
