/*
 * Finds an object's voxel shape by casting each live component to the interface; the first match
 * wins.
 */
#include "game/behaviors/PhysicsVoxels.h"

#include "engine/scene/SceneObject.h"

namespace zx {

const PhysicsVoxels* PhysicsVoxels::Of(const SceneObject& object) {
    for (const auto& c : object.Components())
        if (!c->Destroyed())
            if (auto* v = dynamic_cast<const PhysicsVoxels*>(c.get())) return v;
    return nullptr;
}

}  // namespace zx
