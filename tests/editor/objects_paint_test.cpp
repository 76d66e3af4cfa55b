/*
 * Edits a small world through the editor's own calls and checks what became of its objects, faces
 * and edges. Most edits work on the current selection, so a test first selects, then edits, then
 * reads the result back from the voxel or object. Placing an object is the exception in time: the
 * object exists at once but is selected only when frames run. Paint and bevels take effect at
 * once, while the meshes that show them are rebuilt with the next frame.
 */
#include <gtest/gtest.h>

#include "editor_world.h"

namespace zx::test {
namespace {

using Element = VoxelArrayEditor::VoxelElement;
using Kind = EditorSelectable::Kind;

TEST(ObjectPlacement, ABallRestsOnTheFloorAndTheNextGoesAboveIt) {
    EditorScene s;
    s.Floor({-1, 0, -1}, {1, 0, 1});
    VoxelArrayEditor& e = s.editor();
    SceneObject& axes = s.scene().CreateObject("Axes");
    e.axes = &axes;
    // Placement starts from the selected face, here the top of the middle cell, whose center is
    // (0.5, 1, 0.5). The first ball's center comes to lie half a unit above it.
    e.TouchDown({0, 0, 0}, kUp, Element::FACES);
    e.TouchUp();

    auto first = std::make_shared<Ball>(), second = std::make_shared<Ball>();
    e.PlaceObject(first);
    // The same face is still selected, so the second ball aims at the same spot, finds it taken
    // and moves out from 1.5 to 2.0.
    e.PlaceObject(second);
    EXPECT_EQ(first->position, Vec3(0.5f, 1.5f, 0.5f));
    EXPECT_EQ(second->position, Vec3(0.5f, 2.0f, 0.5f)) << "half a step out, not on top of the first";
    EXPECT_TRUE(e.FacesAreSelected()) << "selected only a frame later";

    s.Frame();
    s.Frame();
    auto selected = e.IterateSelected();
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected[0].Object(), second);

