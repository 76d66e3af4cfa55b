/*
 * Drives the voxel editor's selection through direct calls and checks what ends up selected. New
 * picks and gestures go into an add-set, StoreSelection moves that into a stored set, and queries
 * such as SelectedFaces answer for both, add-set first. Gestures follow the order of a finger: a
 * touch down fixes the mode and the anchor, and the drags after it change what is taken. Lists
 * compared directly pin down order as well as content; Sorted is used where order does not matter.
 */
#include <gtest/gtest.h>

#include "editor_world.h"

namespace zx::test {
namespace {

using Element = VoxelArrayEditor::VoxelElement;
using Mode = VoxelArrayEditor::SelectMode;
using EdgeType = VoxelArrayEditor::EdgeType;

// Both ranges include their ends, so TopFaces(-5, 2, -6, 1) gives 8 x 8 = 64 faces, all in cells
// at y 0. x runs fastest.
std::vector<VoxelFaceLoc> TopFaces(int x0, int x1, int z0, int z1) {
    std::vector<VoxelFaceLoc> out;
    for (int z = z0; z <= z1; z++)
        for (int x = x0; x <= x1; x++) out.push_back({{x, 0, z}, kUp});
    return out;
}

// Works on its own copy. The key covers the whole location, so equal sets of faces come out as
// equal lists whatever order they were picked in. Duplicates are kept, so a face listed twice
// still fails a comparison.
std::vector<VoxelFaceLoc> Sorted(std::vector<VoxelFaceLoc> v) {
    std::sort(v.begin(), v.end(), [](const VoxelFaceLoc& a, const VoxelFaceLoc& b) {
        return std::tie(a.position.z, a.position.y, a.position.x, a.faceI) <
               std::tie(b.position.z, b.position.y, b.position.x, b.faceI);
    });
    return v;
}

TEST(Selection, SetsKeepOrderCountOnceAndStoreWithoutNotifying) {
    EditorScene s;
    s.Floor({0, 0, 0}, {2, 0, 0});
    VoxelArrayEditor& e = s.editor();
    e.SelectFace({2, 0, 0}, kUp);
    e.SelectFace({0, 0, 0}, kUp);
    // Lowered by hand, so that the check below sees only what the repeated pick does.
    e.selectionChanged = false;
    e.SelectThing(EditorSelectable::Face({{0, 0, 0}, kUp}));  // a separately made value
    EXPECT_FALSE(e.selectionChanged);
    e.StoreSelection();
    EXPECT_FALSE(e.SomethingIsAddSelected());
    EXPECT_TRUE(e.SomethingIsSelected());
    EXPECT_TRUE(e.FaceIsSelected({{0, 0, 0}, kUp}));
    // The stored faces lie at x 0 and 2, yet the size is zero: bounds are taken from the add-set,
    // which is empty here.
    EXPECT_EQ(e.CalcSelectionBounds().Size(), Vec3(0));
    e.SelectFace({0, 0, 0}, kUp);  // in both sets now: listed once, in its add-set place
    e.SelectFace({1, 0, 0}, kUp);
    // Faces 0 and 1 come first, in the order they were picked into the add-set. Of the stored 2
    // and 0, only 2 is left to list.
    EXPECT_EQ(s.SelectedFaces(), (std::vector<VoxelFaceLoc>{{{0, 0, 0}, kUp}, {{1, 0, 0}, kUp}, {{2, 0, 0}, kUp}}));
    e.DeselectThing(EditorSelectable::Face({2, 0, 0}, kUp));
    EXPECT_TRUE(e.FaceIsSelected({{2, 0, 0}, kUp})) << "only stored: stays selected";
    // The two sets are cleared by separate calls; nothing counts as selected only once both are
    // empty.
    e.ClearSelection();
    e.ClearStoredSelection();
    EXPECT_FALSE(e.SomethingIsSelected());
    EXPECT_TRUE(e.selectionChanged);
}

// Checks SelectionSet against a plain vector. 60 faces, 20 edges and 3 markers go in; 51 faces and
// 2 markers come out, which leaves 9 + 20 + 1 = 30 things that must still stand in insertion
// order.
TEST(Selection, MarkersAmongManyFacesKeepTheirPlacesWhenMostFacesLeave) {
    EditorScene s;
    auto first = s.PutBall({1, 5, 0}), second = s.PutBall({2, 5, 0}), third = s.PutBall({3, 5, 0});
    SelectionSet set;
    std::vector<EditorSelectable> kept;
    for (int x = 0; x < 60; x++) {
        set.Insert(EditorSelectable::Face({x, 0, 0}, kUp));
        // Edges share their cells with faces, so the set has to tell the two kinds apart at one
        // position.
        if (x % 3 == 0) set.Insert(EditorSelectable::Edge({x, 0, 0}, x % 12));
        if (x == 10) set.Insert(EditorSelectable::Marker(first));
        if (x == 30) set.Insert(EditorSelectable::Marker(second));
        if (x == 50) set.Insert(EditorSelectable::Marker(third));
    }
    // The first marker and most faces go, which packs the rest together; then the middle marker.
    EXPECT_TRUE(set.Erase(EditorSelectable::Marker(first)));
    for (int x = 0; x < 60; x++)
        if (x % 7 != 0) set.Erase(EditorSelectable::Face({x, 0, 0}, kUp));
    // Found only if the set knows the marker's place after the packing, not the one it was
    // inserted at. The second erase has nothing to remove and returns false.
    EXPECT_TRUE(set.Erase(EditorSelectable::Marker(second)));
    EXPECT_FALSE(set.Erase(EditorSelectable::Marker(second)));
    // Repeats the insertion loop's order of face, edge, marker within one x. The third marker
    // therefore belongs between the face at 49 and the edge at 51, as the face at 50 is gone.
    for (int x = 0; x < 60; x++) {
        if (x % 7 == 0) kept.push_back(EditorSelectable::Face({x, 0, 0}, kUp));
        if (x % 3 == 0) kept.push_back(EditorSelectable::Edge({x, 0, 0}, x % 12));
        if (x == 50) kept.push_back(EditorSelectable::Marker(third));
    }
    EXPECT_EQ(set.ToVector(), kept);
    EXPECT_EQ(set.Size(), kept.size());
    EXPECT_EQ(set.Count(EditorSelectable::Kind::Face), 9u);
    EXPECT_EQ(set.Count(EditorSelectable::Kind::Marker), 1u);
    EXPECT_TRUE(set.Contains(EditorSelectable::Marker(third)));
    EXPECT_FALSE(set.Contains(EditorSelectable::Marker(first)));
    // Cell (0, 0, 0) still holds its kUp face and edge 0, so the next two lookups each differ from
    // a present thing in one respect.
    EXPECT_FALSE(set.Contains(EditorSelectable::Edge({0, 0, 0}, 1))) << "an edge's number is part of it";
    EXPECT_FALSE(set.Contains(EditorSelectable::Face({0, 0, 0}, 0))) << "a face of an edge's number is not the edge";
    EXPECT_TRUE(set.Insert(EditorSelectable::Marker(second)));
    EXPECT_EQ(set.ToVector().back(), EditorSelectable::Marker(second)) << "a thing added again goes to the end";
}

// Picking alone is not relied on to show the handles: AutoSetMoveAxesEnabled is called after the
// picks and decides from what is selected.
TEST(Selection, HandlesShowForFacesAndMarkersAndHideForEdges) {
    EditorScene s;
    s.Box({0, 0, 0}, {0, 0, 0});
    VoxelArrayEditor& e = s.editor();
    SceneObject& axes = s.scene().CreateObject("Axes");
    SceneObject& ring = s.scene().CreateObject("Ring");
    e.axes = &axes;
    e.rotateAxis = &ring;
    auto ball = s.PutBall({3, 0, 0});

    e.SelectThing(EditorSelectable::Edge({0, 0, 0}, 0));
    e.AutoSetMoveAxesEnabled();
    EXPECT_FALSE(axes.ActiveSelf());
    e.ClearSelection();
    e.SelectFace({0, 0, 0}, kUp);
    // The marker is what brings the ring; with only a face selected, the arrows show without it.
    e.SelectThing(EditorSelectable::Marker(ball));
    e.AutoSetMoveAxesEnabled();
    EXPECT_TRUE(axes.ActiveSelf());
    EXPECT_TRUE(ring.ActiveSelf());
    // No AutoSetMoveAxesEnabled follows: clearing the selection hides both handles by itself.
    e.ClearSelection();
    EXPECT_FALSE(axes.ActiveSelf());
    EXPECT_FALSE(ring.ActiveSelf());
}

TEST(Selection, SnapshotComesBackWithoutDeletedObjects) {
    EditorScene s;
    s.Floor({0, 0, 0}, {1, 0, 0});
    VoxelArrayEditor& e = s.editor();
    SceneObject& axes = s.scene().CreateObject("Axes");
    e.axes = &axes;
    auto kept = s.PutBall({5, 0, 0}), gone = s.PutBall({6, 0, 0});
    // Picked by a touch, not by SelectFace, so that a select mode is in play before the selection
    // is stored.
    e.TouchDown({0, 0, 0}, kUp, Element::FACES);
    e.SelectThing(EditorSelectable::Marker(kept));
    e.SelectThing(EditorSelectable::Marker(gone));
    e.StoreSelection();
    e.SelectFace({1, 0, 0}, kUp);
    // Set after the last pick and before the snapshot, so this is the position the recall has to
    // end with.
    e.SetMoveAxes({1, 2, 3});
    auto state = e.GetSelectionState();

    e.ClearSelection();
    e.ClearStoredSelection();
    // Both sets are empty by now, so only the snapshot still lists this ball as selected. The
    // recall has to leave it out and bring back the rest.
    e.DeleteObject(gone);
    e.RecallSelectionState(std::move(state));

    // Each face returns to its own set: 1 was in the add-set and is listed first, 0 was stored.
    EXPECT_EQ(s.SelectedFaces(), (std::vector<VoxelFaceLoc>{{{1, 0, 0}, kUp}, {{0, 0, 0}, kUp}}));
    EXPECT_TRUE(e.IsSelected(EditorSelectable::Marker(kept)));
    EXPECT_EQ(e.IterateSelected(EditorSelectable::Kind::Marker).size(), 1u);
    EXPECT_EQ(e.selectMode, Mode::NONE) << "stored selections are made in no mode";
    EXPECT_EQ(axes.Position(), Vec3(1, 2, 3));
}

TEST(Gestures, BoxSelectsTheFloorAcrossNegativeCoordinatesAndShrinksBack) {
    EditorScene s;
    s.Floor({-9, 0, -9}, {6, 0, 6});
    auto substance = std::make_shared<Substance>();
    s.Cells({{-2, 1, -2}}, substance);
    VoxelArrayEditor& e = s.editor();

    // The anchor of the box. Each drag below spans from here to the new face and replaces the
    // previous box: 64 faces, then 4, then 65.
    e.TouchDown({-5, 0, -6}, kUp, Element::FACES);
    EXPECT_EQ(e.selectMode, Mode::BOX);
    e.TouchDrag({2, 0, 1}, kUp, Element::FACES);
    // The floor keeps its face under the substance's block; the block's faces are not taken.
    EXPECT_EQ(Sorted(s.SelectedFaces()), Sorted(TopFaces(-5, 2, -6, 1))) << "world faces only, boundary included";

    e.TouchDrag({-4, 0, -5}, kUp, Element::FACES);
    EXPECT_EQ(Sorted(s.SelectedFaces()), Sorted(TopFaces(-5, -4, -6, -5)));
    // The drag crosses to the other side of the anchor in x: -9 to -5 is 5 cells, and -6 to 6 in z
    // is 13.
    e.TouchDrag({-9, 0, 6}, kUp, Element::FACES);  // a box over more chunk cells than chunks
    EXPECT_EQ(s.SelectedFaces().size(), 5u * 13u);
}

TEST(Gestures, BoxBegunOnAMarkerTakesOnlyMarkers) {
    EditorScene s;
    s.Floor({0, 0, 0}, {3, 0, 0});
    VoxelArrayEditor& e = s.editor();
    // The balls are placed at y 1, the height of the floor's tops, so faces lie within the box's
    // reach and are left out by kind, not by distance. The third ball is two units past the end of
    // the drag.
    auto a = s.PutBall({0.5f, 1, 0.5f}), b = s.PutBall({2.5f, 1, 0.5f}), c = s.PutBall({4.5f, 1, 0.5f});
    e.TouchDown(EditorSelectable::Marker(a));
    e.TouchDrag(EditorSelectable::Marker(b));
    EXPECT_FALSE(e.FacesAreSelected());
    EXPECT_TRUE(e.IsSelected(EditorSelectable::Marker(b)));
    EXPECT_FALSE(e.IsSelected(EditorSelectable::Marker(c)));
}

TEST(Gestures, DrawStrokesSelectAndDeselectWithinOneSolid) {
    EditorScene s;
    s.Floor({0, 0, 0}, {3, 0, 0});
    VoxelArrayEditor& e = s.editor();
    // Turns a touch down on a face from the start of a box into the start of a stroke. Whether the
    // stroke adds or removes depends on whether its first face is already selected.
    e.drawSelect = true;
    e.SelectFace({3, 0, 0}, kUp);
    e.StoreSelection();
    e.TouchDown({0, 0, 0}, kUp, Element::FACES);
    EXPECT_EQ(e.selectMode, Mode::DRAW_SELECT);
    e.TouchDrag({1, 0, 0}, kUp, Element::FACES);
    e.TouchDrag(EditorSelectable::Edge({2, 0, 0}, 0));  // edges are passed over
    e.TouchUp();
    e.TouchDown({3, 0, 0}, kUp, Element::FACES);  // stored, merged at the stroke's start
    EXPECT_EQ(e.selectMode, Mode::DRAW_DESELECT);
    e.TouchDrag({0, 0, 0}, kUp, Element::FACES);
    // The first stroke adds 0 and 1 to the stored 3, and the second removes 3 and 0. Face 1 stays,
    // since a stroke acts on the faces it is given and not on those between them.
    EXPECT_EQ(s.SelectedFaces(), (std::vector<VoxelFaceLoc>{{{1, 0, 0}, kUp}}));
}

TEST(FillSelect, PlaneFillIgnoresPaintAndStopsAtStoredFaces) {
    EditorScene s;
    s.Floor({0, 0, 0}, {4, 0, 0});
    VoxelArrayEditor& e = s.editor();
    // Only the orientation changes, and that is enough for the fill by paint to stop here.
    e.VoxelAt({2, 0, 0}, false)->faces[kUp].orientation = 1;  // another paint
    e.SelectFace({3, 0, 0}, kUp);
    e.StoreSelection();

    e.DoubleTouch({0, 0, 0}, kUp, Element::FACES);
    EXPECT_EQ(e.selectMode, Mode::FACE_FLOOD_FILL);
    EXPECT_EQ(Sorted(s.SelectedFaces()), Sorted(TopFaces(0, 3, 0, 0))) << "4 is cut off by the stored 3";

    // Replaces the plane fill with a narrower one: from 0 it takes 1 and stops at 2, whose paint
    // differs.
    e.FillSelectPaint();
    auto expected = TopFaces(0, 1, 0, 0);
    expected.push_back({{3, 0, 0}, kUp});  // still stored
    EXPECT_EQ(s.SelectedFaces(), expected);
}

TEST(FillSelect, TripleTapFollowsCornersOrTakesTheWholeSubstance) {
    EditorScene s;
    s.Box({0, 0, 0}, {1, 1, 0});
    auto substance = std::make_shared<Substance>();
    s.Box({5, 0, 0}, {5, 1, 0}, substance);
    VoxelArrayEditor& e = s.editor();

    e.TripleTouch({0, 0, 0}, kWest, Element::FACES);
    // Two sides of 2 x 2 make 8 faces, and the four rims of 2 x 1 make another 8.
    EXPECT_EQ(s.SelectedFaces().size(), 16u) << "every outside face of the 2x2x1 world block";
    e.TripleTouch({5, 1, 0}, kUp, Element::FACES);
    // A column of two cells has 2 ends and 4 x 2 sides. The 16 world faces are gone, as the new
    // tap replaces them.
    EXPECT_EQ(s.SelectedFaces().size(), 10u);
    e.TripleTouch({5, 1, 0}, 0, Element::EDGES);
    EXPECT_EQ(s.SelectedFaces().size(), 10u) << "no triple tap on edges";
}

TEST(FillSelect, EdgeTypesAndEdgeRuns) {
    EditorScene s;
    s.Floor({-2, 0, -2}, {2, 0, 2});
    s.Cells({{0, 1, 0}, {0, 1, 1}}, nullptr);
    VoxelArrayEditor& e = s.editor();
    // Edges of a cell by their two faces.
    auto edge = [](int fa, int fb) {
        // Tries both orders of the pair, so callers need not know which face an edge names first.
        // Two faces that share no edge give -1.
        for (int i = 0; i < Voxel::NUM_EDGES; i++)
            if (Voxel::EdgeFaces(i) == std::pair{fa, fb} || Voxel::EdgeFaces(i) == std::pair{fb, fa}) return i;
        return -1;
    };
    int upEast = edge(kUp, kEast), downEast = edge(kDown, kEast), eastNorth = edge(kEast, kNorth);
    struct Case {
        VoxelEdgeLoc loc;
        EdgeType type;
    } cases[] = {
        {{{0, 1, 0}, upEast}, EdgeType::CONVEX},  {{{0, 1, 0}, downEast}, EdgeType::CONCAVE},
        {{{0, 1, 0}, eastNorth}, EdgeType::FLAT}, {{{1, 0, 1}, upEast}, EdgeType::FLAT},
        {{{0, 5, 0}, upEast}, EdgeType::EMPTY},
    };
    // The wall's top rim is convex and its foot on the floor concave. The seam between the two
    // wall cells and the one between two floor cells are flat, and a cell with nothing in it gives
    // EMPTY.
    for (const Case& c : cases) EXPECT_EQ(e.GetEdgeType(c.loc), c.type) << c.loc.position.y << " " << c.loc.edgeI;

    e.DoubleTouch({0, 1, 0}, downEast, Element::EDGES);
    EXPECT_EQ(e.selectMode, Mode::EDGE_FLOOD_FILL);
    // The inner corner runs along the two-cell wall, seen from the wall and from the floor.
    auto edges = e.IterateSelected(EditorSelectable::Kind::Edge);
    // Two cells of wall, each with one edge on the wall's side and one on the floor's, make 4.
    EXPECT_EQ(edges.size(), 4u);
    EXPECT_TRUE(e.EdgeIsSelected(e.OpposingEdgeLoc({{0, 1, 1}, downEast})));

    e.ClearSelection();
    e.TouchDown({1, 0, 1}, upEast, Element::EDGES);  // a flat seam cannot be picked
    EXPECT_EQ(e.selectMode, Mode::NONE);
}

TEST(SelectBy, PaintAndTagTakeFacesThenMarkers) {
    EditorScene s;
    s.Floor({0, 0, 0}, {2, 0, 0});
    auto substance = std::make_shared<Substance>();
    substance->tag = 3;
    // Another material than the floor's, so the pick by paint passes this cell by.
    s.Cells({{0, 1, 0}}, substance, TestMaterial(1));
    VoxelArrayEditor& e = s.editor();
    auto ball = s.PutBall({4, 0, 0});
    ball->paint = e.FaceAt({{0, 0, 0}, kUp});
    ball->tag = 3;

    e.SelectAllWithPaint(e.FaceAt({{0, 0, 0}, kUp}));
    auto all = e.IterateSelected();
    // Three floor tops and the ball, which was given the same paint.
    ASSERT_EQ(all.size(), 4u);
    EXPECT_TRUE(all.back().IsMarker()) << "markers after faces";

    e.ClearSelection();
    e.SelectAllWithTag(3);
    EXPECT_EQ(e.IterateSelected().size(), 7u) << "the ball and the substance's six faces";
    // By tag the ball comes before the faces, the reverse of the order by paint.
    EXPECT_TRUE(e.IterateSelected().front().IsMarker());
}

}  // namespace
}  // namespace zx::test
