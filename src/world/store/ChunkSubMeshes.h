// The sub-meshes of one voxel of a chunk, in drawing order: the x-ray material (editor only), the
// substance's highlight, the selected faces, one per face with selected edges (its outline
// material picked by which texture sides are selected), then the paint groups and the overlay
// groups. An x-ray substance in the editor shows no paint. Items without a material or a face
// make no sub-mesh, so in play the editor's items all drop out.
#pragma once

#include <cstddef>

namespace zx {

class ChunkMeshBuilder;
class VoxelArray;
struct ChunkMesh;

/// Adds the sub-meshes of voxel `i` of the builder's last build.
void AddVoxelSubMeshes(const ChunkMeshBuilder& builder, ChunkMesh& mesh, size_t i, const VoxelArray& voxelArray,
                       bool inEditor);

}  // namespace zx
