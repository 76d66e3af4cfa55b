// Writes a store's chunk meshes as one Wavefront OBJ in world coordinates, each triangle once
// (overlays and highlights repeat the triangles of the paint below them).
#pragma once

#include <ostream>

namespace zx {

class VoxelArray;

/// The world's chunks first, then each substance's, as their scene objects stand now.
void WriteChunkMeshesObj(const VoxelArray& store, std::ostream& out);

}  // namespace zx
