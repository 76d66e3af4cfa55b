/*
 * Tests how moving a selection reshapes the voxel world. Each test builds a small scene, selects
 * faces or an object, makes a move with Adjust or PushObject, and then reads back paint, cells and
 * selection. The direction of the move relative to the selected face decides the outcome: outward
 * adds cells, inward removes them, and sideways copies paint. The selection travels with the moved
 * faces, so a later move would go on from where this one ended.
 */
#include <gtest/gtest.h>

#include "editor_world.h"

namespace zx::test {
namespace {

using Element = VoxelArrayEditor::VoxelElement;

TEST(Adjust, FloorFacePulledTwiceGivesAColumnOfTwo) {
    EditorScene s;
    s.Floor({-1, 0, -1}, {1, 0, 1});
    VoxelArrayEditor& e = s.editor();
    e.TouchDown({0, 0, 0}, kUp, Element::FACES);
    e.TouchUp();
    // Building the floor may already have set this flag; clearing it makes the later check speak
    // for Adjust alone.
    e.unsavedChanges = false;

    e.Adjust({0, 1, 0}, 2, e.AllowedAdjustScale());

    // The column now covers the old floor face, so that face is gone. The two new cells are
    // joined: the lower has no top, neither has a bottom, and only the cell at y = 2 is closed
    // above.
    EXPECT_FALSE(s.Painted({0, 0, 0}, kUp));
    for (int y : {1, 2}) {
        for (int f : {kWest, kEast, kSouth, kNorth}) EXPECT_TRUE(s.Painted({0, y, 0}, f)) << y << " " << f;
        EXPECT_FALSE(s.Painted({0, y, 0}, kDown));
    }
    EXPECT_FALSE(s.Painted({0, 1, 0}, kUp));
    EXPECT_TRUE(s.Painted({0, 2, 0}, kUp));
    EXPECT_EQ(e.VoxelAt({0, 3, 0}, false), nullptr);
    EXPECT_EQ(s.SelectedFaces(), (std::vector<VoxelFaceLoc>{{{0, 2, 0}, kUp}}));
    EXPECT_TRUE(e.unsavedChanges);
    EXPECT_EQ(e.selectMode, VoxelArrayEditor::SelectMode::ADJUSTED);
}

TEST(Adjust, PushingThroughAWallLeavesALinedHole) {
    EditorScene s;
    s.Box({-1, 0, 0}, {1, 2, 0});
    VoxelArrayEditor& e = s.editor();
    MaterialRef hole = TestMaterial(2);
    // The centre of a wall three by three cells wide and one cell thick. Its south face looks
    // towards negative z, so a step of +z pushes it inward and clears the cell in one go.
    e.SelectFace({0, 1, 0}, kSouth);
    e.PaintSelectedFaces({hole, nullptr, 0});

    e.Adjust({0, 0, 1}, 1, 1);

    // The four cells around the gap now show a side to it, and those sides take the paint of the
    // pushed face.
    EXPECT_EQ(e.VoxelAt({0, 1, 0}, false), nullptr);
    EXPECT_EQ(e.FaceAt({{1, 1, 0}, kWest}).material, hole);
    EXPECT_EQ(e.FaceAt({{-1, 1, 0}, kEast}).material, hole);
    EXPECT_EQ(e.FaceAt({{0, 0, 0}, kUp}).material, hole);
    EXPECT_EQ(e.FaceAt({{0, 2, 0}, kDown}).material, hole);
    EXPECT_FALSE(e.SomethingIsSelected()) << "the face broke through and left the selection";
}

TEST(Adjust, PushingAFloorBesideAWallContinuesTheWallDown) {
    EditorScene s;
    MaterialRef floor = TestMaterial(0), wall = TestMaterial(1);
    s.Floor({-2, 0, -2}, {2, 0, 2}, floor);
    s.Cells({{1, 1, 0}}, nullptr, wall);  // a block of the same solid standing on the floor
    VoxelArrayEditor& e = s.editor();
    // The reference is read again after the push, which works because the push removes the floor
    // cell beside this block and leaves the block itself in place.
    Voxel& block = *e.VoxelAt({1, 1, 0}, false);
    // This edge borders the west face and runs along axis 1, the axis of the push, so the same
    // edge index one cell lower prolongs it.
    int bevelled = VoxelArrayEditor::FaceSurroundingEdgesAlongAxis(kWest, 1)[0];
    block.edges[size_t(bevelled)] = VoxelEdge(VoxelEdge::BevelType::CURVE, VoxelEdge::BevelSize::HALF);

    e.SelectFace({0, 0, 0}, kUp);
    e.Adjust({0, -1, 0}, 1, 1);

    // The side laid bare at (1, 0, 0) lies straight below the block's west face and continues its
    // paint. The other three sides have no wall above them and take the floor's paint.
    EXPECT_EQ(e.FaceAt({{1, 0, 0}, kWest}).material, wall) << "the wall goes on down";
    EXPECT_EQ(e.EdgeAt({{1, 0, 0}, bevelled}), block.edges[size_t(bevelled)]) << "with its bevel";
    EXPECT_EQ(e.FaceAt({{-1, 0, 0}, kEast}).material, floor);
    EXPECT_EQ(e.FaceAt({{0, 0, 1}, kSouth}).material, floor);
    EXPECT_EQ(e.FaceAt({{0, 0, -1}, kNorth}).material, floor);
    EXPECT_EQ(e.FaceAt({{0, -1, 0}, kUp}).material, floor);
    EXPECT_EQ(s.SelectedFaces(), (std::vector<VoxelFaceLoc>{{{0, -1, 0}, kUp}}));
}

TEST(Adjust, SlidingCopiesPaintAlongFromTheFurthestFaceAndDropsFacesPastTheEnd) {
    EditorScene s;
    s.Floor({0, 0, 0}, {3, 0, 0});
    VoxelArrayEditor& e = s.editor();
    MaterialRef a = TestMaterial(1), b = TestMaterial(2);
    e.VoxelAt({0, 0, 0}, false)->faces[kUp].material = a;
    e.VoxelAt({1, 0, 0}, false)->faces[kUp].material = b;
    e.SelectFace({0, 0, 0}, kUp);
    e.SelectFace({1, 0, 0}, kUp);
    e.SelectFace({3, 0, 0}, kUp);

    // The furthest face has to go first. The one at x = 3 has no cell at x = 4 and is dropped,
    // then b is copied from 1 to 2, then a from 0 to 1. Starting at x = 0 would overwrite b with a
    // before b was copied on.
    e.Adjust({1, 0, 0}, 1, 1);

    EXPECT_EQ(e.FaceAt({{0, 0, 0}, kUp}).material, a) << "the trailing face keeps its paint";
    EXPECT_EQ(e.FaceAt({{1, 0, 0}, kUp}).material, a);
    EXPECT_EQ(e.FaceAt({{2, 0, 0}, kUp}).material, b);
    auto selected = s.SelectedFaces();
    // Sorting by x keeps the check independent of the order in which faces were selected.
    std::sort(selected.begin(), selected.end(),
              [](const VoxelFaceLoc& l, const VoxelFaceLoc& r) { return l.position.x < r.position.x; });
    EXPECT_EQ(selected, (std::vector<VoxelFaceLoc>{{{1, 0, 0}, kUp}, {{2, 0, 0}, kUp}}))
        << "the face at the floor's end slid off";
}

TEST(Adjust, PullingWithASubstanceWaitingBuildsBlocksAndSelectsTheirFronts) {
    EditorScene s;
    s.Floor({0, 0, 0}, {1, 0, 0});
    VoxelArrayEditor& e = s.editor();
    auto substance = std::make_shared<Substance>();
    e.substanceToCreate = substance;
    e.SelectFace({0, 0, 0}, kUp);
    e.SelectFace({1, 0, 0}, kUp);

    e.Adjust({0, 1, 0}, 1, 1);

    // The waiting substance is used up by one pull, so the next one does not build with it again.
    EXPECT_EQ(e.substanceToCreate, nullptr);
    EXPECT_EQ(e.SubstanceAt({0, 1, 0}), substance.get());
    EXPECT_EQ(e.SubstanceAt({1, 1, 0}), substance.get());
    EXPECT_FALSE(s.Painted({0, 1, 0}, kEast)) << "blocks next to each other merge";
    // Unlike a pull within one solid, this keeps the covered floor faces, because the blocks
    // belong to another substance.
    EXPECT_TRUE(s.Painted({0, 0, 0}, kUp)) << "the pulled faces stay";
    EXPECT_EQ(s.SelectedFaces(), (std::vector<VoxelFaceLoc>{{{0, 1, 0}, kUp}, {{1, 1, 0}, kUp}}));
}

TEST(Adjust, ObjectsShoveTheRowInFrontOfThemByHalfCells) {
    EditorScene s;
    VoxelArrayEditor& e = s.editor();
    std::vector<std::shared_ptr<ObjectEntity>> objects;
    for (float x : {0.0f, 0.5f, 1.0f}) objects.push_back(s.PutBall({x, 0, 0}));
    // The first object moves a whole cell when faces are selected too; here it is alone.
    e.SelectThing(EditorSelectable::Marker(objects[0]));
    // The target x = 1 is taken by the third object, which gives way by half a cell to 1.5 rather
    // than by the full step. The second, at 0.5, is passed over.
    e.PushObject(objects[0], {1, 0, 0}, 1.0f);
    EXPECT_EQ(objects[0]->position, Vec3(1, 0, 0));
    EXPECT_EQ(objects[1]->position, Vec3(0.5f, 0, 0)) << "not in the way";
    EXPECT_EQ(objects[2]->position, Vec3(1.5f, 0, 0));
    // A step shorter than the grid leaves the object on its own key: it is not its own obstacle.
    e.PushObject(objects[0], {1, 0, 0}, 0.1f);
    EXPECT_EQ(objects[0]->position, Vec3(1, 0, 0));
}

}  // namespace
}  // namespace zx::test
