// The cell model: paint and bevel records, the face and edge numbering, and the cube topology.
#include <algorithm>
#include <set>
#include <unordered_set>

#include <gtest/gtest.h>

#include "mesh_world.h"
#include "world/voxels/Voxel.h"

namespace zx::test {
namespace {

using Type = VoxelEdge::BevelType;
using Size = VoxelEdge::BevelSize;

// The rotation wraps into 0 to 3 and takes the low two bits, and the mirror adds 4. So -1 becomes
// 3, 5 becomes 1, and 7 with the mirror becomes 3 + 4 = 7. Reading 6 back gives rotation 2,
// mirrored.
TEST(VoxelFace, OrientationPacksRotationAndMirror) {
    EXPECT_EQ(VoxelFace::Orientation(-1, false), 3);
    EXPECT_EQ(VoxelFace::Orientation(5, false), 1);
    EXPECT_EQ(VoxelFace::Orientation(4, true), 4);
    EXPECT_EQ(VoxelFace::Orientation(7, true), 7);
    EXPECT_EQ(VoxelFace::GetOrientationRotation(6), 2);
    EXPECT_TRUE(VoxelFace::GetOrientationMirror(6));
    EXPECT_FALSE(VoxelFace::GetOrientationMirror(3));
}

TEST(VoxelFace, IsPaintedByAMaterialOrAnOverlayAndComparedByIdentity) {
    VoxelFace face;
    EXPECT_TRUE(face.IsEmpty());
    // An orientation alone paints nothing, so the face still counts as empty.
    face.orientation = 5;
    EXPECT_TRUE(face.IsEmpty());
    face.overlay = TestMaterial(1);
    EXPECT_FALSE(face.IsEmpty());

    VoxelFace same = face, other = face;
    other.overlay = TestMaterial(2);
    EXPECT_EQ(face, same);
    EXPECT_EQ(face.Hash(), same.Hash());
    EXPECT_NE(face, other);
    // 5 is rotation 1 with the mirror and 1 is the same rotation without it, so the mirror bit
    // alone is enough to make two faces unequal.
    same.orientation = 1;
    EXPECT_NE(face, same);
}

TEST(VoxelFace, AMaterialLivesWhileAnyFaceHoldsIt) {
    auto made = [] { return std::make_shared<render::Material>("Standard"); };
    MaterialRef m = made();
    std::weak_ptr<render::Material> weak = m;
    VoxelFace kept;
    {
        VoxelFace face;
        face.material = m;
        face.overlay = m;
        // From here the faces are the only owners; with this reference still held, the checks on
        // the weak pointer would prove nothing about them.
        m.reset();
        VoxelFace copy = face, moved = std::move(copy);
        face = VoxelFace{};
        // The material has now been through a copy, a move and two assignments. The other faces
        // die at the end of the scope, which leaves `kept` as the last holder, in both its
        // material and its overlay.
        kept = moved;
    }
    EXPECT_EQ(kept.material.Shared(), weak.lock());
    // The two slots count separately: dropping the overlay leaves the material slot holding the
    // object, and emptying the whole face then frees it.
    kept.overlay = nullptr;
    EXPECT_FALSE(weak.expired());
    kept = VoxelFace{};
    EXPECT_TRUE(weak.expired());

    // Materials made after one has gone, perhaps where it was, are each their own to the faces.
    MaterialRef b = made(), c = made();
    VoxelFace second, third;
    second.material = b, third.material = c;
    EXPECT_NE(second, third);
    EXPECT_EQ(second.material, b);
    EXPECT_EQ(third.material.get(), c.get());
}

// The type sits in bits 0 to 2 and the size in bits 4 to 6; bits 3 and 7 belong to neither and
// must survive both setters. 0x9F is 1001 1111, and writing type 2 into its low three bits gives
// 1001 1010, or 0x9A. 0xFF with size 2 becomes 1010 1111, or 0xAF.
TEST(VoxelEdge, SettersKeepTheOtherBits) {
    VoxelEdge edge(0x9F);
    edge.SetBevelType(Type::CURVE);
    EXPECT_EQ(edge.bevel, 0x9A);
    edge = VoxelEdge(0xFF);
    edge.SetBevelSize(Size::FULL);
    EXPECT_EQ(edge.bevel, 0xAF);
    EXPECT_EQ(VoxelEdge(Type::STAIR_4, Size::HALF).bevel, 0x15);
}

TEST(VoxelEdge, SizesAndProfilesOfEveryByteValue) {
    // Size codes 0, 1 and 2 mean a quarter, a half and a whole; codes from 3 up, here 3 and 7,
    // measure 0. Bit 7 is masked off, so 0xA3 reads as size 2.
    EXPECT_EQ(VoxelEdge(0x05).BevelSizeFloat(), 0.25f);
    EXPECT_EQ(VoxelEdge(0x11).BevelSizeFloat(), 0.5f);
    EXPECT_EQ(VoxelEdge(0xA3).BevelSizeFloat(), 1.0f);
    EXPECT_EQ(VoxelEdge(0x31).BevelSizeFloat(), 0);
    EXPECT_EQ(VoxelEdge(0x70).BevelSizeFloat(), 0);

    // Points per type; types 6 and 7 have no profile and so no bevel.
    const size_t points[8] = {0, 2, 4, 2, 3, 5, 0, 0};
    for (int type = 0; type < 8; type++) {
        VoxelEdge edge(uint8_t(0x18 | type));  // bit 3 set: it must not matter
        SCOPED_TRACE(type);
        EXPECT_EQ(edge.BevelTypeArray().size(), points[type]);
        EXPECT_EQ(edge.HasBevel(), points[type] != 0);
        // Types without a profile must stop here: an empty array has no front or back, and its
        // size less one would wrap round.
        if (!edge.HasBevel()) continue;
        auto shape = edge.BevelTypeArray();
        // Each segment between neighbouring points has two normals, one for each end. The four
        // points of type 2 make three segments and so six normals, which is why index 5 below is
        // the last one.
        EXPECT_EQ(edge.BevelTypeNormalArray().size(), 2 * (shape.size() - 1));
        EXPECT_EQ(shape.front(), Vec2(1, 0));
        // A square profile runs all the way to the corner, while the others stop on the diagonal,
        // where x equals y.
        if (edge.GetBevelType() == Type::SQUARE) {
            EXPECT_EQ(shape.back(), Vec2(0, 0));
        } else {
            EXPECT_EQ(shape.back().x, shape.back().y);
        }
    }
    // The curve follows the unit circle: its second point lies at 15 degrees, and its last normal
    // points along the diagonal at 45.
    EXPECT_EQ(VoxelEdge(0x02).BevelTypeArray()[1], Vec2(0.96592f, 0.25881f));
    EXPECT_EQ(VoxelEdge(0x02).BevelTypeNormalArray()[5], Vec2(0.7071f, 0.7071f));
}

TEST(VoxelEdge, BevelsMatch) {
    struct Case {
        uint8_t a, b;
        bool match;
    } cases[] = {
        {0x20, 0x00, true},   // no type, any size
        {0x06, 0x17, true},   // types without a profile are no bevel
        {0x11, 0x21, false},  // same type, other size
        {0x11, 0x19, true},   // bit 3 is not compared
        {0x91, 0x11, true},   // nor bit 7
        {0x12, 0x11, false},  // other type
        {0x01, 0x06, false},  // a bevel and none
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VoxelEdge::BevelsMatch(VoxelEdge(c.a), VoxelEdge(c.b)), c.match) << int(c.a) << " " << int(c.b);
        // The match must not depend on which edge comes first, so every pair is also tried the
        // other way round.
        EXPECT_EQ(VoxelEdge::BevelsMatch(VoxelEdge(c.b), VoxelEdge(c.a)), c.match);
    }
}

TEST(Voxel, IsEmptyWithoutPaintOrSubstanceWhateverItsBevels) {
    Voxel voxel;
    EXPECT_TRUE(voxel.IsEmpty());
    voxel.edges.fill(VoxelEdge(0x12));
    EXPECT_TRUE(voxel.IsEmpty());
    voxel.substance = TestSubstance(0);
    EXPECT_FALSE(voxel.IsEmpty());
    // The substance goes before the overlay comes, so that the next check rests on the overlay
    // alone.
    voxel.substance.reset();
    voxel.faces[4].overlay = TestMaterial(1);
    EXPECT_FALSE(voxel.IsEmpty());

    voxel.ClearFaces();
    EXPECT_TRUE(voxel.IsEmpty());
    EXPECT_EQ(voxel.faces[4], VoxelFace{});
    // Clearing the faces resets the bevels too: this edge held 0x12 until then.
    EXPECT_EQ(voxel.edges[7].bevel, 0);
}

// An edge is empty only when both its faces are bare, and convex only when both are painted. With
// one of the two painted it is neither.
TEST(Voxel, EdgesWithOnePaintedFaceAreNeitherEmptyNorConvex) {
    Voxel voxel;
    voxel.faces[3].material = TestMaterial(0);  // +Y; edge 2 lies between +Y and +Z
    EXPECT_FALSE(voxel.EdgeIsEmpty(2));
    EXPECT_FALSE(voxel.EdgeIsConvex(2));
    EXPECT_TRUE(voxel.EdgeIsEmpty(0));
    voxel.faces[5].material = TestMaterial(0);
    EXPECT_TRUE(voxel.EdgeIsConvex(2));
}

TEST(Voxel, FaceDirections) {
    for (int f = 0; f < 6; f++) {
        Vec3i d = Voxel::IntDirectionForFaceI(f);
        // Faces come in pairs along each axis, the negative side first: f / 2 is the axis and an
        // odd f points the positive way. Face 3 is axis 1, positive, so +Y.
        EXPECT_EQ(d[f / 2], f % 2 ? 1 : -1);
        EXPECT_EQ(glm::dot(Vec3(d), Vec3(d)), 1);
        EXPECT_EQ(Voxel::OppositeDirectionForFaceI(f), -Voxel::DirectionForFaceI(f));
        EXPECT_EQ(Voxel::FaceIForDirection(Vec3(d)), f);
    }
    // Indices outside 0 to 5 give a zero vector. In the other direction, a tiny stray component is
    // tolerated, but a slanted vector belongs to no face and gives -1.
    EXPECT_EQ(Voxel::DirectionForFaceI(6), Vec3(0));
    EXPECT_EQ(Voxel::IntDirectionForFaceI(-1), Vec3i(0));
    EXPECT_EQ(Voxel::FaceIForDirection({0, 0.000001f, 1}), 5);
    EXPECT_EQ(Voxel::FaceIForDirection({0.7f, 0.7f, 0}), -1);
    // A side face lies on another axis than the face it is asked for: 0 on X gives 2 on Y, and 3
    // on Y gives 0 on X.
    EXPECT_EQ(Voxel::SideFaceI(0, 0), 2);
    EXPECT_EQ(Voxel::SideFaceI(3, 2), 0);
    EXPECT_EQ(Voxel::SideFaceI(5, 3), 3);
}

// Edges 0 to 3 run along X, 4 to 7 along Y and 8 to 11 along Z. Connected edges share a corner:
// edge 0 meets 4 and 8 at its low end and 7 and 9 at its high end. The unconnected ones start with
// the three parallel edges. The order within each pair and list is compared as well.
TEST(Voxel, EdgeTopologyTables) {
    const std::pair<int, int> faces[12] = {{2, 4}, {3, 4}, {3, 5}, {2, 5}, {4, 0}, {5, 0},
                                           {5, 1}, {4, 1}, {0, 2}, {1, 2}, {1, 3}, {0, 3}};
    const std::array<int, 4> connected[12] = {{4, 7, 8, 9},  {4, 7, 10, 11}, {5, 6, 10, 11}, {5, 6, 8, 9},
                                              {8, 11, 0, 1}, {8, 11, 2, 3},  {9, 10, 2, 3},  {9, 10, 0, 1},
                                              {0, 3, 4, 5},  {0, 3, 6, 7},   {1, 2, 6, 7},   {1, 2, 4, 5}};
    const std::array<int, 7> unconnected[12] = {
        {1, 2, 3, 5, 6, 10, 11}, {2, 3, 0, 5, 6, 8, 9},   {3, 0, 1, 4, 7, 8, 9},  {0, 1, 2, 4, 7, 10, 11},
        {5, 6, 7, 9, 10, 2, 3},  {6, 7, 4, 9, 10, 0, 1},  {7, 4, 5, 8, 11, 0, 1}, {4, 5, 6, 8, 11, 2, 3},
        {9, 10, 11, 1, 2, 6, 7}, {10, 11, 8, 1, 2, 4, 5}, {11, 8, 9, 0, 3, 4, 5}, {8, 9, 10, 0, 3, 6, 7}};
    for (int e = 0; e < 12; e++) {
        SCOPED_TRACE(e);
        EXPECT_EQ(Voxel::EdgeFaces(e), faces[e]);
        EXPECT_EQ(Voxel::ConnectedEdges(e), connected[e]);
        EXPECT_EQ(Voxel::UnconnectedEdges(e), unconnected[e]);
        std::set<int> all{e};
        for (int c : Voxel::ConnectedEdges(e)) all.insert(c);
        for (int u : Voxel::UnconnectedEdges(e)) all.insert(u);
        // One edge, its four connected and its seven unconnected ones add up to twelve, so a full
        // set also proves that no edge is listed twice.
        EXPECT_EQ(all.size(), 12u);
    }
}

TEST(Voxel, FaceSurroundingEdgesAndTheirTextureSides) {
    const std::array<int, 4> edges[6] = {{4, 11, 5, 8},  {7, 10, 6, 9}, {8, 3, 9, 0},
                                         {11, 2, 10, 1}, {0, 7, 1, 4},  {3, 6, 2, 5}};
    const int sides[6][4] = {{1, 2, 3, 0}, {3, 2, 1, 0}, {1, 2, 3, 0}, {3, 2, 1, 0}, {0, 1, 2, 3}, {0, 3, 2, 1}};
    Voxel voxel;
    for (int f = 0; f < 6; f++) {
        EXPECT_EQ(Voxel::FaceSurroundingEdges(f), edges[f]);
        for (int n = 0; n < 4; n++) {
            // Each surrounding edge lies on the face.
            auto [a, b] = Voxel::EdgeFaces(edges[f][n]);
            EXPECT_TRUE(a == f || b == f);
            // The table holds for faces with their default orientation. Opposite faces count their
            // sides in opposite senses, as 1, 2, 3, 0 on face 0 and 3, 2, 1, 0 on face 1.
            EXPECT_EQ(voxel.FaceTransformedEdgeNum(f, n), sides[f][n]) << f << " " << n;
        }
    }
    // The face's own orientation enters the result: side 1 becomes 2 under one rotation step, and
    // 0 under the mirror alone.
    voxel.faces[0].orientation = 1;
    EXPECT_EQ(voxel.FaceTransformedEdgeNum(0, 0), 2);
    voxel.faces[0].orientation = 4;
    EXPECT_EQ(voxel.FaceTransformedEdgeNum(0, 0), 0);
}

// A cell reaches from its position to one unit further on each axis. A face box is flat along its
// normal, and an edge box has length only along its own axis. An index past the end shrinks to a
// point at the cell's centre. All the values are multiples of a half, which floats hold exactly,
// so they can be compared for equality.
TEST(Voxel, BoundsOfCellFaceAndEdge) {
    auto expectBox = [](Bounds b, Vec3 center, Vec3 size) {
        EXPECT_EQ(b.Center(), center);
        EXPECT_EQ(b.Size(), size);
    };
    expectBox(Voxel::Bounds({1, 2, 3}), {1.5f, 2.5f, 3.5f}, Vec3(1));
    expectBox(Voxel::FaceBounds({{1, 2, 3}, 0}), {1, 2.5f, 3.5f}, {0, 1, 1});
    expectBox(Voxel::FaceBounds({{1, 2, 3}, 3}), {1.5f, 3, 3.5f}, {1, 0, 1});
    expectBox(Voxel::FaceBounds({{1, 2, 3}, 5}), {1.5f, 2.5f, 4}, {1, 1, 0});
    expectBox(Voxel::FaceBounds({{1, 2, 3}, 6}), {1.5f, 2.5f, 3.5f}, Vec3(0));
    expectBox(Voxel::EdgeBounds({{0, 0, 0}, 0}), {0.5f, 0, 0}, {1, 0, 0});
    // Edge 6 lies between faces 5 and 1, so z and x are both 1 and it runs along Y.
    expectBox(Voxel::EdgeBounds({{0, 0, 0}, 6}), {1, 0.5f, 1}, {0, 1, 0});
    expectBox(Voxel::EdgeBounds({{0, 0, 0}, 11}), {0, 1, 0.5f}, {0, 0, 1});
    expectBox(Voxel::EdgeBounds({{0, 0, 0}, 12}), Vec3(0.5f), Vec3(0));
}

TEST(VoxelLocations, NoneAndHashing) {
    EXPECT_EQ(VoxelFaceLoc::NONE, (VoxelFaceLoc{{9999, 9999, 9999}, 0}));
    // The index is part of the identity: the same far cell with another face is not NONE.
    EXPECT_NE(VoxelFaceLoc::NONE, (VoxelFaceLoc{{9999, 9999, 9999}, 1}));
    EXPECT_EQ(VoxelEdgeLoc::NONE, (VoxelEdgeLoc{{9999, 9999, 9999}, 0}));

    std::unordered_set<VoxelEdgeLoc> edges;
    for (int e = 0; e < 12; e++) edges.insert({{1, -2, 3}, e});
    // Edge 4 is in the set already, so this insert must leave the count at twelve.
    edges.insert({{1, -2, 3}, 4});
    EXPECT_EQ(edges.size(), 12u);
    EXPECT_TRUE(edges.contains({{1, -2, 3}, 11}));
    EXPECT_FALSE(edges.contains({{1, 2, 3}, 11}));
}

}  // namespace
}  // namespace zx::test
