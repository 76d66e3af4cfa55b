// What the mesher needs to know of the world around a chunk: the voxel at a position, if any.
// The voxel store implements it; tests use a small map.
#pragma once

#include "base/Math.h"

namespace zx {

class Voxel;

class VoxelLookup {
public:
    virtual ~VoxelLookup() = default;
    /// The voxel at `position`, or null. Never creates one.
    virtual const Voxel* FindVoxel(Vec3i position) const = 0;
};

}  // namespace zx
