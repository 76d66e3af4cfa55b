// What a play object built of voxels tells the physics behaviors about its shape: its voxel
// cells, and where its pivot stood when play built it, both in the world's frame of that moment.
// The substance's play component provides it. Offsets taken from these stay right however far
// the object has moved since.
#pragma once

#include <vector>

#include "base/Math.h"

namespace zx {

class SceneObject;

class PhysicsVoxels {
public:
    virtual ~PhysicsVoxels() = default;
    /// The cells, each once, in a stable order.
    virtual std::vector<Vec3i> VoxelPositions() const = 0;
    /// The object's position before play moved it.
    virtual Vec3 RestPivot() const = 0;

    /// The one on `object`'s components, if any.
    static const PhysicsVoxels* Of(const SceneObject& object);
};

}  // namespace zx
