#include "game/player/MouseLook.h"

#include <cmath>

#include "engine/scene/SceneObject.h"
#include "game/player/GameInput.h"

namespace zx {

void MouseLook::LookRotation(SceneObject& character, SceneObject& camera) const {
    Vec2 d = GameInput::GetLookDelta();
    if (!std::isfinite(d.x) || !std::isfinite(d.y)) return;
    character.SetLocalRotation(glm::normalize(character.LocalRotation() * AngleAxis(d.x * XSensitivity, kUp)));
    Quat pitch = glm::normalize(camera.LocalRotation() * AngleAxis(-d.y * YSensitivity, kRight));
    if (clampVerticalRotation) pitch = ClampRotationAroundXAxis(pitch);
    camera.SetLocalRotation(pitch);
}

Quat MouseLook::ClampRotationAroundXAxis(Quat q) const {
    // The camera only ever pitches, so y and z stay near zero and the angle about x is all
    // there is; atan2 rather than x / w keeps a half turn (w = 0) finite.
    float degrees = 2 * std::atan2(q.x, q.w) * kRad2Deg;
    if (degrees > 180) degrees -= 360;
    if (degrees < -180) degrees += 360;
    degrees = std::clamp(degrees, MinimumX, MaximumX);
    return AngleAxis(degrees, kRight);
}

}  // namespace zx
