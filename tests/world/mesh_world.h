// A few voxels in a map, for meshing tests: paint the faces that nothing covers, bevel some edges
// and mesh them all as one chunk at the origin.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Material.h"
#include "world/mesh/ChunkMesh.h"
#include "world/mesh/VoxelLookup.h"
#include "world/voxels/Voxel.h"

namespace zx::test {

/// Distinct materials of plain paint, which reads no tangents.
inline MaterialRef TestMaterial(int i) {
    static const std::array<MaterialRef, 8> materials = [] {
        std::array<MaterialRef, 8> made;
        for (size_t k = 0; k < made.size(); k++)
            made[k] = std::make_shared<render::Material>("Standard", "test " + std::to_string(k));
        return made;
    }();
    return materials[size_t(i)];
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