    // Turns add up, 15 and 15 to 30, and reach only the selected second ball.
    e.RotateObjects(15);
    e.RotateObjects(15);
    EXPECT_EQ(second->rotation, 30);
    EXPECT_EQ(first->rotation, 0);
}

TEST(ObjectPlacement, ADelayedSelectionSkipsAnObjectDeletedMeanwhile) {
    EditorScene s;
    s.Floor({0, 0, 0}, {0, 0, 0});
    VoxelArrayEditor& e = s.editor();
    e.SelectFace({0, 0, 0}, kUp);
    auto ball = std::make_shared<Ball>();
    e.PlaceObject(ball);
    // The ball goes while its selection is still pending. When the frames run, the selection must
    // be dropped and the face must stay selected.
    e.DeleteObject(ball);
    s.Frame();
    s.Frame();
    EXPECT_TRUE(e.FacesAreSelected());
    EXPECT_FALSE(e.TypeIsSelected(Kind::Marker));
}

TEST(Paint, OverlayOnlyPaintKeepsAWorldMaterialButNotASubstances) {
    EditorScene s;
    s.Floor({0, 0, 0}, {0, 0, 0}, TestMaterial(0));
    auto substance = std::make_shared<Substance>();
    s.Cells({{3, 0, 0}}, substance, TestMaterial(0));
    VoxelArrayEditor& e = s.editor();
    auto ball = s.PutBall({6, 0, 0});
    ball->paint.material = TestMaterial(0);
    e.SelectFace({0, 0, 0}, kUp);
    e.SelectFace({3, 0, 0}, kUp);
    e.SelectThing(EditorSelectable::Marker(ball));
    // The edge has no paint to change. It is selected along with the rest to show that painting
    // passes over it.
    e.SelectThing(EditorSelectable::Edge({0, 0, 0}, 0));

    e.PaintSelectedFaces({nullptr, TestMaterial(4), 2});

    // The world's face keeps its material and takes only the overlay and orientation. The
    // substance and the ball lose theirs and become overlay alone.
    EXPECT_EQ(e.FaceAt({{0, 0, 0}, kUp}), (VoxelFace{TestMaterial(0), TestMaterial(4), 2}));
    EXPECT_EQ(e.FaceAt({{3, 0, 0}, kUp}), (VoxelFace{nullptr, TestMaterial(4), 2}));
    EXPECT_EQ(ball->paint, (VoxelFace{nullptr, TestMaterial(4), 2}));
    // The selected faces now differ in paint, and the answer is that of the world's face, the
    // first selected.
    EXPECT_EQ(e.GetSelectedPaint(), e.FaceAt({{0, 0, 0}, kUp}));
    e.ClearSelection();
    e.SelectThing(EditorSelectable::Edge({0, 0, 0}, 0));
    EXPECT_TRUE(e.GetSelectedPaint().IsEmpty()) << "edges have no paint";
}

TEST(Paint, ReplacingAMaterialRebuildsOnlyTheChunksThatUseIt) {
    EditorScene s;
    s.Box({0, 0, 0}, {0, 0, 0}, nullptr, TestMaterial(0));
    // Eight cells away, this block falls into another chunk than the first, so the log can tell
    // which of the two was rebuilt.
    s.Box({8, 0, 0}, {8, 0, 0}, nullptr, TestMaterial(1));
    VoxelArrayEditor& e = s.editor();
    auto ball = s.PutBall({3, 0, 0});
    ball->paint.overlay = TestMaterial(1);
    s.Frame();
    // Building the scene has filled the log and set the unsaved mark. Both are cleared so that
    // what is read later comes from the replacement alone.
    s.log->Take();
    e.unsavedChanges = false;

    e.ReplaceMaterial(TestMaterial(1), TestMaterial(5));
    s.Frame();

    // The log names the one chunk by its origin. The ball's overlay is replaced as well but
    // belongs to no chunk.
    EXPECT_EQ(s.log->Take(), (std::vector<Vec3i>{{8, 0, 0}}));
    EXPECT_EQ(e.FaceAt({{8, 0, 0}, kUp}).material, TestMaterial(5));
    EXPECT_EQ(ball->paint.overlay, TestMaterial(5));
    EXPECT_TRUE(e.unsavedChanges);

    // Replaced by nothing, a block's faces are all gone and so are its voxels, while the world
    // is still being walked.
    s.Box({0, 4, 0}, {3, 5, 3}, nullptr, TestMaterial(2));
    e.ReplaceMaterial(TestMaterial(2), nullptr);
    for (int x = 0; x <= 3; x++)
        for (int z = 0; z <= 3; z++) EXPECT_EQ(e.FindVoxel({x, 4, z}), nullptr);
    EXPECT_NE(e.FindVoxel({8, 0, 0}), nullptr);
}

TEST(Bevel, InnerCornersBevelBothSidesAndFlatSeamsNone) {
    EditorScene s;
    s.Floor({-1, 0, -1}, {1, 0, 1});
    s.Cells({{0, 1, 0}}, nullptr);
    VoxelArrayEditor& e = s.editor();
    // Finds the edge between two faces, whichever of them is listed first, or -1 if they do not
    // meet.
    auto edge = [](int fa, int fb) {
        for (int i = 0; i < Voxel::NUM_EDGES; i++)
            if (Voxel::EdgeFaces(i) == std::pair{fa, fb} || Voxel::EdgeFaces(i) == std::pair{fb, fa}) return i;
        return -1;
    };
    VoxelEdge curve(VoxelEdge::BevelType::CURVE, VoxelEdge::BevelSize::HALF);
    VoxelEdgeLoc inner{{0, 1, 0}, edge(kDown, kEast)};
    e.SelectThing(EditorSelectable::Edge(inner));
    e.BevelSelectedEdges(curve);
    EXPECT_EQ(e.GetSelectedBevel(), curve);
    // Only the block's side was selected. The bevel must also be written to the edge facing it, or
    // the two halves of the corner would not match.
    EXPECT_EQ(e.EdgeAt(e.OpposingEdgeLoc(inner)), curve) << "the floor's side of the corner";

    e.ClearSelection();
    VoxelEdgeLoc flat{{1, 0, 1}, edge(kUp, kEast)};
    e.SelectThing(EditorSelectable::Edge(flat));
    e.BevelSelectedEdges(curve);
    EXPECT_FALSE(e.EdgeAt(flat).HasBevel());
}

TEST(Bevel, AFullConvexBevelRemovesCollidingBevelsOfTheSameBlock) {
    EditorScene s;
    s.Box({0, 0, 0}, {0, 0, 0});
    VoxelArrayEditor& e = s.editor();
    VoxelEdge quarter(VoxelEdge::BevelType::FLAT, VoxelEdge::BevelSize::QUARTER);
    VoxelEdge full(VoxelEdge::BevelType::CURVE, VoxelEdge::BevelSize::FULL);
    auto unconnected = Voxel::UnconnectedEdges(0);
    for (int j : unconnected) e.SelectThing(EditorSelectable::Edge({0, 0, 0}, j));
    // The smaller bevels go on first, so that the full one meets them already in place. The
    // selection is then cleared, so the second call bevels edge 0 alone.
    e.BevelSelectedEdges(quarter);
    e.ClearSelection();
    e.SelectThing(EditorSelectable::Edge({0, 0, 0}, 0));
    e.BevelSelectedEdges(full);
    EXPECT_EQ(e.EdgeAt({{0, 0, 0}, 0}), full);
    for (int j : unconnected) {
        EXPECT_FALSE(e.EdgeAt({{0, 0, 0}, j}).HasBevel()) << j;
        // Only the bevel's type is reset. HasBevel is false while the stored size is still a
        // quarter.
        EXPECT_EQ(e.EdgeAt({{0, 0, 0}, j}).GetBevelSize(), VoxelEdge::BevelSize::QUARTER) << "the size stays";
    }
}

}  // namespace
}  // namespace zx::test
