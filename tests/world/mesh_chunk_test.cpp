// A chunk's mesh as the renderer takes it: one sub-mesh per voxel and material, and the map from
// vertices back to faces.
#include <algorithm>

#include <gtest/gtest.h>

#include "mesh_world.h"

namespace zx::test {
namespace {

// Copies one sub-mesh's indices into a vector that can be compared. They count from the start of
// the chunk's vertices, not from the sub-mesh's own.
std::vector<uint32_t> TrianglesOf(const ChunkMesh& mesh, size_t subMesh) {
    auto t = mesh.Triangles(mesh.subMeshes[subMesh]);
    return {t.begin(), t.end()};
}

TEST(ChunkMesh, OneSubMeshPerVoxelAndMaterialInTheOrderOfFirstFaces) {
    MeshWorld world = PaintedCube();
    ChunkMesh mesh = world.Mesh();
    // Six plain faces give 6 * 4 = 24 vertices and 6 * 2 * 3 = 36 indices.
    EXPECT_EQ(mesh.positions.size(), 24u);
    ASSERT_EQ(mesh.subMeshes.size(), 1u);
    EXPECT_EQ(mesh.subMeshes[0].material, TestMaterial(0));
    EXPECT_EQ(mesh.subMeshes[0].indexCount, 36u);

    world.At({0, 0, 0}).faces[3].material = TestMaterial(1);
    mesh = world.Mesh();
    ASSERT_EQ(mesh.subMeshes.size(), 2u);
    EXPECT_EQ(mesh.subMeshes[0].material, TestMaterial(0));
    // Face 3 takes its six indices along to the second group, which leaves 36 - 6 = 30. Material 0
    // stays first because face 0 uses it.
    EXPECT_EQ(mesh.subMeshes[0].indexCount, 30u);
    EXPECT_EQ(mesh.subMeshes[1].material, TestMaterial(1));
    // Face 3's vertices are 12..15.
    EXPECT_EQ(TrianglesOf(mesh, 1), (std::vector<uint32_t>{12, 13, 14, 12, 14, 15}));
}

TEST(ChunkMesh, OverlaysDrawTheSameTrianglesAgain) {
    MeshWorld world = PaintedCube();
    world.At({0, 0, 0}).faces[4].overlay = TestMaterial(2);
    // Set after face 4 on purpose: the order of the triangles must follow the face numbers and not
    // the order of painting.
    world.At({0, 0, 0}).faces[1].overlay = TestMaterial(2);
    ChunkMesh mesh = world.Mesh();
    ASSERT_EQ(mesh.subMeshes.size(), 2u);
    EXPECT_EQ(mesh.subMeshes[1].material, TestMaterial(2));
    std::vector<uint32_t> expected;
    for (size_t i = 0; i < 36; i++)  // faces 1 and 4 of the base group, in face order
        if (i / 6 == 1 || i / 6 == 4) expected.push_back(mesh.indices[i]);
    // Equal indices mean that the overlay reuses the base vertices instead of adding its own.
    EXPECT_EQ(TrianglesOf(mesh, 1), expected);
}

TEST(ChunkMesh, VoxelsSharingAMaterialKeepTheirOwnSubMeshes) {
    MeshWorld world;
    world.Add({0, 0, 0});
    // The gap at x = 1 leaves all six faces of both cubes exposed, so each has 24 vertices and 36
    // indices.
    world.Add({2, 0, 0});
    world.PaintExposed();
    ChunkMesh mesh = world.Mesh();
    ASSERT_EQ(mesh.subMeshes.size(), 2u);
    EXPECT_EQ(mesh.subMeshes[1].firstIndex, 36u);
    EXPECT_GE(*std::min_element(mesh.indices.begin() + 36, mesh.indices.end()), 24u);
}

TEST(ChunkMesh, FaceForVertex) {
    MeshWorld world;
    // A mesh without faces answers NONE for a vertex number it does not have.
    EXPECT_EQ(world.Mesh().FaceForVertex(0), VoxelFaceLoc::NONE);

    world.Add({1, 2, 3}).faces[2].material = TestMaterial(0);
    world.At({1, 2, 3}).faces[5].material = TestMaterial(0);
    world.At({1, 2, 3}).edges[3] = VoxelEdge(0x02);  // between -Y and +Z: both faces grow
    ChunkMesh mesh = world.Mesh();
    ASSERT_EQ(mesh.faceVertexIndices.size(), 2u);
    int second = mesh.faceVertexIndices[1].index;
    // The bevel strip adds to the four inner vertices, so a lookup that divides by four would
    // fail. The checks below try the first and last vertex of both faces.
    EXPECT_GT(second, 4);
    EXPECT_EQ(mesh.FaceForVertex(0), (VoxelFaceLoc{{1, 2, 3}, 2}));
    EXPECT_EQ(mesh.FaceForVertex(second - 1), (VoxelFaceLoc{{1, 2, 3}, 2}));
    EXPECT_EQ(mesh.FaceForVertex(second), (VoxelFaceLoc{{1, 2, 3}, 5}));
    EXPECT_EQ(mesh.FaceForVertex(int(mesh.positions.size()) - 1), (VoxelFaceLoc{{1, 2, 3}, 5}));
}

TEST(ChunkMesh, PositionsWithoutAVoxelAreSkippedAndTheBuilderIsReused) {
    MeshWorld world = PaintedCube();
    ChunkMeshBuilder builder;
    ChunkMesh mesh;
    const Vec3i positions[] = {{5, 5, 5}, {0, 0, 0}};
    ASSERT_TRUE(BuildPaintedChunkMesh(builder, world, positions, Vec3(0), mesh));
    // The missing voxel still takes a place, so a builder index keeps matching the index in
    // positions.
    EXPECT_EQ(builder.VoxelCount(), 2u);
    EXPECT_EQ(builder.VoxelAt(0), nullptr);
    EXPECT_EQ(mesh.positions.size(), 24u);

    // Just the empty position is passed now, so vertices left over from the first build would show
    // up in the mesh.
    ASSERT_TRUE(BuildPaintedChunkMesh(builder, world, std::span(positions, 1), Vec3(0), mesh));
    EXPECT_TRUE(mesh.positions.empty());
    EXPECT_TRUE(mesh.subMeshes.empty());
    EXPECT_TRUE(mesh.faceVertexIndices.empty());
}

}  // namespace
}  // namespace zx::test
