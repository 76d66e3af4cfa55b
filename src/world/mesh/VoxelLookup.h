// What the mesher needs to know of the world around a chunk: the voxel at a position, if any.
// The voxel store implements it; tests use a small map.
#pragma once

#include <span>

#include "base/Math.h"

namespace zx {

class Voxel;

class VoxelLookup {
public:
    virtual ~VoxelLookup() = default;
    /// The voxel at `position`, or null. Never creates one.
    virtual const Voxel* FindVoxel(Vec3i position) const = 0;
    /// FindVoxel of every position, into `out` (as long as `positions`). A store may overlap the
    /// lookups, so that a chunk's voxels cost fewer waits on memory than one lookup after another.
    virtual void FindVoxels(std::span<const Vec3i> positions, std::span<const Voxel*> out) const {
        for (size_t i = 0; i < positions.size(); i++) out[i] = FindVoxel(positions[i]);
    }
};

}  // namespace zx
