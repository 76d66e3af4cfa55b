// Moves its entity with the play joystick: forward along the facing direction (or up, with
// VERTICAL alignment) and sideways to its right.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/activation/Generic.h"
#include "game/behaviors/MotionComponent.h"
#include "world/entities/Target.h"

namespace zx {

class JoystickComponent;

class JoystickBehavior final : public GenericEntityBehavior<JoystickBehavior, JoystickComponent> {
public:
    enum class JoystickAlignment : uint8_t { HORIZONTAL = 0, VERTICAL = 1 };

    static const BehaviorType objectType;

    float speed = 1;  // units per second
    Target facing;    // no direction: the way the player faces
    JoystickAlignment alignment = JoystickAlignment::HORIZONTAL;

    const BehaviorType& BehaviorObjectType() const override { return objectType; }
    PropertyList Properties() override;
};

class JoystickComponent final : public MotionComponent<JoystickComponent, JoystickBehavior> {
public:
    Vec3 GetTranslateFixed() override;
};

template <>
struct EnumNames<JoystickBehavior::JoystickAlignment> {
    static constexpr std::array<std::string_view, 2> names{"HORIZONTAL", "VERTICAL"};
};

}  // namespace zx
