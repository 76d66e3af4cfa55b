/*
 * Chooses between the shared touch values and the live axes and buttons on every call, so a change
 * of input mode takes effect at once. The cursor functions keep wasLocked_ beside the real lock
 * state to tell a lock that was lost from one that never existed.
 */
#include "game/player/GameInput.h"

#include "engine/input/Input.h"

namespace zx {

bool GameInput::UseTouchInput() {
    return Input::Current().touchSupported;
}

Vec2 GameInput::GetJoystick() {
    if (UseTouchInput()) return virtJoystick;
    const Input& in = Input::Current();
    return {in.GetAxis("Horizontal"), in.GetAxis("Vertical")};
}

bool GameInput::GetJump() {
    return UseTouchInput() ? virtJump : Input::Current().GetButton("Jump");
}

Vec2 GameInput::GetLookDelta() {
    if (UseTouchInput()) return virtLook;
    if (!IsPointerLocked()) return {0, 0};
    const Input& in = Input::Current();
    return {in.GetAxis("Mouse X"), in.GetAxis("Mouse Y")};
}

void GameInput::LockCursor() {
    if (!UseTouchInput()) Input::Current().cursorLocked = true;
}

void GameInput::UnlockCursor() {
    Input::Current().cursorLocked = false;
    // Cleared here too, so that FixCursorLock does not take this unlock for one made by the
    // platform.
    wasLocked_ = false;
}

void GameInput::FixCursorLock() {
    if (!wasLocked_ && IsPointerLocked())
        wasLocked_ = true;
    else if (wasLocked_ && !IsPointerLocked())
        UnlockCursor();
}

void GameInput::Reset() {
    virtJoystick = {0, 0};
    virtJump = false;
    virtLook = {0, 0};
    wasLocked_ = false;
}

bool GameInput::IsPointerLocked() {
    return Input::Current().cursorLocked;
}

}  // namespace zx
