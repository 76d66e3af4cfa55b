// A few voxels in a map, for meshing tests: paint the faces that nothing covers, bevel some edges
// and mesh them all as one chunk at the origin.
#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "world/mesh/ChunkMesh.h"
#include "world/mesh/VoxelLookup.h"
#include "world/voxels/Voxel.h"

namespace zx::test {

/// Distinct material identities; nothing ever looks inside them.
inline MaterialRef TestMaterial(int i) {
    alignas(16) static std::byte slots[8][16];
    // Shares nothing: an identity that no one owns or frees.
    return MaterialRef(std::shared_ptr<void>(), reinterpret_cast<render::Material*>(&slots[i][0]));
}

/// Distinct substance identities, owned by nobody.
inline std::shared_ptr<Substance> TestSubstance(int i) {
    alignas(16) static std::byte slots[4][16];
    return std::shared_ptr<Substance>(reinterpret_cast<Substance*>(&slots[i][0]), [](Substance*) {});
}

class MeshWorld : public VoxelLookup {
public:
    const Voxel* FindVoxel(Vec3i position) const override {
        auto it = voxels_.find(position);
        return it == voxels_.end() ? nullptr : &it->second;
    }

    Voxel& Add(Vec3i position) {
        auto [it, added] = voxels_.try_emplace(position);
        if (added) order_.push_back(position);
        return it->second;
    }
    Voxel& At(Vec3i position) { return voxels_.at(position); }

    /// Paints every face whose neighbour is missing, leaving the others bare.
    MeshWorld& PaintExposed(MaterialRef material = TestMaterial(0)) {
        for (auto& [position, voxel] : voxels_)
            for (int f = 0; f < Voxel::NUM_FACES; f++)
                if (!FindVoxel(position + Voxel::IntDirectionForFaceI(f))) voxel.faces[f].material = material;
        return *this;
    }

    /// Meshes every voxel, in the order added, with its paint sub-meshes.
    ChunkMesh Mesh(Vec3 chunkPosition = Vec3(0)) const {
        ChunkMesh mesh;
        ChunkMeshBuilder builder;
        ok = BuildPaintedChunkMesh(builder, *this, order_, chunkPosition, mesh);
        return mesh;
    }

    const std::vector<Vec3i>& Positions() const { return order_; }
    mutable bool ok = true;

private:
    std::unordered_map<Vec3i, Voxel> voxels_;
    std::vector<Vec3i> order_;
};

/// A single voxel at the origin with all six faces painted.
inline MeshWorld PaintedCube() {
    MeshWorld world;
    world.Add({0, 0, 0});
    world.PaintExposed();
    return world;
}

}  // namespace zx::test
