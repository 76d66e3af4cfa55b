/*
 * Feeds finger and mouse events into a complete offscreen edit scene and checks what the touch
 * listener makes of them: selections, pulls on the handles and camera moves. Targets are world
 * points projected to the screen, so tests aim at a face or an arrow and seldom at fixed pixels.
 * Events are queued first and take effect in the next Frame, so the steps alternate between the
 * two. A gesture is over only in the frame after its last finger lifts, which is why Frames(2)
 * follows many an Ended.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "touch_scene.h"
#include "ui/GUIPanel.h"
#include "world/store/Substance.h"

namespace zx::test {
namespace {

using Operation = TouchListener::TouchOperation;

// Follows one tap frame by frame: nothing is selected while the finger rests, the face is selected
// in the frame of the lift, and one frame later the operation is NONE and the arrows appear.
TEST(Touch, ATapSelectsAFaceWhenItLiftsAndATapOnTheSkyClears) {
    TouchScene t;
    t.Floor({0, 0, 0}, {4, 0, 4});
    t.Frame();
    Vec2 at = t.FaceOnScreen({2, 0, 2}, kUp);

    t.Finger(0, at, TouchPhase::Began);
    t.Frame();
    EXPECT_FALSE(t.editor().SomethingIsSelected()) << "a finger that has not moved may still become a camera gesture";
    t.Finger(0, at, TouchPhase::Ended);
    t.Frame();
    EXPECT_EQ(t.s.SelectedFaces(), (std::vector<VoxelFaceLoc>{{{2, 0, 2}, kUp}}));
    EXPECT_FALSE(t.handles.axes->ActiveSelf()) << "no arrows while the finger is on the glass";
    t.Frame();
    EXPECT_EQ(t.Operation(), Operation::NONE);
    EXPECT_TRUE(t.handles.axes->ActiveSelf()) << "the arrows show once the finger is up";
    EXPECT_FALSE(t.handles.rotateAxis->ActiveSelf());

    // A corner of the view where no floor lies, so the tap hits nothing and empties the selection.
    t.Tap({5, 5});
    EXPECT_FALSE(t.editor().SomethingIsSelected());
}

/// A panel over the left of the screen, as laid out on its last GUI event.
class SidePanel final : public GUIPanel {
public:
    // Covers the left 200 of the 640 pixels over the full height of 360, whatever it is passed.
    Rect GetRect(Rect, Rect) override { return {0, 0, 200, 360}; }
    void WindowGUI() override {}
};

TEST(Touch, ATouchThatStartsOnAPanelIsThePanels) {
    TouchScene t;
    t.Floor({0, 0, 0}, {4, 0, 4});
    auto& panel = t.s.scene().CreateObject("Panel").AddComponent<SidePanel>();
    // The same rectangle as GetRect returns, filled in by hand so that the panel has its place
    // before the first frame.
    panel.panelRect = {0, 0, 200, 360};
    t.Frame();
    Vec2 on = {100, 180}, face = t.FaceOnScreen({3, 0, 3}, kUp);
    ASSERT_GT(face.x, 200) << "the face lies beside the panel";

    t.Finger(0, on, TouchPhase::Began);
    t.Frame();
    // Five even steps; the last lands exactly on the face. The operation was settled where the
    // finger went down, so it stays GUI out there.
    for (int i = 1; i <= 5; i++) {
        t.Finger(0, glm::mix(on, face, float(i) / 5), TouchPhase::Moved);
        t.Frame();
    }
    EXPECT_EQ(t.Operation(), Operation::GUI);
    t.Finger(0, face, TouchPhase::Ended);
    t.Frames(2);
    EXPECT_FALSE(t.editor().SomethingIsSelected()) << "dragging off a panel onto the world selects nothing";
    panel.Object().Destroy();
}

TEST(Touch, AClickOfOneFrameWithoutTouchSupportSelects) {
    TouchScene t;
    t.Floor({0, 0, 0}, {4, 0, 4});
    t.input().touchSupported = false;
    t.Frame();
    Vec2 at = t.FaceOnScreen({1, 0, 3}, kUp);
    t.input().FeedMouseMove(at, Vec2(0));
    // Press and release both arrive before the next frame, when the button is already up again.
    // The click has to be noticed from the events, not only from the button's state at the frame.
    t.input().FeedMouseButton(MouseButton::Left, true);
    t.input().FeedMouseButton(MouseButton::Left, false);
    t.Frames(3);
    EXPECT_EQ(t.s.SelectedFaces(), (std::vector<VoxelFaceLoc>{{{1, 0, 3}, kUp}}));
}

/// Drags the held arrow by `step` world units a frame, `frames` times: each frame's finger motion
/// is worked out from where the arrow is, as the finger would follow it.
void DragArrow(TouchScene& t, MoveAxis& arrow, Vec2& finger, float step, int frames) {
    // Worked out afresh each frame, because the handles jump as cells are pulled and the scale
    // from pixels to world units changes with distance. The caller's finger is moved along, so a
    // later call carries on from there.
    for (int i = 0; i < frames; i++) {
        Vec3 p = t.camera->WorldToScreenPoint(arrow.Object().Position());
        Vec3 q = t.camera->WorldToScreenPoint(arrow.Object().Position() + arrow.forwardDirection);
        // Normalised with the depth component included, so the length of its x and y falls below 1
        // for an arrow that also runs away from the eye.
        Vec3 s = SafeNormalize(q - p);
        float d = glm::distance(arrow.Object().Position(), t.camera->Object().Position());
        Vec2 along = glm::normalize(Vec2(s));
        // Solves step = pixels * length * d * 1.5 / height for pixels. With step 0.3, d 10, height
        // 360 and length 1 that is 108 / 15 = 7.2 pixels. An arrow seen exactly end on has length
        // 0 and no answer, so it must stand at an angle to the view.
        float pixels = step * t.camera->PixelSize().y / (d * 1.5f * glm::length(Vec2(s)));
        finger += along * pixels;
        t.Finger(0, finger, TouchPhase::Moved);
        t.Frame();
    }
}

TEST(Touch, DraggingAnArrowPullsAndPushesInWholeSteps) {
    TouchScene t;
    t.Floor({0, 0, 0}, {4, 0, 4});
    t.Frame();
    t.Tap(t.FaceOnScreen({2, 0, 2}, kUp));
    MoveAxis& up = t.Arrow(1);
    float scale = up.Object().LocalScale().x;
    // A point 0.6 of the way up in the arrow's own units. The arrow's scale has to be applied, or
    // the finger could miss it.
    Vec2 finger = t.Screen(up.Object().Position() + Vec3(0, 0.6f * scale, 0));

    t.Finger(0, finger, TouchPhase::Began);
    t.Frame();
    // A nudge far below one cell: enough to turn the touch into a MOVE, too little to count as a
    // step.
    DragArrow(t, up, finger, 0.01f, 1);
    ASSERT_EQ(t.Operation(), Operation::MOVE);
    ASSERT_EQ(t.listener->movingAxis.Get(), &up);
    EXPECT_FLOAT_EQ(up.moveCount, 0);

    // With the nudge the arrow has travelled 2.41 cells, and only the whole 2 become steps.
    DragArrow(t, up, finger, 0.3f, 8);  // 2.4 cells
    EXPECT_FLOAT_EQ(up.moveCount, 2);
    for (int y : {1, 2}) EXPECT_TRUE(t.s.Painted({2, y, 2}, kNorth)) << y;
    EXPECT_EQ(t.editor().FindVoxel({2, 3, 2}), nullptr);
    EXPECT_TRUE(t.s.Painted({2, 2, 2}, kUp));
    // The floor's top is at y 1, and two steps up make 3.
    EXPECT_NEAR(t.handles.axes->Position().y, 3, 1e-4) << "the handles jumped two cells";

    // 9 x -0.3 = -2.7 takes the travel from 2.41 to -0.29. That undoes both steps but is less than
    // a whole one below the start, so the floor cell keeps its top.
    DragArrow(t, up, finger, -0.3f, 9);  // back down, past the floor
    EXPECT_FLOAT_EQ(up.moveCount, 0);
    EXPECT_EQ(t.editor().FindVoxel({2, 1, 2}), nullptr);
    EXPECT_TRUE(t.s.Painted({2, 0, 2}, kUp));

    t.Finger(0, finger, TouchPhase::Ended);
    t.Frames(2);
    EXPECT_EQ(t.Operation(), Operation::NONE);
    EXPECT_FALSE(up.moving);
    // The glide runs on after the gesture has ended and needs frames but no further input.
    t.Frames(40);
    EXPECT_NEAR(up.GetAxisPosition(), up.GetOriginPosition(), 1e-3) << "the arrow glides back to the root";
}

struct CameraCase {
    TouchListener::CameraMode mode;
    int fingers;
    // False stands for a pan, and the test checks both ways: an orbit turns the pivot and leaves
    // its position, a pan does the reverse.
    bool orbits;
};

class CameraGesture : public ::testing::TestWithParam<CameraCase> {};

TEST_P(CameraGesture, OrbitsOrPansByFingerCountAndMode) {
    CameraCase c = GetParam();
    TouchScene t;
    t.Floor({0, 0, 0}, {4, 0, 4});
    t.listener->cameraMode = c.mode;
    t.Frame();
    std::vector<Vec2> fingers;
    for (int i = 0; i < c.fingers; i++) fingers.push_back({260.0f + 60 * float(i), 180});
    Vec3 eye = t.camera->Object().Position();
    // The fingers go down within one frame, so the listener sees the full count at once and never
    // a lone finger that could select.
    for (int i = 0; i < c.fingers; i++) t.Finger(i, fingers[size_t(i)], TouchPhase::Began);
    t.Frame();
    ASSERT_EQ(t.Operation(), Operation::CAMERA);
    EXPECT_LT(glm::distance(t.camera->Object().Position(), eye), 1e-3f) << "no jump at touch-down";
    // Taken after the touch-down frame, so the comparison covers only what the moves do.
    Vec3 position = t.pivot->Position();
    Quat rotation = t.pivot->Rotation();

    for (int frame = 0; frame < 5; frame++) {
        // Every finger shifts by the same amount, which keeps their spacing at 60 pixels and
        // leaves no pinch to mix in with the orbit or pan.
        for (int i = 0; i < c.fingers; i++) t.Finger(i, fingers[size_t(i)] += Vec2(12, 5), TouchPhase::Moved);
        t.Frame();
    }
    EXPECT_EQ(!ApproxEqual(t.pivot->Rotation(), rotation), c.orbits);
    EXPECT_EQ(glm::distance(t.pivot->Position(), position) > 1e-3f, !c.orbits);
    EXPECT_NEAR(QuatToEuler(t.pivot->Rotation()).z, 0, 1e-3) << "no roll";
}

// The two modes swap the roles of two and three fingers, and the four cases cover each pairing.
INSTANTIATE_TEST_SUITE_P(Touch, CameraGesture,
                         ::testing::Values(CameraCase{TouchListener::CameraMode::ORBIT, 2, true},
                                           CameraCase{TouchListener::CameraMode::ORBIT, 3, false},
                                           CameraCase{TouchListener::CameraMode::PAN, 2, false},
                                           CameraCase{TouchListener::CameraMode::PAN, 3, true}));

/// Two fingers that spread (or close) by `pixels` a frame about the screen's centre.
void Pinch(TouchScene& t, float pixels, int frames) {
    float half = 60;
    t.Finger(0, {320 - half, 180}, TouchPhase::Began);
    t.Finger(1, {320 + half, 180}, TouchPhase::Began);
    t.Frame();
    for (int i = 0; i < frames; i++) {
        // Each finger takes half of the change, so the gap changes by the full amount. The lower
        // limit of 1 keeps the fingers 2 pixels apart, so they never meet or swap sides.
        half = std::max(1.0f, half + pixels / 2);
        t.Finger(0, {320 - half, 180}, TouchPhase::Moved);
        t.Finger(1, {320 + half, 180}, TouchPhase::Moved);
        t.Frame();
    }
    t.Finger(0, {320 - half, 180}, TouchPhase::Ended);
    t.Finger(1, {320 + half, 180}, TouchPhase::Ended);
    t.Frames(2);
}

TEST(Touch, PinchZoomStopsAtItsBoundsAndOrbitStopsAtThePoles) {
    TouchScene t;
    t.Floor({0, 0, 0}, {4, 0, 4});
    t.Frame();
    // Spreading makes the pivot's scale smaller, which draws the eye, its child, closer.
    Pinch(t, 40, 60);
    EXPECT_FLOAT_EQ(t.pivot->LocalScale().x, TouchListener::MIN_ZOOM);
    // Closing by 40 goes 60, 40, 20, 1 and then has no room left, so more zoom takes new pinches
    // rather than longer ones.
    for (int i = 0; i < 6; i++) Pinch(t, -40, 60);
    EXPECT_FLOAT_EQ(t.pivot->LocalScale().x, TouchListener::MAX_ZOOM);

    for (float dy : {40.0f, -40.0f}) {
        Vec2 a{280, 180}, b{360, 180};
        t.Finger(0, a, TouchPhase::Began);
        t.Finger(1, b, TouchPhase::Began);
        t.Frame();
        // 40 frames of 40 pixels are 1600 pixels, far more than the view is high. The second pass
        // starts at the pole where the first one stopped and has to reach a pole as well.
        for (int i = 0; i < 40; i++) {
            t.Finger(0, a += Vec2(0, dy), TouchPhase::Moved);
            t.Finger(1, b += Vec2(0, dy), TouchPhase::Moved);
            t.Frame();
        }
        float pitch = QuatToEuler(t.pivot->Rotation()).x;
        // Brings angles into -180 to 180, so that a pitch read as 270 becomes -90. Either pole
        // then passes the check on the absolute value.
        if (pitch > 180) pitch -= 360;
        EXPECT_NEAR(std::abs(pitch), 90, 1e-3) << dy;
        EXPECT_NEAR(t.pivot->Right().y, 0, 1e-4) << "the view never rolls";
        t.Finger(0, a, TouchPhase::Ended);
        t.Finger(1, b, TouchPhase::Ended);
        t.Frames(2);
    }
}

TEST(Touch, AZoomDepthAtTheEyeLeavesTheScaleAlone) {
    TouchScene t;
    t.Floor({0, 0, 0}, {4, 0, 4});
    t.Frame();
    // A pivot scale of 0 (the eye on the pivot) must not turn into NaN, which the file would keep.
    t.pivot->SetLocalScale(Vec3(0));
    // Called directly, as the case depends on the scale alone and needs no fingers.
    t.listener->UpdateZoomDepth();
    EXPECT_TRUE(IsFinite(t.pivot->LocalScale()));
    EXPECT_TRUE(IsFinite(t.pivot->Position()));
}

TEST(Touch, MultiTapsFillAndATapOnTheHandleActsOnTheLastFace) {
    TouchScene t;
    t.Floor({0, 0, 0}, {4, 0, 4});
    t.Frame();
    Vec2 face = t.FaceOnScreen({1, 0, 1}, kUp);
    t.Tap(face);
    t.Tap(face, 2);
    // The floor is 5 x 5 cells, so the whole plane is 25 faces.
    EXPECT_EQ(t.s.SelectedFaces().size(), 25u) << "a double tap fills the plane";

    t.Tap(t.FaceOnScreen({3, 0, 3}, kUp));
    ASSERT_EQ(t.s.SelectedFaces().size(), 1u);
    MoveAxis& up = t.Arrow(1);
    Vec2 handle = t.Screen(up.Object().Position() + Vec3(0, 0.6f * up.Object().LocalScale().x, 0));
    // The arrows came up after the first tap, right over the selected face. The second tap
    // therefore hits an arrow and has to fall back on the face hit before it, (3, 0, 3), from
    // which the fill takes all 25 again.
    t.Tap(handle, 2);
    EXPECT_EQ(t.s.SelectedFaces().size(), 25u) << "the second tap landed on the new handle";
}

TEST(Touch, AMultiTapOnTheHandleIgnoresALastHitOfTheOtherKind) {
    TouchScene t;
    t.Floor({0, 0, 0}, {4, 0, 4});
    t.Frame();
    t.listener->selectType = VoxelArrayEditor::VoxelElement::EDGES;
    // The centre of a face is equally far from its four edges, so the tap goes 6 pixels off it to
    // make one edge the nearest.
    t.Tap(t.FaceOnScreen({3, 0, 3}, kUp) + Vec2(0, 6));
    ASSERT_NE(t.listener->lastHitPosition, VoxelArray::NONE);
    t.listener->selectType = VoxelArrayEditor::VoxelElement::FACES;
    // Selected through the editor and not by a finger, so the arrows appear while the listener's
    // last hit is still the edge.
    t.editor().TouchDown({1, 0, 1}, kUp, VoxelArrayEditor::VoxelElement::FACES);
    t.editor().TouchUp();
    t.Frame();

    MoveAxis& up = t.Arrow(1);
    t.Tap(t.Screen(up.Object().Position() + Vec3(0, 0.6f * up.Object().LocalScale().x, 0)), 2);
    EXPECT_EQ(t.s.SelectedFaces(), (std::vector<VoxelFaceLoc>{{{1, 0, 1}, kUp}})) << "an edge index is no face index";
}

TEST(Touch, AHandleInsideAnXRaySubstanceIsGrabbedBeforeIt) {
    for (bool xRay : {true, false}) {
        TouchScene t;
        t.Floor({0, 0, 0}, {4, 0, 4});
        t.Frame();
        t.Tap(t.FaceOnScreen({2, 0, 2}, kUp));
        t.Frame();
        MoveAxis& up = t.Arrow(1);
        Vec3 grip = up.Object().Position() + Vec3(0, 0.6f * up.Object().LocalScale().x, 0);
        // A block of substance between the eye and the arrow.
        auto glass = std::make_shared<Substance>();
        glass->xRay = xRay;
        Vec3 eye = t.camera->Object().Position();
        // The cell that holds the point 60 percent of the way from the eye to the grip, so the
        // line of sight to the arrow passes through the block.
        Vec3i cell = Vec3i(glm::floor(glm::mix(eye, grip, 0.6f)));
        t.s.Cells({cell}, glass, t.paint);
        t.Frame();
        Vec2 at = t.Screen(grip);

        t.Finger(0, at, TouchPhase::Began);
        t.Frame();
        // A resting finger is not yet any gesture, and this small move makes the listener decide.
        // If the substance is not x-ray, the same touch meets the block first and starts a
        // selection.
        t.Finger(0, at + Vec2(0, -2), TouchPhase::Moved);
        t.Frame();
        EXPECT_EQ(t.Operation(), xRay ? Operation::MOVE : Operation::SELECT) << xRay;
        t.Finger(0, at, TouchPhase::Ended);
        t.Frame();
    }
}

TEST(Touch, ABoxBegunOnTheWorldLooksThroughXRaySubstances) {
    TouchScene t;
    t.Floor({0, 0, 0}, {4, 0, 4});
    auto glass = std::make_shared<Substance>();
    glass->xRay = true;
    t.s.Cells({{3, 1, 3}}, glass, t.paint);
    t.Frame();

    // The drag ends over the top of the glass, which lies at y 2, one above the floor's.
    Vec2 from = t.FaceOnScreen({0, 0, 0}, kUp), over = t.FaceOnScreen({3, 1, 3}, kUp);
    t.Finger(0, from, TouchPhase::Began);
    t.Frame();
    for (int i = 1; i <= 10; i++) {
        t.Finger(0, glm::mix(from, over, float(i) / 10), TouchPhase::Moved);
        t.Frame();
    }
    EXPECT_EQ(t.Operation(), Operation::SELECT);
    // Had the glass been hit, this would be 2. The check on x below shows that the box did follow
    // the finger.
    EXPECT_FLOAT_EQ(t.editor().selectionBounds.max.y, 1) << "the box met the floor behind the glass, not its top";
    EXPECT_GT(t.editor().selectionBounds.max.x, 3);
    t.Finger(0, over, TouchPhase::Ended);
    t.Frames(2);
}

TEST(Touch, MarkersArePickedExceptWhileEdgesAre) {
    TouchScene t;
    t.Floor({0, 0, 0}, {4, 0, 4});
    auto ball = std::make_shared<Ball>();
    ball->position = {2, 1.5f, 2};
    ball->paint.material = t.paint;
    t.editor().initObjectMarker(t.editor(), ball);
    t.editor().AddObject(ball);
    t.Frame();
    Vec2 at = t.Screen(ball->position);

    // Edge mode comes first, while nothing is selected, so a marker found here could only come
    // from this tap.
    t.listener->selectType = VoxelArrayEditor::VoxelElement::EDGES;
    t.Tap(at);
    EXPECT_FALSE(t.editor().TypeIsSelected(EditorSelectable::Kind::Marker));

    t.listener->selectType = VoxelArrayEditor::VoxelElement::FACES;
    t.Tap(at);
    EXPECT_TRUE(t.editor().IsSelected(EditorSelectable::Marker(ball)));
    EXPECT_TRUE(t.handles.rotateAxis->ActiveInHierarchy()) << "objects can be turned";
}

TEST(Touch, InEdgeModeATouchPicksTheNearestEdgeOfAFaceHoweverItsPaintIsTurned) {
    TouchScene t;
    // A lone cell, so the four edges round its top are outer ones. Between neighbours at one
    // height they would be flat seams, which cannot be picked.
    t.s.Cells({{2, 0, 2}}, nullptr, t.paint);
    t.listener->selectType = VoxelArrayEditor::VoxelElement::EDGES;
    const Vec3 centre = Voxel::FaceBounds({{2, 0, 2}, kUp}).Center();
    for (int orientation = 0; orientation < 8; orientation++) {
        t.editor().VoxelAt({2, 0, 2}, false)->faces[kUp].orientation = uint8_t(orientation);
        // The orientation was written straight into the voxel, so the editor has to be told before
        // the next frame.
        t.editor().VoxelModified({2, 0, 2});
        t.Frame();
        for (Vec3 side : {Vec3(1, 0, 0), Vec3(-1, 0, 0), Vec3(0, 0, 1), Vec3(0, 0, -1)}) {
            // 0.35 from the centre is 0.15 from the wanted edge, 0.5 from the two beside it and
            // 0.85 from the one opposite.
            Vec3 near = centre + side * 0.35f;
            int expected = -1;
            // The expected edge is looked up by where its middle lies, not by its place in the
            // list, so the check does not depend on how edges are numbered or paint is turned.
            for (int e : Voxel::FaceSurroundingEdges(kUp))
                if (glm::distance(Voxel::EdgeBounds({{2, 0, 2}, e}).Center(), centre + side * 0.5f) < 1e-4f)
                    expected = e;
            ASSERT_NE(expected, -1);
            t.Tap(t.Screen(near));
            std::vector<EditorSelectable> edges = t.editor().IterateSelected(EditorSelectable::Kind::Edge);
            // Each tap replaces the edge picked before it, so one edge is selected in every round.
            ASSERT_EQ(edges.size(), 1u) << "orientation " << orientation;
            EXPECT_EQ(edges[0].EdgeLoc(), (VoxelEdgeLoc{{2, 0, 2}, expected}))
                << "orientation " << orientation << ", toward " << side.x << "," << side.z;
        }
    }
}

}  // namespace
}  // namespace zx::test
