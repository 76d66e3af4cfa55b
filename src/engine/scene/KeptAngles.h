// Euler angles kept beside an object's rotation. Angles turned into a rotation and back differ
// in their last bits, so a value that is read, set and read again would drift by a step each
// time. An object turned through these functions hands back the very angles it was given, for
// as long as nothing else turns it.
#pragma once

#include "base/Math.h"
#include "engine/scene/Component.h"

namespace zx {

class SceneObject;

class KeptAngles final : public Component {
public:
    Vec3 degrees{0};
    /// The object's world rotation just after it was set from `degrees`.
    Quat rotation{1, 0, 0, 0};
};

/// The object's world rotation in Euler degrees: the angles it was last given, while its rotation
/// is still the one they made; else angles worked out from it, with no negative zeros.
Vec3 AnglesOf(const SceneObject& object);

/// Turns the object to these Euler degrees and keeps them.
void SetAngles(SceneObject& object, Vec3 degrees);

}  // namespace zx
