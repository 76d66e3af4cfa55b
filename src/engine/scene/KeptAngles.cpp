#include "engine/scene/KeptAngles.h"

#include "engine/scene/SceneObject.h"

namespace zx {

Vec3 AnglesOf(const SceneObject& object) {
    if (const auto* kept = object.GetComponent<KeptAngles>(); kept && kept->rotation == object.Rotation())
        return kept->degrees;
    // Adding zero turns the -0 that an unturned object may give into 0.
    return QuatToEuler(object.Rotation()) + Vec3(0);
}

void SetAngles(SceneObject& object, Vec3 degrees) {
    object.SetRotation(EulerToQuat(degrees));
    auto* kept = object.GetComponent<KeptAngles>();
    if (!kept) kept = &object.AddComponent<KeptAngles>();
    kept->degrees = degrees;
    kept->rotation = object.Rotation();
}

}  // namespace zx
