// The data of one voxel chunk: the positions it draws and the mesh of its last rebuild. A voxel
// group owns its chunks' data; the chunk's scene object only shows it. So a substance whose scene
// objects are gone still knows its voxels, and a copy of a chunk has data of its own.
//
// A chunk covers an aligned 4 x 4 x 4 block of cells. Its origin, which is also its key in its
// group, is a cell position with the two low bits of each coordinate cleared, so -1 lies in the
// chunk at -4 and 5 in the chunk at 4.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Handle.h"
#include "base/Math.h"
#include "engine/render/Mesh.h"
#include "world/mesh/ChunkMesh.h"

namespace zx {

class VoxelArray;
class VoxelComponent;
class VoxelGroup;

inline constexpr int kChunkSize = 4;

/// The origin of the chunk that holds `position`.
constexpr Vec3i ChunkOrigin(Vec3i position) {
    return {position.x & ~(kChunkSize - 1), position.y & ~(kChunkSize - 1), position.z & ~(kChunkSize - 1)};
}

struct VoxelChunk {
    Vec3i origin{0};
    /// The positions drawn, in the order they were added; each at most once.
    std::vector<Vec3i> positions;
    /// The store whose voxels the chunk draws.
    Handle<VoxelArray> voxelArray;
    /// The group that keeps the chunk; null for a copy, which nothing ever marks or rebuilds.
    VoxelGroup* group = nullptr;
    /// The chunk's scene object's component; none once that object is gone.
    Handle<VoxelComponent> component;

    /// Set to ask for a rebuild; cleared when the rebuild begins.
    bool updateFlag = false;
    /// The last rebuild, in the store's frame: its vertices and one triangle list per sub-mesh, one
    /// sub-mesh per entry of `materials`; empty until the first. The chunk's renderer draws this
    /// mesh, and a rebuild refills it in place, so that the chunk's geometry is kept once; a copy
    /// has a mesh of its own.
    std::shared_ptr<render::Mesh> mesh = std::make_shared<render::Mesh>();
    std::vector<MaterialRef> materials;
    /// One entry per painted face of the last rebuild, in build order, with increasing indices.
    std::vector<FaceVertexIndex> faceVertexIndices;
    /// Grows with every rebuild, so that what was made from the mesh can tell it changed.
    uint64_t meshVersion = 0;
    /// Whether the last rebuild left the tangents out, since none of its materials read them.
    bool tangentsLeftOut = false;
};

}  // namespace zx
