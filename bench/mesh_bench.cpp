// Meshing the plain faces of the hills, chunk after chunk, beside copying the bytes that the
// meshing produces: what the mesher adds over merely writing its output.
#include <algorithm>
#include <cstring>
#include <map>
#include <tuple>

#include <benchmark/benchmark.h>

#include "BenchWorlds.h"
#include "world/mesh/ChunkMesh.h"
#include "world/store/ChunkSubMeshes.h"
#include "world/store/VoxelArray.h"
#include "world/store/VoxelChunk.h"

namespace zx::bench {
namespace {

/// The plain hills (no bevels) in a store, and its voxels' positions chunk by chunk.
struct PlainHills {
    StoreScene world;
    std::vector<std::pair<Vec3i, std::vector<Vec3i>>> chunks;
    PlainHills() {
        BenchEngine();
        RollingHills({.side = 220, .bevels = false}).Build(*world.store);
        std::map<std::tuple<int, int, int>, size_t> index;
        world.store->ForEachVoxel([&](Vec3i p, Voxel&) {
            Vec3i origin = ChunkOrigin(p);
            auto [it, added] = index.emplace(std::tuple(origin.x, origin.y, origin.z), chunks.size());
            if (added) chunks.push_back({origin, {}});
            chunks[it->second].second.push_back(p);
        });
    }
};

PlainHills& Hills() {
    static PlainHills* hills = new PlainHills();
    return *hills;
}

/// What a chunk's rebuild makes: its faces, then each voxel's sub-meshes.
void MeshChunk(ChunkMeshBuilder& builder, const VoxelArray& store, std::span<const Vec3i> positions, ChunkMesh& mesh) {
    builder.Build(store, positions, Vec3(0), mesh);
    for (size_t i = 0; i < builder.VoxelCount(); i++) AddVoxelSubMeshes(builder, mesh, i, store, true);
}

/// Every stream that a chunk's meshing fills: the vertices, the triangles, the sub-meshes and the
/// faces' first vertices.
size_t MeshBytes(const ChunkMesh& m) {
    return m.positions.size() * sizeof(Vec3) + m.uvs.size() * sizeof(Vec2) + m.normals.size() * sizeof(Vec3) +
           m.tangents.size() * sizeof(Vec4) + m.indices.size() * sizeof(uint32_t) +
           m.subMeshes.size() * sizeof(SubMesh) + m.faceVertexIndices.size() * sizeof(FaceVertexIndex);
}

void MeshPlainFaces(benchmark::State& state) {
    PlainHills& hills = Hills();
    ChunkMeshBuilder builder;
    ChunkMesh mesh;
    size_t bytes = 0, triangles = 0;
    for (auto _ : state) {
        bytes = triangles = 0;
        for (auto& [origin, positions] : hills.chunks) {
            MeshChunk(builder, *hills.world.store, positions, mesh);
            bytes += MeshBytes(mesh);
            triangles += mesh.indices.size() / 3;
        }
    }
    state.counters["MB"] = double(bytes) / 1e6;
    state.counters["triangles"] = double(triangles);
    state.SetBytesProcessed(int64_t(state.iterations() * bytes));
}
BENCHMARK(MeshPlainFaces)->Unit(benchmark::kMillisecond);

// The baseline: the same bytes, chunk by chunk, copied from where they lie into one buffer of a
// chunk's size, as the meshing writes every chunk into the one mesh.
void BaselineCopyMeshBytes(benchmark::State& state) {
    PlainHills& hills = Hills();
    ChunkMeshBuilder builder;
    std::vector<std::vector<std::byte>> sources;
    size_t total = 0, largest = 0;
    for (auto& [origin, positions] : hills.chunks) {
        ChunkMesh mesh;
        MeshChunk(builder, *hills.world.store, positions, mesh);
        sources.emplace_back(MeshBytes(mesh));
        total += sources.back().size();
        largest = std::max(largest, sources.back().size());
    }
    std::vector<std::byte> target(largest);
    for (auto _ : state) {
        for (const auto& s : sources) {
            std::memcpy(target.data(), s.data(), s.size());
            benchmark::DoNotOptimize(target.data());
            benchmark::ClobberMemory();
        }
    }
    state.SetBytesProcessed(int64_t(state.iterations() * total));
}
BENCHMARK(BaselineCopyMeshBytes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zx::bench
