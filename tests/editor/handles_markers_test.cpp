// The ring and the arrows with objects selected, the markers' materials and layers, and the
// previews of behaviors.
#include <gtest/gtest.h>

#include "editor/markers/EntityPreviewManager.h"
#include "editor/markers/ObjectMarker.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/behaviors/HaloBehavior.h"
#include "game/behaviors/LightBehavior.h"
#include "game/behaviors/ReflectorBehavior.h"
#include "game/behaviors/RopeBehavior.h"
#include "game/behaviors/ScaleBehavior.h"
#include "game/objects/PlayerObject.h"
#include "game/objects/PropObject.h"
#include "touch_scene.h"

namespace zx::test {
namespace {

// The ball is painted and given its marker first, then added to the editor. It is returned
// unselected, so a test selects it when it needs to.
std::shared_ptr<Ball> PutBall(TouchScene& t, Vec3 position) {
    auto ball = std::make_shared<Ball>();
    ball->position = position;
    ball->paint.material = t.paint;
    t.editor().initObjectMarker(t.editor(), ball);
    t.editor().AddObject(ball);
    return ball;
}

// The ring tests pass positions alone, while an arrow drag also needs the motion since the last
// touch, which is zero unless given.
Touch TouchAt(Vec2 position, Vec2 delta = Vec2(0)) {
    Touch touch;
    touch.position = position;
    touch.deltaPosition = delta;
    return touch;
}

TEST(Handles, TurningTheRingFortyDegreesTurnsTheObjectsThirtyAndItEasesBack) {
    TouchScene t({2, 1, 2}, {60, 0, 0});
    // The balls stand at opposite corners about (2, 1, 2), the point the handles are set to, so
    // the ring turns both from their shared middle.
    auto a = PutBall(t, {1, 1, 1}), b = PutBall(t, {3, 1, 3});
    t.Frame();
    t.editor().SelectThing(EditorSelectable::Marker(a));
    t.editor().SelectThing(EditorSelectable::Marker(b));
    t.editor().SetMoveAxes({2, 1, 2});
    t.editor().AutoSetMoveAxesEnabled();
    t.Frame();
    RotateAxis& ring = *t.handles.ring;
    Vec2 centre = t.Screen(ring.Object().Position());
    // A screen point 80 pixels from the ring's centre at the given angle, so that a drag is pure
    // turning with no change of radius.
    auto around = [&](float degrees) {
        return centre + Vec2(std::cos(degrees * kDeg2Rad), std::sin(degrees * kDeg2Rad)) * 80.0f;
    };

    ring.TouchDown(TouchAt(around(10)));
    // The first drag repeats the touch-down point at 10 degrees and moves nothing. Eight more of 5
    // degrees each end at 50, a turn of 40 in all.
    for (float d = 10; d <= 50; d += 5) ring.TouchDrag(TouchAt(around(d)));
    ring.TouchUp();
    EXPECT_FLOAT_EQ(a->rotation, 30);
    EXPECT_FLOAT_EQ(b->rotation, 30);
    EXPECT_FLOAT_EQ(ring.value, 30);
    // No frame has run since the finger lifted, so the ring still stands at the full 40 degrees
    // while the balls are already held at 30.
    EXPECT_NEAR(ring.GetAxisAngle(), 40, 1e-3) << "the ring turned with the finger";
    // Easing happens as frames pass. Forty of them must bring the ring from 40 to within 0.05 of
    // 30.
    t.Frames(40);
    EXPECT_NEAR(ring.GetAxisAngle(), 30, 0.05) << "and eases back to the last turn";
}

// A motion worth 2.6 units must move the ball by 2.5 and no more. The 0.1 over the fifth step
// keeps rounding in the projection from dropping the count to 2.
TEST(Handles, WithOnlyObjectsSelectedAnArrowMovesInHalfSteps) {
    TouchScene t;
    auto ball = PutBall(t, {1, 1.5f, 1});
    t.Frame();
    t.editor().TouchDown(EditorSelectable::Marker(ball));
    t.editor().TouchUp();
    t.Frame();
    MoveAxis& x = t.Arrow(0);
    // One screen motion of 2.6 units along +X, worked out as the arrow does.
    Vec3 p = t.camera->WorldToScreenPoint(x.Object().Position());
    // A second point one arrow direction further on gives the arrow's heading on the screen.
    Vec3 q = t.camera->WorldToScreenPoint(x.Object().Position() + x.forwardDirection);
    // The heading is normalized in three dimensions, depth included, so its screen part can be
    // shorter than 1. The motion below is divided by that length to make up for it.
    Vec3 s = SafeNormalize(q - p);
    float d = glm::distance(x.Object().Position(), t.camera->Object().Position());
    Vec2 along = glm::normalize(Vec2(s));
    // This solves for the finger's path: multiplied by the distance, by 1.5 and by the length of
    // the screen heading, then divided by the pixel height, it comes back to 2.6 units.
    Vec2 motion = along * (2.6f * t.camera->PixelSize().y / (d * 1.5f * glm::length(Vec2(s))));

    x.TouchDown(TouchAt(Vec2(p)));
    x.TouchDrag(TouchAt(Vec2(p) + motion, motion));
    x.TouchUp();
    EXPECT_FLOAT_EQ(x.moveCount, 2.5f) << "five half steps";
    // The ball began at x = 1, and 1 + 2.5 gives 3.5. The handles must end at the same x, since
    // they go along with what they move.
    EXPECT_FLOAT_EQ(ball->position.x, 3.5f);
    EXPECT_NEAR(t.handles.axes->Position().x, 3.5f, 1e-4);
}

TEST(Handles, KeepTheirSizeOnScreen) {
    TouchScene t;
    t.editor().SetMoveAxes(t.pivot->Position());
    t.handles.axes->SetActive(true);
    t.Frame();
    MoveAxis& x = t.Arrow(0);
    // Measures on screen a piece of the arrow from -1 to 1 in its own space. TransformPoint takes
    // in the arrow's scale, so a change of that scale shows in the result.
    auto width = [&] {
        Vec3 a = t.camera->WorldToScreenPoint(x.Object().TransformPoint({-1, 0, 0}));
        Vec3 b = t.camera->WorldToScreenPoint(x.Object().TransformPoint({1, 0, 0}));
        return glm::distance(Vec2(a), Vec2(b));
    };
    float near = width();
    // With the arrow's scale unchanged, its width would fall to about a third. The frame that
    // follows gives the handle its chance to grow, and 5 percent is left for perspective.
    t.pivot->SetLocalScale(Vec3(3));  // the camera three times as far
    t.Frame();
    EXPECT_NEAR(width(), near, near * 0.05f);
}

// One marker's state, with the layer and materials it must show. Materials are given by name
// because the real ones exist only once the scene is built, and their order counts.
struct MarkerCase {
    const char* what;
    bool material, overlay, xRay, highlight, selected;
    int layer;
    std::vector<const char*> expected;  // "paint", "overlay", "x-ray", "highlight", "selected"
};

TEST(Markers, PickTheirMaterialsAndLayer) {
    // The rows fix which state wins. A highlight takes the place of the paint, a selection keeps
    // the paint and adds its own material, and a ball both selected and highlighted looks just
    // like a selected one.
    const std::vector<MarkerCase> cases = {
        {"painted", true, false, false, false, false, 0, {"paint"}},
        {"painted with an overlay", true, true, false, false, false, 0, {"paint", "overlay"}},
        {"an overlay alone is see-through", false, true, false, false, false, 10, {"overlay"}},
        {"x-ray", true, false, true, false, false, 8, {"x-ray"}},
        {"highlighted", true, false, false, true, false, 0, {"highlight"}},
        {"selected", true, false, false, false, true, 0, {"paint", "selected"}},
        {"selected while highlighted", true, false, false, true, true, 0, {"paint", "selected"}},
    };
    TouchScene t;
    t.Frame();
    MaterialRef overlay = std::make_shared<render::Material>("Overlay", "overlay");
    for (const MarkerCase& c : cases) {
        auto ball = std::make_shared<Ball>();
        ball->paint.material = c.material ? t.paint : nullptr;
        ball->paint.overlay = c.overlay ? overlay : nullptr;
        ball->xRay = c.xRay;
        t.editor().initObjectMarker(t.editor(), ball);
        t.editor().AddObject(ball);
        // Highlight and selection are applied to a marker that already exists, whereas paint and
        // x-ray are set before it is made. The table so covers both the first look and later
        // changes.
        if (c.highlight) ball->SetHighlight({1, 0, 0, 1});
        if (c.selected) t.editor().SelectThing(EditorSelectable::Marker(ball));
        auto& marker = static_cast<ObjectMarker&>(*ball->marker.Get());

        std::vector<MaterialRef> expected;
        for (std::string_view e : c.expected) {
            if (e == "paint") expected.push_back(t.paint);
            if (e == "overlay") expected.push_back(overlay);
            if (e == "x-ray") expected.push_back(t.editor().xRayMaterial);
            // The highlight material is read from this ball's own marker, while the x-ray and
            // selection materials come from the editor.
            if (e == "highlight") expected.push_back(marker.highlightMaterial);
            if (e == "selected") expected.push_back(t.editor().selectedMaterial);
        }
        EXPECT_EQ(marker.Object().GetComponent<render::MeshRenderer>()->Materials(), expected) << c.what;
        EXPECT_EQ(marker.Object().Layer(), c.layer) << c.what;
        EXPECT_EQ(marker.selected, c.selected) << c.what;
        // No case sets a position, so all the balls would share one place. Each is deleted before
        // the next is added.
        t.editor().DeleteObject(ball);
    }
}

TEST(Markers, APlayerShowsWhateverItsPaintWithADarkVisorWhereItFaces) {
    TouchScene t;
    t.Frame();
    auto player = std::make_shared<PlayerObject>();
    player->rotation = 90;
    t.editor().initObjectMarker(t.editor(), player);
    t.editor().AddObject(player);
    SceneObject& marker = player->marker->Object();
    auto* body = marker.GetComponent<render::MeshRenderer>();
    // The marker is a body with exactly one child, the visor. This check must stop the test before
    // front() is called on an empty list.
    ASSERT_EQ(marker.Children().size(), 1u);
    SceneObject* visor = marker.Children().front();
    auto* glass = visor->GetComponent<render::MeshRenderer>();
    ASSERT_EQ(glass->Materials().size(), 1u);
    // Kept for comparison by identity: the visor must still hold this very material after the body
    // has been painted and selected.
    const MaterialRef visorLook = glass->Materials()[0];

    ASSERT_EQ(body->Materials().size(), 1u) << "a template's player has no paint, and is drawn all the same";
    EXPECT_NE(body->Materials()[0], nullptr);
    EXPECT_NE(body->Materials()[0], visorLook);
    EXPECT_EQ(marker.Layer(), ObjectMarker::NO_MATERIAL_LAYER) << "the layer still follows the paint";
    // The turn is about the up axis, so a visor in front on +Z at rotation 0 comes round to +X at
    // 90. The marker's own rotation carries the child with it.
    EXPECT_GT(visor->Position().x, marker.Position().x + 0.2f) << "turned 90 degrees, it faces +X";

    // The paint is changed directly in the object and nothing is told of it. Selecting the player
    // next is what makes the marker pick up the new paint and layer.
    player->paint.material = t.paint;
    t.editor().SelectThing(EditorSelectable::Marker(player));
    EXPECT_EQ(body->Materials(), (std::vector<MaterialRef>{t.paint, t.editor().selectedMaterial}));
    EXPECT_EQ(glass->Materials(), std::vector<MaterialRef>{visorLook}) << "the visor never takes the body's paint";
    EXPECT_EQ(marker.Layer(), 0);
}

TEST(Markers, FollowTheObjectAndDieWithIt) {
    TouchScene t;
    auto ball = PutBall(t, {1, 1, 1});
    ball->rotation = 90;
    ball->position = {2, 1, 1};
    // Rotation and position were written straight into the object's fields. This call carries them
    // over to the marker.
    t.editor().ObjectModified(*ball);
    SceneObject& marker = ball->marker->Object();
    EXPECT_EQ(marker.tag, "ObjectMarker");
    EXPECT_EQ(marker.Parent(), &t.editor().Object());
    EXPECT_TRUE(ApproxEqual(marker.Position(), Vec3(2, 1, 1)));
    EXPECT_TRUE(ApproxEqual(marker.Rotation(), AngleAxis(90, zx::kUp)));
    t.editor().DeleteObject(ball);
    // The test's own pointer keeps the ball alive after deletion, so it can still be asked whether
    // it lives in the editor.
    EXPECT_FALSE(ball->AliveInEditor());
}

TEST(Markers, APropShowsItsModelAtItsPivot) {
    TouchScene t;
    auto prop = std::make_shared<PropObject>();
    prop->position = {1, 1, 1};
    t.editor().initObjectMarker(t.editor(), prop);
    t.editor().AddObject(prop);
    // The search takes in children, so the test does not depend on whether the model hangs on the
    // marker itself or below it.
    auto* renderer = prop->marker->Object().GetComponentInChildren<render::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_NE(renderer->GetMesh(), nullptr);
    EXPECT_EQ(renderer->Object().tag, "ObjectMarker");
    ASSERT_EQ(renderer->Materials().size(), 1u) << "unpainted, the model shows in its own colours";
    EXPECT_NE(renderer->Materials()[0], nullptr);
    // The lowest point of the model in its own space. If it were -0.5, bottom alignment would have
    // to raise the model by 0.5 to bring that point to the object's origin.
    float bottom = renderer->GetMesh()->GetBounds().min.y;

    prop->align = ObjectAlignment::Bottom;
    t.editor().ObjectModified(*prop);
    EXPECT_FLOAT_EQ(renderer->Object().LocalPosition().y, -bottom) << "standing on its origin";
}

template <class B>
std::shared_ptr<B> Give(Entity& e) {
    // The behavior is only appended to the entity and the preview manager hears nothing of it. The
    // caller must add the entity, or its first voxel, afterwards for a preview to appear.
    auto b = std::make_shared<B>();
    e.behaviors.push_back(b);
    return b;
}

/// The behavior's play component stands on one preview object of a ball, and of a substance
/// once it has its first voxel.
template <class B, class C>
void ExpectPreviewOnItsOwnObject(TouchScene& t, Vec3 at) {
    auto ball = PutBall(t, at);
    Give<B>(*ball);
    // The ball was in the editor before it got its behavior, so its previews have to be asked for
    // here.
    EntityPreviewManager::AddEntity(*ball);
    std::vector<SceneObject*> previews = EntityPreviewManager::PreviewObjects(*ball);
    ASSERT_EQ(previews.size(), 1u) << B::objectType.fullName;
    EXPECT_NE(previews[0]->GetComponent<C>(), nullptr) << B::objectType.fullName;
    EXPECT_TRUE(ApproxEqual(previews[0]->Position(), ball->position));

    auto substance = std::make_shared<Substance>();
    Give<B>(*substance);
    // The substance has its behavior before it has any voxel, and laying the first one must create
    // the preview without a call to AddEntity. The cell lies three above the ball, at (1, 4, 1)
    // for a ball at (1, 1, 1).
    t.s.Cells({Vec3i(at) + Vec3i(0, 3, 0)}, substance, t.paint);
    previews = EntityPreviewManager::PreviewObjects(*substance);
    ASSERT_EQ(previews.size(), 1u) << B::objectType.fullName << " on a substance";
    EXPECT_NE(previews[0]->GetComponent<C>(), nullptr);
}

TEST(Previews, LightsHalosAndReflectorsShowWhereTheirEntityIs) {
    TouchScene t;
    ExpectPreviewOnItsOwnObject<LightBehavior, LightComponent>(t, {1, 1, 1});
    ExpectPreviewOnItsOwnObject<HaloBehavior, HaloComponent>(t, {3, 1, 1});
    ExpectPreviewOnItsOwnObject<ReflectorBehavior, ReflectorComponent>(t, {5, 1, 1});
}

// A behavior is previewed while it is active whatever the sensor does and acts on its own entity.
// The test breaks one condition at a time and expects the preview to go.
TEST(Previews, AlwaysActiveBehaviorsOnTheirOwnEntityArePreviewed) {
    TouchScene t;
    auto ball = PutBall(t, {1, 1, 1});
    auto rope = Give<RopeBehavior>(*ball);
    EntityPreviewManager::AddEntity(*ball);
    std::vector<SceneObject*> previews = EntityPreviewManager::PreviewObjects(*ball);
    ASSERT_EQ(previews.size(), 1u);
    EXPECT_EQ(previews[0]->tag, "EditorPreview");
    EXPECT_TRUE(ApproxEqual(previews[0]->Position(), ball->position));
    EXPECT_NE(previews[0]->GetComponent<RopeComponent>(), nullptr);

    // Every change rebuilds: the old preview object goes.
    SceneObject* old = previews[0];
    EntityPreviewManager::BehaviorUpdated({ball.get()}, RopeBehavior::objectType);
    // No frame runs in between, so the old object must count as destroyed as soon as the behavior
    // is updated.
    EXPECT_TRUE(old->Destroyed());
    ASSERT_EQ(EntityPreviewManager::PreviewObjects(*ball).size(), 1u);

    ball->position = {3, 1, 1};
    // Moving needs no rebuild by AddEntity. The previews are fetched again rather than reusing a
    // pointer from before the update above.
    EntityPreviewManager::UpdateEntityPosition(*ball);
    EXPECT_TRUE(ApproxEqual(EntityPreviewManager::PreviewObjects(*ball)[0]->Position(), ball->position));

    rope->condition = EntityBehavior::Condition::ON;
    EntityPreviewManager::AddEntity(*ball);
    EXPECT_TRUE(EntityPreviewManager::PreviewObjects(*ball).empty()) << "switched by the sensor";

    // BOTH makes the rope active at all times again, so the other entity as target is the only
    // reason left for showing no preview.
    rope->condition = EntityBehavior::Condition::BOTH;
    auto other = PutBall(t, {4, 1, 1});
    rope->targetEntity = EntityReference(other.get());
    EntityPreviewManager::AddEntity(*ball);
    EXPECT_TRUE(EntityPreviewManager::PreviewObjects(*ball).empty()) << "aimed at another entity";

    rope->targetEntity = EntityReference(ball.get());
    t.editor().DeleteObject(ball);
    EXPECT_TRUE(EntityPreviewManager::PreviewObjects(*ball).empty()) << "deleting the object removes them";
}

TEST(Previews, ScaleShowsOnTheMarkerNeverVanishingAndNotOnSubstances) {
    TouchScene t;
    auto ball = std::make_shared<Ball>();
    ball->paint.material = t.paint;
    // Sizes below 0.1 are raised to 0.1 with their sign kept, so 2 stays, 0 becomes 0.1 and -0.05
    // becomes -0.1. The marker thus never flattens to nothing.
    Give<ScaleBehavior>(*ball)->scale = {2, 0, -0.05f};
    t.editor().initObjectMarker(t.editor(), ball);
    t.editor().AddObject(ball);  // which adds the previews
    t.Frame();
    EXPECT_TRUE(ApproxEqual(ball->marker->Object().LocalScale(), Vec3(2, 0.1f, -0.1f)));
    EXPECT_TRUE(EntityPreviewManager::PreviewObjects(*ball).empty()) << "on the marker itself";

    auto substance = std::make_shared<Substance>();
    Give<ScaleBehavior>(*substance)->scale = Vec3(3);
    // The rope is there to show that the substance does get previews. A count of 1 then means that
    // the scale alone was left out.
    Give<RopeBehavior>(*substance);
    t.s.Cells({{0, 0, 0}}, substance, t.paint);  // its first voxel brings its previews
    EXPECT_EQ(EntityPreviewManager::PreviewObjects(*substance).size(), 1u) << "the rope, not the scale";
    t.editor().DeleteSubstance(substance);
    EXPECT_TRUE(EntityPreviewManager::PreviewObjects(*substance).empty()) << "its last voxel takes them";
}

}  // namespace
}  // namespace zx::test
