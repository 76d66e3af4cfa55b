#include "world/mesh/ChunkMesh.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "world/mesh/FaceTriangles.h"
#include "world/mesh/FaceVertices.h"
#include "world/mesh/VoxelLookup.h"

namespace zx {

namespace {

void Prefetch(const Voxel& voxel) {
    const char* bytes = reinterpret_cast<const char*>(&voxel);
    for (size_t offset = 0; offset < sizeof(Voxel); offset += 64) __builtin_prefetch(bytes + offset);
}

}  // namespace

VoxelFaceLoc FaceForVertex(std::span<const FaceVertexIndex> faces, int vertex) {
    if (faces.empty()) return VoxelFaceLoc::NONE;
    auto after = std::upper_bound(faces.begin(), faces.end(), vertex,
                                  [](int v, const FaceVertexIndex& f) { return v < f.index; });
    return after == faces.begin() ? faces.front().loc : std::prev(after)->loc;
}

ChunkMeshBuilder::FaceEntry::FaceEntry(const VoxelLookup& voxels, const VoxelEntry& entry, int f, int vertexI)
    : layout(GetFaceVertices(voxels, entry.position, *entry.voxel, f, vertexI)) {}

bool ChunkMeshBuilder::Build(const VoxelLookup& voxels, std::span<const Vec3i> positions, Vec3 chunkPosition,
                             ChunkMesh& mesh) {
    voxels_.clear();
    faces_.clear();
    mesh.faceVertexIndices.clear();
    mesh.subMeshes.clear();
    mesh.indices.clear();

    // Find every voxel before looking into any: the store overlaps the lookups' cache misses, and
    // each voxel's own bytes are fetched while the first faces are laid out.
    found_.resize(positions.size());
    voxels.FindVoxels(positions, found_);
    for (size_t i = 0; i < positions.size(); i++) {
        if (found_[i]) Prefetch(*found_[i]);
        voxels_.push_back({found_[i], positions[i]});
    }

    // Lay out every face first, so that every array is sized once. The faces of a voxel without
    // bevels are all plain quads, and need no layout of their own.
    int vertexCount = 0;
    uint32_t indexCount = 0;
    for (VoxelEntry& entry : voxels_) {
        if (!entry.voxel) continue;
        const Voxel& voxel = *entry.voxel;
        Vec3i position = entry.position;
        entry.plain = HasNoBevels(voxel);
        for (int f = 0; f < Voxel::NUM_FACES; f++) {
            if (voxel.faces[f].IsEmpty()) continue;
            entry.painted |= FaceMask(1 << f);
            mesh.faceVertexIndices.push_back({{position, f}, vertexCount});
            entry.firstIndex[f] = indexCount;
            if (entry.plain) {
                vertexCount += PLAIN_FACE_VERTICES;
                entry.indexCount[f] = PLAIN_FACE_INDICES;
            } else {
                const FaceLayout& layout = faces_.emplace_back(voxels, entry, f, vertexCount).layout;
                vertexCount += FaceVertexCount(layout);
                entry.indexCount[f] = uint32_t(FaceTriangleIndexCount(voxel, f, layout));
            }
            indexCount += entry.indexCount[f];
        }
    }

#ifndef NDEBUG
    // Poison the arrays so that a vertex the layout numbered but nothing wrote shows up.
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    mesh.positions.assign(vertexCount, Vec3(nan));
    mesh.uvs.assign(vertexCount, Vec2(nan));
    mesh.normals.assign(vertexCount, Vec3(nan));
    mesh.tangents.assign(vertexCount, Vec4(nan));
#else
    mesh.positions.resize(vertexCount);
    mesh.uvs.resize(vertexCount);
    mesh.normals.resize(vertexCount);
    mesh.tangents.resize(vertexCount);
#endif
    faceIndices_.resize(indexCount);

    MeshVertexArrays out{mesh.positions, mesh.uvs, mesh.normals, mesh.tangents};
    // Then fill them in the same order, face by face; the faces' first vertices say where each
    // plain one starts.
    bool trianglesMatch = true;
    const FaceVertexIndex* first = mesh.faceVertexIndices.data();
    const FaceEntry* laidOut = faces_.data();
    for (const VoxelEntry& entry : voxels_) {
        if (!entry.voxel) continue;
        const Voxel& voxel = *entry.voxel;
        for (int f = 0; f < Voxel::NUM_FACES; f++) {
            if (voxel.faces[f].IsEmpty()) continue;
            auto triangles = std::span(faceIndices_).subspan(entry.firstIndex[f], entry.indexCount[f]);
            if (entry.plain) {
                GeneratePlainFaceVertices(entry.position, chunkPosition, voxel, f, first->index, out);
                GeneratePlainFaceTriangles(f, first->index, triangles);
            } else {
                GenerateFaceVertices(entry.position, chunkPosition, voxel, f, laidOut->layout, out);
                trianglesMatch &= GenerateFaceTriangles(voxel, f, laidOut->layout, triangles);
                laidOut++;
            }
            first++;
        }
    }
    // Each voxel's paint is drawn at least once and overlays a second time.
    mesh.indices.reserve(2 * size_t(indexCount));
    // A triangle that names a vertex outside the arrays would have the renderer read past them.
    bool inRange = std::all_of(faceIndices_.begin(), faceIndices_.end(),
                               [vertexCount](uint32_t i) { return i < uint32_t(vertexCount); });
    return trianglesMatch && inRange && !out.indexError;
}

std::span<const uint32_t> ChunkMeshBuilder::FaceTriangles(size_t i, int faceI) const {
    const VoxelEntry& entry = voxels_[i];
    if (!entry.voxel) return {};
    return std::span(faceIndices_).subspan(entry.firstIndex[faceI], entry.indexCount[faceI]);
}

void ChunkMeshBuilder::AddSubMesh(ChunkMesh& mesh, size_t i, FaceMask faces, const MaterialRef& material) const {
    if (material == nullptr || faces == 0) return;
    uint32_t first = uint32_t(mesh.indices.size());
    const VoxelEntry& entry = voxels_[i];
    // A voxel's faces have their triangles one after another, so each run of painted faces in the
    // mask is copied at once.
    FaceMask left = entry.voxel ? FaceMask(faces & entry.painted) : FaceMask(0);
    while (left != 0) {
        int f = std::countr_zero(left);
        uint32_t begin = entry.firstIndex[f], end = begin + entry.indexCount[f];
        for (left &= FaceMask(left - 1); left != 0 && entry.firstIndex[std::countr_zero(left)] == end;
             left &= FaceMask(left - 1))
            end += entry.indexCount[std::countr_zero(left)];
        mesh.indices.insert(mesh.indices.end(), faceIndices_.begin() + begin, faceIndices_.begin() + end);
    }
    mesh.subMeshes.push_back({material, first, uint32_t(mesh.indices.size()) - first});
}

void ChunkMeshBuilder::AddPaintSubMeshes(ChunkMesh& mesh, size_t i) const {
    const Voxel* voxel = voxels_[i].voxel;
    if (!voxel) return;
    for (bool overlay : {false, true})
        ForEachPaintGroup(*voxel, overlay,
                          [&](const MaterialRef& m, FaceMask faces) { AddSubMesh(mesh, i, faces, m); });
}

bool BuildPaintedChunkMesh(ChunkMeshBuilder& builder, const VoxelLookup& voxels, std::span<const Vec3i> positions,
                           Vec3 chunkPosition, ChunkMesh& mesh) {
    if (!builder.Build(voxels, positions, chunkPosition, mesh)) return false;
    for (size_t i = 0; i < builder.VoxelCount(); i++) builder.AddPaintSubMeshes(mesh, i);
    return true;
}

}  // namespace zx
