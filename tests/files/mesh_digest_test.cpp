// The mesher's whole output, held to a digest: every vertex stream, the triangles, the sub-meshes
// and the face index of the hills' chunks and of a world that has every bevel, orientation and cap
// case. The mesher is tuned for speed, and the worlds already saved and drawn rely on it giving
// the same bytes; a change that means to alter the mesh must change the digests with it.
// (It lives beside the hills' own test because this program links the world builder.)
#include <cstring>
#include <map>
#include <tuple>

#include <gtest/gtest.h>

#include "RollingHills.h"
#include "base/Random.h"
#include "engine/scene/Engine.h"
#include "world/mesh_world.h"
#include "world/store/ChunkSubMeshes.h"
#include "world/store/VoxelChunk.h"

namespace zx::testing {
namespace {

/// FNV-1a over the bytes of each stream, materials by order of first use.
class MeshDigest {
public:
    void Add(const ChunkMesh& mesh) {
        Stream(mesh.positions);
        Stream(mesh.uvs);
        Stream(mesh.normals);
        Stream(mesh.tangents);
        Stream(mesh.indices);
        for (const SubMesh& s : mesh.subMeshes) {
            auto [it, added] = materials_.emplace(s.material.get(), materials_.size());
            Value(uint32_t(it->second));
            Value(s.firstIndex);
            Value(s.indexCount);
        }
        for (const FaceVertexIndex& f : mesh.faceVertexIndices) {
            Value(f.loc.position);
            Value(f.loc.faceI);
            Value(f.index);
        }
    }
    uint64_t Value() const { return hash_; }

private:
    template <typename T>
    void Stream(const std::vector<T>& v) {
        Value(uint64_t(v.size()));
        Raw(v.data(), v.size() * sizeof(T));
    }
    template <typename T>
    void Value(const T& value) {
        Raw(&value, sizeof value);
    }
    void Raw(const void* data, size_t size) {
        for (size_t i = 0; i < size; i++) hash_ = (hash_ ^ static_cast<const uint8_t*>(data)[i]) * 0x100000001B3ull;
    }

    uint64_t hash_ = 0xCBF29CE484222325ull;
    std::map<const void*, size_t> materials_;
};

TEST(MeshDigest, HillsMeshChunkByChunkAsTheyAlwaysHave) {
    Engine engine;
    engine.resources = Resources(ZUMBRIX_RESOURCES);
    engine.RegisterScene("build", [](Scene&) {});
    engine.LoadSceneNow("build");
    VoxelArray& store = engine.CurrentScene()->CreateObject("World").AddComponent<VoxelArray>();
    RollingHills().Build(store);

    std::vector<std::vector<Vec3i>> chunks;
    std::map<std::tuple<int, int, int>, size_t> index;
    store.ForEachVoxel([&](Vec3i p, Voxel&) {
        Vec3i o = ChunkOrigin(p);
        auto [it, added] = index.emplace(std::tuple(o.x, o.y, o.z), chunks.size());
        if (added) chunks.emplace_back();
        chunks[it->second].push_back(p);
    });

    MeshDigest digest;
    ChunkMeshBuilder builder;
    ChunkMesh mesh;
    for (const auto& positions : chunks) {
        ASSERT_TRUE(builder.Build(store, positions, Vec3(ChunkOrigin(positions[0])), mesh));
        for (size_t i = 0; i < builder.VoxelCount(); i++) AddVoxelSubMeshes(builder, mesh, i, store, true);
        digest.Add(mesh);
    }
    EXPECT_EQ(digest.Value(), 0x764C7FED40221C89ull);
}

// Every edge byte the mesher tells apart: each type at each size, the unused type and size bits,
// and no bevel.
std::vector<uint8_t> EdgeBytes() {
    std::vector<uint8_t> bytes{0, 6, 7, 0x31, 0x0A};
    for (int size = 0; size < 3; size++)
        for (int type = 1; type <= 5; type++) bytes.push_back(uint8_t(type | size << 4));
    return bytes;
}

TEST(MeshDigest, EveryBevelOrientationAndCapMeshesAsItAlwaysHas) {
    const std::vector<uint8_t> edgeBytes = EdgeBytes();
    MeshDigest digest;

    // Lone cubes: each bevel on each edge, and on all twelve, with a face left bare in turn, so
    // that every cap, corner cut and concave strip of each profile is made.
    for (uint8_t byte : edgeBytes)
        for (int bare = -1; bare < Voxel::NUM_FACES; bare++)
            for (int edge = -1; edge < Voxel::NUM_EDGES; edge++) {
                test::MeshWorld world;
                Voxel& v = world.Add({0, 0, 0});
                world.PaintExposed();
                if (bare >= 0) v.faces[bare] = {};
                for (int e = 0; e < Voxel::NUM_EDGES; e++)
                    if (edge < 0 || e == edge) v.edges[e] = VoxelEdge(byte);
                digest.Add(world.Mesh(Vec3(0.5f, -2, 3)));
                ASSERT_TRUE(world.ok);
            }

    // A jumble of neighbours: mixed bevels meeting, two substances, every orientation, overlays
    // and faces of one material in several groups.
    Random random(31);
    test::MeshWorld world;
    for (int x = 0; x < 6; x++)
        for (int y = 0; y < 6; y++)
            for (int z = 0; z < 6; z++)
                if (random.RangeInt(0, 3) != 0) world.Add({x, y, z});
    world.PaintExposed();
    for (Vec3i p : world.Positions()) {
        Voxel& v = world.At(p);
        for (VoxelFace& face : v.faces) {
            if (random.RangeInt(0, 4) == 0)
                face.material = nullptr;
            else if (face.material)
                face.material = test::TestMaterial(random.RangeInt(0, 3));
            if (random.RangeInt(0, 5) == 0) face.overlay = test::TestMaterial(3 + random.RangeInt(0, 2));
            face.orientation = uint8_t(random.RangeInt(0, 8));
        }
        for (VoxelEdge& e : v.edges)
            if (random.RangeInt(0, 3) == 0) e = VoxelEdge(edgeBytes[size_t(random.RangeInt(0, int(edgeBytes.size())))]);
        int substance = random.RangeInt(0, 4);
        if (substance < 2) v.substance = test::TestSubstance(substance);
    }
    digest.Add(world.Mesh());
    EXPECT_TRUE(world.ok);
    EXPECT_EQ(digest.Value(), 0x40E6AF880F050913ull);
}

}  // namespace
}  // namespace zx::testing
