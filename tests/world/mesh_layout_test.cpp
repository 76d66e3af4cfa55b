// The topology of one face: how its vertices are numbered, which triangles join them, and when a
// bevel gets a cap where it ends.
#include <vector>

#include <gtest/gtest.h>

#include "mesh_world.h"
#include "world/mesh/FaceLayout.h"
#include "world/mesh/FaceTriangles.h"

namespace zx::test {
namespace {

using Triangles = std::vector<std::array<uint32_t, 3>>;

// Sizes the buffer by the counting function and fills it with the generating one, so a
// disagreement between the two shows up here. Triples keep their order and winding, and
// comparisons therefore check which way a triangle faces too.
Triangles FaceTriangles(const Voxel& voxel, int faceNum, const FaceLayout& layout) {
    std::vector<uint32_t> indices(FaceTriangleIndexCount(voxel, faceNum, layout));
    EXPECT_TRUE(GenerateFaceTriangles(voxel, faceNum, layout, indices));
    Triangles triangles;
    // Written as i + 2 < size because size() - 2 would wrap around for an empty list.
    for (size_t i = 0; i + 2 < indices.size(); i += 3)
        triangles.push_back({indices[i], indices[i + 1], indices[i + 2]});
    return triangles;
}

// A cube with every face painted and edge 2 (+Y, +Z) curved.
MeshWorld CurvedEdgeCube(uint8_t bevel) {
    MeshWorld world = PaintedCube();
    world.At({0, 0, 0}).edges[2] = VoxelEdge(bevel);
    return world;
}

TEST(FaceLayout, EdgesAndFacesAtEachCorner) {
    // Per face and corner: edges A, B, C, then the other faces at B and at C.
    const int table[6][4][5] = {
        {{0, 4, 8, 4, 2}, {1, 4, 11, 4, 3}, {2, 5, 11, 5, 3}, {3, 5, 8, 5, 2}},
        {{0, 7, 9, 4, 2}, {1, 7, 10, 4, 3}, {2, 6, 10, 5, 3}, {3, 6, 9, 5, 2}},
        {{4, 8, 0, 0, 4}, {5, 8, 3, 0, 5}, {6, 9, 3, 1, 5}, {7, 9, 0, 1, 4}},
        {{4, 11, 1, 0, 4}, {5, 11, 2, 0, 5}, {6, 10, 2, 1, 5}, {7, 10, 1, 1, 4}},
        {{8, 0, 4, 2, 0}, {9, 0, 7, 2, 1}, {10, 1, 7, 3, 1}, {11, 1, 4, 3, 0}},
        {{8, 3, 5, 2, 0}, {9, 3, 6, 2, 1}, {10, 2, 6, 3, 1}, {11, 2, 5, 3, 0}},
    };
    // Take face 3, corner 1, whose row is 5, 11, 2, 0, 5. Edge A (5) stands perpendicular to the
    // face, while B (11) and C (2) lie on it; across B is face 0 and across C face 5.
    for (int f = 0; f < 6; f++)
        for (int k = 0; k < 4; k++) {
            CornerEdges e = VertexEdges(f, k);
            const int* row = table[f][k];
            EXPECT_EQ((std::array{e.a, e.b, e.c, EdgeBOtherFace(f, k), EdgeCOtherFace(f, k)}),
                      (std::array{row[0], row[1], row[2], row[3], row[4]}))
                << "face " << f << " corner " << k;
        }
}

TEST(FaceLayout, PlainAndUnpaintedFaces) {
    MeshWorld world = PaintedCube();
    Voxel& voxel = world.At({0, 0, 0});
    // Numbering starts at the given 10, as it does when a face follows others in the same mesh.
    FaceLayout layout = GetFaceVertices(world, {0, 0, 0}, voxel, 2, 10);
    EXPECT_EQ(FaceVertexCount(layout), 4);
    for (int k = 0; k < 4; k++) EXPECT_EQ(layout[k].innerQuad_i, 10 + k);
    // Face 2 joins its corners in the opposite order to face 3: both number their corners alike
    // but look in opposite directions.
    EXPECT_EQ(FaceTriangles(voxel, 2, layout), (Triangles{{10, 12, 11}, {10, 13, 12}}));

    // Bevels on all edges would add vertices to a painted face; an unpainted one must get none in
    // spite of them.
    voxel.edges.fill(VoxelEdge(0x12));
    voxel.faces[2] = {};
    layout = GetFaceVertices(world, {0, 0, 0}, voxel, 2, 10);
    EXPECT_EQ(FaceVertexCount(layout), 0);
    // An index of -1 marks a vertex that does not exist.
    EXPECT_EQ(layout[0].innerQuad_i, -1);
    EXPECT_EQ(FaceTriangleIndexCount(voxel, 2, layout), 0u);
}

TEST(FaceLayout, BevelStripAlongAFaceEdge) {
    MeshWorld world = CurvedEdgeCube(0x02);
    const Voxel& voxel = world.At({0, 0, 0});
    FaceLayout layout = GetFaceVertices(world, {0, 0, 0}, voxel, 3, 0);
    // Numbers run corner by corner: 0 for corner 0, then 1 and the strip 2 to 7 for corner 1, 8
    // and the strip 9 to 14 for corner 2, and 15 for corner 3.
    EXPECT_EQ(layout[1].innerQuad_i, 1);
    EXPECT_EQ(layout[1].hEdgeC.bevel_i, 2);
    EXPECT_EQ(layout[1].hEdgeC.bevel_count, 6);
    EXPECT_EQ(layout[1].hEdgeC.cap_i, -1);
    EXPECT_EQ(layout[2].innerQuad_i, 8);
    EXPECT_EQ(layout[2].hEdgeC.bevel_i, 9);
    EXPECT_EQ(layout[3].innerQuad_i, 15);
    EXPECT_EQ(FaceVertexCount(layout), 16);
    // After the inner quad, each pair of triangles joins two strip vertices at corner 1 to two at
    // corner 2, as 2, 3, 10 and 9. The next quad starts at 4, not 3, because quads do not share
    // vertices.
    EXPECT_EQ(
        FaceTriangles(voxel, 3, layout),
        (Triangles{{0, 1, 8}, {0, 8, 15}, {2, 3, 10}, {2, 10, 9}, {4, 5, 12}, {4, 12, 11}, {6, 7, 14}, {6, 14, 13}}));
}

TEST(FaceLayout, StripLengthFollowsTheProfile) {
    struct Case {
        uint8_t bevel;
        int stripVertices;
        size_t quads;
    } cases[] = {{0x03, 2, 1}, {0x01, 2, 1}, {0x02, 6, 3}, {0x04, 4, 2}, {0x05, 8, 4}};
    for (const Case& c : cases) {
        MeshWorld world = CurvedEdgeCube(c.bevel);
        const Voxel& voxel = world.At({0, 0, 0});
        FaceLayout layout = GetFaceVertices(world, {0, 0, 0}, voxel, 3, 0);
        EXPECT_EQ(layout[1].hEdgeC.bevel_count, c.stripVertices);
        EXPECT_EQ(layout[2].hEdgeC.bevel_count, c.stripVertices);
        // Two triangles for the inner quad and two for each quad of the strip; a strip has two
        // vertices per quad at either end.
        EXPECT_EQ(FaceTriangles(voxel, 3, layout).size(), 2 + 2 * c.quads) << int(c.bevel);
    }
}

TEST(FaceLayout, CornerCutByAPerpendicularBevel) {
    MeshWorld world = CurvedEdgeCube(0x12);
    const Voxel& voxel = world.At({0, 0, 0});
    // Edge 2 is perpendicular to face 1 and ends at its corner 2, so the bevel takes a piece out
    // of that corner instead of running along the face.
    FaceLayout layout = GetFaceVertices(world, {0, 0, 0}, voxel, 1, 0);
    EXPECT_EQ(layout[2].innerQuad_i, 2);
    EXPECT_EQ(layout[2].bevelProfile_i, 3);
    EXPECT_EQ(layout[2].bevelProfile_count, 5);
    EXPECT_EQ(layout[2].hEdgeB.tab_i, 8);
    EXPECT_EQ(layout[2].hEdgeC.tab_i, 9);
    // The tabs of the neighbouring corners are numbered together with corner 2, before corner 3
    // gets its inner vertex. A corner's vertices are therefore not one unbroken run: corner 1 owns
    // 1 and 11, corner 3 owns 10 and 12.
    EXPECT_EQ(layout[3].hEdgeB.tab_i, 10);
    EXPECT_EQ(layout[1].hEdgeC.tab_i, 11);
    EXPECT_EQ(layout[3].innerQuad_i, 12);
    EXPECT_EQ((std::array{layout[0].count, layout[1].count, layout[2].count, layout[3].count}),
              (std::array{1, 2, 8, 2}));
    // The inner quad comes first, then the quad 1, 11, 9, 2 beside the cut. A fan around vertex 2
    // follows the profile from tab 9 through 3 to 7 and on to tab 8, and the quad 2, 8, 10, 12
    // closes the other side.
    Triangles expected{{0, 1, 2}, {0, 2, 12}, {1, 11, 9}, {1, 9, 2}, {2, 9, 3},  {2, 7, 8},
                       {2, 3, 4}, {2, 4, 5},  {2, 5, 6},  {2, 6, 7}, {2, 8, 10}, {2, 10, 12}};
    EXPECT_EQ(FaceTriangles(voxel, 1, layout), expected);

    // A full-size bevel reaches across the whole face: the inner quad goes, its vertices stay.
    world.At({0, 0, 0}).edges[2] = VoxelEdge(0x22);
    layout = GetFaceVertices(world, {0, 0, 0}, voxel, 1, 0);
    EXPECT_EQ(FaceVertexCount(layout), 13);
    // The first two triangles are the inner quad; the rest keep their numbers because no vertex
    // was dropped.
    expected.erase(expected.begin(), expected.begin() + 2);
    EXPECT_EQ(FaceTriangles(voxel, 1, layout), expected);
}

TEST(FaceLayout, CapWhereABevelEndsAtAnUnpaintedFace) {
    MeshWorld world = CurvedEdgeCube(0x02);
    Voxel& voxel = world.At({0, 0, 0});
    voxel.faces[0] = {};
    FaceLayout layout = GetFaceVertices(world, {0, 0, 0}, voxel, 3, 0);
    // The cap follows the strip of its own corner, 2 to 7, and takes 8 to 12: one corner vertex
    // and four profile points. Everything numbered later moves up by five, so corner 2 starts at
    // 13 instead of 8.
    EXPECT_EQ(layout[1].hEdgeC.cap_i, 8);
    EXPECT_EQ(layout[1].hEdgeC.cap_count, 5);
    EXPECT_FALSE(layout[1].hEdgeC.reverseCap);
    EXPECT_EQ(layout[2].innerQuad_i, 13);
    // At x = 1 the bevel ends against face 1, which is painted, so no cap is needed there.
    EXPECT_EQ(layout[2].hEdgeC.cap_i, -1);
    EXPECT_EQ(layout[3].innerQuad_i, 20);
    EXPECT_EQ(FaceVertexCount(layout), 21);
    // The last three triangles are the cap, a fan around its corner vertex 8.
    EXPECT_EQ(FaceTriangles(voxel, 3, layout), (Triangles{{0, 1, 13},
                                                          {0, 13, 20},
                                                          {2, 3, 15},
                                                          {2, 15, 14},
                                                          {4, 5, 17},
                                                          {4, 17, 16},
                                                          {6, 7, 19},
                                                          {6, 19, 18},
                                                          {8, 10, 9},
                                                          {8, 11, 10},
                                                          {8, 12, 11}}));
}

// Edge 2 of the voxel at the origin ends on face 1 (+X); the neighbour beyond is at (1, 0, 0).
TEST(BevelCap, DependsOnTheCapFaceAndTheNeighboursSameEdge) {
    const VoxelEdge curve(0x12), flat(0x11);
    // One situation at the end of edge 2. In the last column {} means that no reverse bevel is
    // reported, while VoxelEdge{} means that a plain edge is reported; the two must not be mixed
    // up. The first applies whenever no cap is made, the second to a step down to a plain
    // neighbour.
    struct Case {
        const char* name;
        bool capPainted;
        bool concave;   // face 5 of this voxel unpainted
        int neighbour;  // 0 none, 1 same substance, 2 another substance
        bool neighbourConvex;
        VoxelEdge neighbourEdge;
        bool cap;
        std::optional<VoxelEdge> reverse;
    } cases[] = {
        {"open end", false, false, 0, false, {}, true, {}},
        {"end against a painted face", true, false, 0, false, {}, false, {}},
        {"runs on into the same bevel", false, false, 1, true, curve, false, {}},
        {"steps to another bevel", false, false, 1, true, flat, true, flat},
        {"steps down to a plain neighbour", false, false, 1, true, {}, true, VoxelEdge{}},
        {"neighbour's edge not convex", false, false, 1, false, curve, true, {}},
        {"neighbour of another substance", false, false, 2, true, curve, true, {}},
        {"concave, open end", false, true, 0, false, {}, false, {}},
        {"concave against a painted face", true, true, 0, false, {}, true, {}},
        {"concave into the same concave bevel", false, true, 1, false, curve, false, {}},
        {"concave into another concave bevel", false, true, 1, false, flat, true, {}},
        {"concave next to a plain neighbour", false, true, 1, false, {}, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Voxel voxel;
        voxel.faces[3].material = TestMaterial(0);
        // The edge is convex when both of its faces, 3 and 5, are painted. With one of them
        // missing it is concave, and the rule for the cap face turns round: a painted one calls
        // for a cap and an open one does not.
        if (!c.concave) voxel.faces[5].material = TestMaterial(0);
        if (c.capPainted) voxel.faces[1].material = TestMaterial(0);
        voxel.edges[2] = curve;
        Voxel other;
        other.faces[3].material = TestMaterial(0);
        if (c.neighbourConvex) other.faces[5].material = TestMaterial(0);
        other.edges[2] = c.neighbourEdge;
        if (c.neighbour == 2) other.substance = TestSubstance(1);
        // Declared inside the loop so that no case starts with the result of the one before.
        std::optional<VoxelEdge> reverse;
        EXPECT_EQ(BevelCap(voxel, c.neighbour ? &other : nullptr, 2, 1, reverse), c.cap);
        EXPECT_EQ(reverse, c.reverse);
    }
}

TEST(BevelCap, AnotherBevelOnTheCapFaceAlwaysCaps) {
    // Edge 6 (+Z, +X) lies on the cap face; a different bevel there wins over a matching neighbour.
    Voxel voxel, other;
    for (int f : {1, 3, 5}) voxel.faces[f].material = other.faces[f].material = TestMaterial(0);
    // Equal bevels on both voxels would run on without a cap, so a cap below can only come from
    // edge 6.
    voxel.edges[2] = other.edges[2] = VoxelEdge(0x12);
    voxel.edges[6] = VoxelEdge(0x14);
    std::optional<VoxelEdge> reverse;
    EXPECT_TRUE(BevelCap(voxel, &other, 2, 1, reverse));
    EXPECT_EQ(reverse, VoxelEdge(0x14));

    // The same bevel there is no step at all.
    voxel.edges[6] = VoxelEdge(0x12);
    // reverse still holds 0x14 from the call above, so the check after this one also shows that
    // the function clears it.
    EXPECT_FALSE(BevelCap(voxel, &other, 2, 1, reverse));
    EXPECT_FALSE(reverse);
}

TEST(FaceLayout, ReverseCapAddsAVertexAndATriangle) {
    MeshWorld world;
    world.Add({0, 0, 0}).edges[2] = VoxelEdge(0x12);
    world.Add({1, 0, 0}).edges[2] = VoxelEdge(0x11);
    // The faces where the two cubes touch are not exposed and stay unpainted, so the first bevel
    // ends at an open face with a different bevel beyond it.
    world.PaintExposed();
    const Voxel& voxel = world.At({0, 0, 0});
    FaceLayout layout = GetFaceVertices(world, {0, 0, 0}, voxel, 3, 0);
    const FaceHalfEdgeVertices& end = layout[2].hEdgeC;  // corner 2 of +Y is at x = 1
    EXPECT_EQ(end.reverseCap, VoxelEdge(0x11));
    // One corner vertex, four profile points and one more for the neighbour's bevel.
    EXPECT_EQ(end.cap_count, 6);
    // Four inner vertices, a strip of six at both ends and one cap of six; the end at x = 0 lies
    // against a painted face and has no cap.
    EXPECT_EQ(FaceVertexCount(layout), 4 + 6 + 6 + 6);
    // Two triangles for the inner quad, six for the three strip quads, and four for the cap where
    // a plain one has three.
    EXPECT_EQ(FaceTriangles(voxel, 3, layout).size(), 2u + 6 + 4);
}

}  // namespace
}  // namespace zx::test
