// Turns the player by the look delta: the body about the vertical axis, the camera about its own
// x axis, with the camera's pitch held between MinimumX and MaximumX degrees.
#pragma once

#include "base/Math.h"

namespace zx {

class SceneObject;

class MouseLook {
public:
    float XSensitivity = 2;
    float YSensitivity = 2;
    bool clampVerticalRotation = true;
    float MinimumX = -90;
    float MaximumX = 90;

    void LookRotation(SceneObject& character, SceneObject& camera) const;
    /// A rotation about x alone, its pitch clamped to [MinimumX, MaximumX]. Pitches are taken in
    /// (-180, 180], so a turn past straight up or down stays finite and clamps to the near limit.
    Quat ClampRotationAroundXAxis(Quat q) const;
};

}  // namespace zx
