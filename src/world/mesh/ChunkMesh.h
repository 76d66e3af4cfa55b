// The mesh of one voxel chunk, and the builder that makes it. Every painted face of every voxel
// draws its own vertices; triangles are grouped into sub-meshes, one per voxel and material, which
// the renderer merges as it likes.
//
// The builder keeps its scratch arrays between chunks, and the caller keeps its ChunkMesh, so that
// meshing chunk after chunk allocates nothing once the arrays have grown to the largest chunk.
#pragma once

#include <span>
#include <vector>

#include "base/Math.h"
#include "world/mesh/FaceLayout.h"
#include "world/mesh/PaintGroups.h"
#include "world/voxels/VoxelFaceLoc.h"

namespace zx {

class VoxelLookup;

/// The first vertex of one painted face.
struct FaceVertexIndex {
    VoxelFaceLoc loc;
    int index = 0;
};

/// A range of ChunkMesh::indices drawn with one material.
struct SubMesh {
    MaterialRef material = nullptr;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

/// The face that owns a vertex, from the faces' first vertices; VoxelFaceLoc::NONE for no face.
VoxelFaceLoc FaceForVertex(std::span<const FaceVertexIndex> faces, int vertex);

struct ChunkMesh {
    // Vertex attributes, all of one length. Positions are relative to the chunk's position.
    std::vector<Vec3> positions;
    std::vector<Vec2> uvs;
    std::vector<Vec3> normals;
    std::vector<Vec4> tangents;  // w is 1 on mirrored faces, -1 otherwise
    /// The triangles of all sub-meshes, three indices each, one sub-mesh after another.
    std::vector<uint32_t> indices;
    std::vector<SubMesh> subMeshes;
    /// One entry per painted face, in build order, with increasing indices.
    std::vector<FaceVertexIndex> faceVertexIndices;

    std::span<const uint32_t> Triangles(const SubMesh& subMesh) const {
        return std::span(indices).subspan(subMesh.firstIndex, subMesh.indexCount);
    }
    /// The face that owns a vertex; VoxelFaceLoc::NONE when the mesh has no face.
    VoxelFaceLoc FaceForVertex(int vertex) const { return zx::FaceForVertex(faceVertexIndices, vertex); }
};

class ChunkMeshBuilder {
public:
    /// Lays out, fills and triangulates every painted face of the voxels at `positions` (those
    /// without a voxel are skipped), and clears the mesh's sub-meshes. Returns false when the layout
    /// and the writes disagree; the mesh is then incomplete and must not be used.
    bool Build(const VoxelLookup& voxels, std::span<const Vec3i> positions, Vec3 chunkPosition, ChunkMesh& mesh);

    // After Build, voxel i is the one at positions[i]; null where there was none.
    size_t VoxelCount() const { return voxels_.size(); }
    const Voxel* VoxelAt(size_t i) const { return voxels_[i].voxel; }
    Vec3i PositionAt(size_t i) const { return voxels_[i].position; }
    /// The triangles of one face of voxel i; empty for an unpainted face.
    std::span<const uint32_t> FaceTriangles(size_t i, int faceI) const;

    /// The painted faces of voxel i; none where there was no voxel.
    FaceMask PaintedFaces(size_t i) const { return voxels_[i].painted; }

    /// Appends a sub-mesh with the triangles of the faces of voxel i in `faces`, in face order. A
    /// missing material or an empty mask adds nothing.
    void AddSubMesh(ChunkMesh& mesh, size_t i, FaceMask faces, const MaterialRef& material) const;
    /// The sub-meshes of voxel i's paint: its base-material groups, then its overlay groups.
    void AddPaintSubMeshes(ChunkMesh& mesh, size_t i) const;

private:
    struct VoxelEntry {
        const Voxel* voxel;
        Vec3i position;
        FaceMask painted = 0;
        bool plain = false;  // no bevels (HasNoBevels): its faces have no layouts in faces_
        std::array<uint32_t, Voxel::NUM_FACES> firstIndex{}, indexCount{};
    };
    /// The layout of a painted face of a bevelled voxel, laid out where it is stored: a layout is
    /// large, and copying one per face was a good part of the build.
    struct FaceEntry {
        FaceLayout layout;

        FaceEntry(const VoxelLookup& voxels, const VoxelEntry& entry, int f, int vertexI);
    };

    std::vector<const Voxel*> found_;  // the lookups' answers, before they go into voxels_
    std::vector<VoxelEntry> voxels_;
    std::vector<FaceEntry> faces_;  // painted faces of bevelled voxels, in build order
    std::vector<uint32_t> faceIndices_;
};

/// Builds the chunk and adds the paint sub-meshes of every voxel, voxel by voxel.
bool BuildPaintedChunkMesh(ChunkMeshBuilder& builder, const VoxelLookup& voxels, std::span<const Vec3i> positions,
                           Vec3 chunkPosition, ChunkMesh& mesh);

}  // namespace zx
