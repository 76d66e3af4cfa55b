// A user sculpts in the editor with the mouse: pulls and pushes with the arrows, makes a
// substance and pulls it into a wall, bevels a whole run of edges, places and turns balls, and
// moves the camera about.
#include <cmath>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "editor/input/TransformAxis.h"
#include "editor_journey.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"
#include "world/entities/ObjectEntity.h"
#include "world/store/Substance.h"

namespace zx {
namespace {

using nlohmann::json;
constexpr int kUp = 3;

/// The arrow of an axis among the editor's handles.
MoveAxis& Arrow(VoxelArrayEditor& editor, int axis) {
    for (SceneObject* child : editor.axes->Children())
        if (auto* arrow = child->GetComponent<MoveAxis>(); arrow && arrow->forwardDirection[axis] > 0.5f) return *arrow;
    throw std::logic_error("no arrow for that axis");
}

bool HasText(const json& state, const std::string& text) {
    for (const json& t : state["texts"])
        if (t["text"] == text) return true;
    return false;
}

class Sculpting : public EditorJourney {
protected:
    /// Takes hold of an arrow on its `side` (+1 or -1) half and moves the mouse, a frame at a
    /// time, so that the arrow travels `cells` along its axis, without letting go.
    MoveAxis& HoldArrow(int axis, int side, float cells) {
        MoveAxis& arrow = Arrow(Editor(), axis);
        SceneObject& o = arrow.Object();
        Vec3 grip = o.Position() + arrow.forwardDirection * (0.6f * float(side) * o.LocalScale().x);
        Press(Screen(grip));
        // The grip takes hold when the pointer first moves, and that motion is not applied.
        MoveTo(Mouse() + Vec2(0, 4.0f * float(side)));
        const int frames = 10;
        for (int i = 0; i < frames; i++) {
            render::Camera& camera = Camera();
            Vec3 p = camera.WorldToScreenPoint(o.Position());
            Vec3 q = camera.WorldToScreenPoint(o.Position() + arrow.forwardDirection);
            Vec3 s = SafeNormalize(q - p);
            float d = glm::distance(o.Position(), camera.Object().Position());
            float pixels = cells / float(frames) * camera.PixelSize().y / (d * 1.5f * glm::length(Vec2(s)));
            MoveTo(Mouse() + glm::normalize(Vec2(s)) * pixels);
        }
        return arrow;
    }
    /// Taps the create button and picks a type of the named tab.
    void Create(const std::string& tab, const std::string& type) {
        Do("frames 20");  // the bar moves while the properties panel slides in or out
        Do("tap create");
        Do("tap " + tab);
        Do("tap \"" + type + "\"");
        Do("frames 2");
    }
    /// A tap on the empty space beside the room: nothing selected, no handles in the way.
    void TapNothing() { Do("tap-world 1100 560"); }
};

TEST_F(Sculpting, AnArrowDraggedTwoAndAHalfCellsPullsAColumnOfTwoAndPushesItBack) {
    NewIndoorWorld("Column");
    Do("tap-world 2.5 0 -1.5");
    ASSERT_EQ(State()["selected"]["faces"], json::array({json::array({2, -1, -2, kUp})}));

    MoveAxis& up = HoldArrow(1, 1, 2.5f);
    EXPECT_FLOAT_EQ(up.moveCount, 2);
    EXPECT_TRUE(HasText(State(), "2")) << "the bar shows how far the drag has gone";
    Release();
    VoxelArrayEditor& editor = Editor();
    EXPECT_NE(editor.FindVoxel({2, 0, -2}), nullptr);
    EXPECT_NE(editor.FindVoxel({2, 1, -2}), nullptr);
    EXPECT_EQ(editor.FindVoxel({2, 2, -2}), nullptr) << "a column of two";
    EXPECT_EQ(State()["selected"]["faces"], json::array({json::array({2, 1, -2, kUp})}));

    Do("frames 30");  // the arrow glides back to the handles
    HoldArrow(1, 1, -2.5f);
    Release();
    EXPECT_EQ(editor.FindVoxel({2, 0, -2}), nullptr) << "pushed back into the floor";
    EXPECT_FALSE(editor.FaceAt({{2, -1, -2}, kUp}).IsEmpty());
}

TEST_F(Sculpting, OnePullOfThreeMakesASolidSubstanceWhichAPullCarriesIntoTheWall) {
    NewIndoorWorld("Pillar");
    Do("tap-world -2.5 0 -1.5");
    Create("Substance", "Solid Substance");
    HoldArrow(1, 1, 3.2f);
    Release();
    VoxelArrayEditor& editor = Editor();
    EXPECT_EQ(editor.substanceToCreate, nullptr);
    Substance* pillar = editor.SubstanceAt({-3, 0, -2});
    ASSERT_NE(pillar, nullptr);
    for (int y : {1, 2}) EXPECT_EQ(editor.SubstanceAt({-3, y, -2}), pillar) << "one substance, three high";
    EXPECT_EQ(editor.FindVoxel({-3, 3, -2}), nullptr);

    // Its side toward the west wall, a cell from it, pulled two cells: into the wall.
    TapNothing();
    Do("tap-world -3 1.5 -1.5");
    ASSERT_EQ(State()["selected"]["faces"], json::array({json::array({-3, 1, -2, 0})}));
    Do("frames 30");
    HoldArrow(0, -1, -2.2f);
    Release();
    EXPECT_EQ(editor.SubstanceAt({-4, 1, -2}), pillar);
    EXPECT_EQ(editor.SubstanceAt({-5, 1, -2}), pillar) << "the wall gave way";
    EXPECT_FALSE(editor.FaceAt({{-6, 1, -2}, 1}).IsEmpty()) << "and lines the hole behind the substance";
    EXPECT_FALSE(editor.FaceAt({{-5, 1, -2}, 0}).IsEmpty());
}

TEST_F(Sculpting, AHandleBehindAnXRaySubstanceIsGrabbedThroughIt) {
    NewIndoorWorld("Glass");
    Do("tap-world -2.5 0 -0.5");
    Create("Substance", "Solid Substance");
    HoldArrow(1, 1, 3.2f);
    Release();
    Substance* pillar = Editor().SubstanceAt({-3, 1, -1});
    ASSERT_NE(pillar, nullptr);
    Do("frames 20");
    // Its check box sits at the right end of the row that the label begins.
    const json texts = State()["texts"];
    for (const json& text : texts)
        if (text["text"] == "X-Ray?") {
            float y = text["rect"][1].get<float>() + text["rect"][3].get<float>() / 2;
            Do("tap-at 228 " + std::to_string(y));
            break;
        }
    ASSERT_TRUE(pillar->xRay);

    // Floor behind the pillar, reached by a box begun beside it: the box looks through it.
    TapNothing();
    Do("drag " + Pixel({-0.5f, 0, 2.5f}) + " " + Pixel({-0.5f, 0, 0.5f}));
    ASSERT_GE(State()["selected"]["count"].get<int>(), 2);
    Do("frames 30");

    // A grip of an arrow that the pillar hides from the eye.
    render::Camera& camera = Camera();
    PhysicsWorld& physics = PhysicsWorld::Of(EditorFile::instance->GetScene());
    std::optional<Vec2> hidden;
    for (int axis = 0; axis < 3 && !hidden; axis++)
        for (int side : {1, -1}) {
            MoveAxis& arrow = Arrow(Editor(), axis);
            SceneObject& o = arrow.Object();
            Vec2 at = Screen(o.Position() + arrow.forwardDirection * (0.6f * float(side) * o.LocalScale().x));
            render::Ray ray = camera.ScreenPointToRay(at);
            RaycastHit hit;
            if (physics.Raycast(ray.origin, ray.direction, hit, PhysicsWorld::kInfinity, uint32_t(-5)) &&
                hit.collider && hit.collider->Object().tag == "Voxel" &&
                Editor().SubstanceAt(Vec3i(glm::floor(hit.point + ray.direction * 0.01f))) == pillar) {
                hidden = at;
                break;
            }
        }
    ASSERT_TRUE(hidden) << "an arrow stands behind the pillar";
    Press(*hidden);
    MoveTo(*hidden + Vec2(0, -6));
    EXPECT_EQ(Listener().currentTouchOperation, TouchListener::TouchOperation::MOVE);
    Release();
}

TEST_F(Sculpting, ADoubleTapInBevelModeBevelsAWholeRunOfEdges) {
    NewIndoorWorld("Bevels");
    Do("tap overflow");
    Do("tap Bevel");
    // Just off the foot of the east wall: the floor's edge along it is nearest.
    Do("tap-world 3.9 0 0.5 2");
    json edges = State()["selected"]["edges"];
    ASSERT_GE(edges.size(), 8u) << edges.dump();
    Do("tap bevelCurve");
    VoxelArrayEditor& editor = Editor();
    for (const json& e : edges) {
        VoxelEdgeLoc loc{{e[0].get<int>(), e[1].get<int>(), e[2].get<int>()}, e[3].get<int>()};
        EXPECT_EQ(editor.EdgeAt(loc).GetBevelType(), VoxelEdge::BevelType::CURVE) << e.dump();
    }
    Do("tap done");
    EXPECT_FALSE(editor.SomethingIsSelected()) << "leaving bevel mode leaves nothing selected";
}

TEST_F(Sculpting, TwoBallsOnOneFaceAreShovedUpTogetherAndTurnedByTheRing) {
    NewIndoorWorld("Balls");
    for (int i = 0; i < 2; i++) {
        TapNothing();
        Do("tap-world -1.9 0 -2.9");  // the near corner of the face, clear of the first ball
        Create("Object", "Ball");
    }
    std::vector<std::shared_ptr<ObjectEntity>> balls;
    for (const auto& [key, obj] : Editor().IterateObjects())
        if (obj->ObjectType().fullName == "Ball") balls.push_back(obj);
    ASSERT_EQ(balls.size(), 2u);
    EXPECT_FLOAT_EQ(balls[0]->position.y, 0.5f) << "resting on the floor";
    EXPECT_FLOAT_EQ(balls[1]->position.y, 1.0f) << "the next, half a step above it";

    // The lower one, tapped low, pushed up by half a step, shoves the upper one.
    TapNothing();
    Do("tap-world -1.75 0.25 -2.75");
    ASSERT_EQ(State()["selected"]["objects"].size(), 1u);
    ASSERT_FLOAT_EQ(State()["selected"]["objects"][0]["position"][1].get<float>(), 0.5f);
    Do("frames 30");
    HoldArrow(1, 1, 0.7f);
    Release();
    EXPECT_FLOAT_EQ(balls[0]->position.y, 1.0f);
    EXPECT_FLOAT_EQ(balls[1]->position.y, 1.5f);

    // Both, by a box from one marker to the other, turned 40 degrees by the ring: 30.
    TapNothing();
    Do("drag " + Pixel({-1.75f, 0.75f, -2.75f}) + " " + Pixel({-1.6f, 1.9f, -2.6f}));
    ASSERT_EQ(State()["selected"]["objects"].size(), 2u);
    Do("frames 30");
    RotateAxis& ring = *Editor().rotateAxis->GetComponent<RotateAxis>();
    Vec2 centre = Screen(ring.Object().Position());
    // A grip of the ring off to the side, clear of the arrows on screen.
    Vec2 grip = Screen(ring.Object().TransformPoint({0.3536f, 0, -0.3536f}));
    float radius = glm::distance(grip, centre), start = std::atan2(grip.y - centre.y, grip.x - centre.x);
    Press(grip);
    for (int degrees = 5; degrees <= 40; degrees += 5) {
        float a = start + float(degrees) * kDeg2Rad;
        MoveTo(centre + Vec2(std::cos(a), std::sin(a)) * radius);
    }
    Release();
    for (const auto& ball : balls) EXPECT_FLOAT_EQ(std::abs(ball->rotation), 30) << "two turns of 15";
    Do("frames 40");
    EXPECT_NEAR(std::abs(ring.value), 30, 1e-3);
}

TEST_F(Sculpting, TheCameraOrbitsPansAndZoomsWithoutAJumpOrARoll) {
    NewIndoorWorld("View");
    SceneObject& pivot = *EditorFile::instance->cameraPivot;
    SceneObject& eye = Camera().Object();
    auto expectStill = [&](MouseButton button) {
        Vec3 before = eye.Position();
        Press({700, 420}, button);
        EXPECT_LT(glm::distance(eye.Position(), before), 1e-3f) << "no jump when the fingers touch down";
    };

    expectStill(MouseButton::Right);
    Quat turned = pivot.Rotation();
    for (int i = 0; i < 40; i++) MoveTo(Mouse() + Vec2(6, 30));  // up past the pole, and round
    Release(MouseButton::Right);
    EXPECT_LT(std::abs(glm::dot(turned, pivot.Rotation())), 0.999f) << "the view turned";
    EXPECT_NEAR(pivot.Right().y, 0, 1e-4) << "the horizon stays level, even at the pole";
    float pitch = QuatToEuler(pivot.Rotation()).x;
    EXPECT_NEAR(pitch > 180 ? pitch - 360 : pitch, 90, 1e-3) << "looking straight down, no further";

    expectStill(MouseButton::Middle);
    Vec3 at = pivot.Position();
    for (int i = 0; i < 10; i++) MoveTo(Mouse() + Vec2(15, 0));
    Release(MouseButton::Middle);
    EXPECT_GT(glm::distance(pivot.Position(), at), 0.5f) << "three fingers pan in orbit mode";
    EXPECT_NEAR(pivot.Right().y, 0, 1e-4);

    // The pinch first takes the pivot to the surface under the fingers, on the line of sight.
    Vec3 before = eye.Position();
    Do("pinch 2");
    EXPECT_LT(glm::distance(eye.Position(), pivot.Position()), 0.9f * glm::distance(before, pivot.Position()))
        << "spreading brings the camera closer";
}

}  // namespace
}  // namespace zx
