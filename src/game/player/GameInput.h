// The values that the on-screen controls, the mouse and the keyboard share with the player's
// controller. With touch the on-screen joystick, jump button and look drag write them; without,
// the named axes and buttons are read directly and the view turns only while the cursor is locked.
//
// The values persist across scenes; the play scene calls Reset when it starts, so a control held
// when play ended does not push the next player.
#pragma once

#include "base/Math.h"

namespace zx {

class GameInput {
public:
    static inline Vec2 virtJoystick{0};
    static inline bool virtJump = false;
    static inline Vec2 virtLook{0};

    static bool UseTouchInput();
    static Vec2 GetJoystick();
    static bool GetJump();
    static Vec2 GetLookDelta();
    /// Locks the cursor for mouse look; with touch there is no cursor to lock.
    static void LockCursor();
    static void UnlockCursor();
    /// Notices when the platform has let go of a cursor that play had locked, and records it.
    static void FixCursorLock();
    static void Reset();

private:
    static bool IsPointerLocked();
    static inline bool wasLocked_ = false;
};

}  // namespace zx
