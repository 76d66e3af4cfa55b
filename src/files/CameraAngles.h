// The Euler angles a world file gave the editor camera's pivot, kept on the pivot: angles turned
// into a rotation and back differ in their last bits, so a world saved again before the camera
// turns writes the very angles it was read with, and its bytes stay the same.
#pragma once

#include "base/Math.h"
#include "engine/scene/Component.h"

namespace zx {

class CameraAngles : public Component {
public:
    Vec3 degrees{0};
    /// The pivot's world rotation just after it was set from `degrees`.
    Quat rotation{1, 0, 0, 0};
};

}  // namespace zx
