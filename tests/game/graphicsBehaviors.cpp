// The graphics behaviors in play, judged from what is drawn: Visible shows an entity only while
// on, a Light lights what is near it, a Halo glows without lighting, a Reflector captures on each
// turn-on; and each leaves nothing behind when its entity goes.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ReflectionProbe.h"
#include "game/behaviors/HaloBehavior.h"
#include "game/behaviors/LightBehavior.h"
#include "game/behaviors/PhysicsBehavior.h"
#include "game/behaviors/ReflectorBehavior.h"
#include "game/behaviors/RopeBehavior.h"
#include "game/behaviors/SoundBehavior.h"
#include "game/behaviors/VisibleBehavior.h"
#include "game/sensors/TouchSensor.h"
#include "physicsPlay.h"
#include "support/RenderScenes.h"

namespace zx::test {
namespace {

using testing::Brightness;
using Condition = EntityBehavior::Condition;

/// A dark room seen from above, with entities made as play makes them: an object with a
/// DynamicEntityComponent, its renderers switched off until a Visible behavior turns them on.
class GraphicsStage {
public:
    // The default eye sits a hair off the vertical, which keeps the view direction from running
    // exactly along the up axis.
    explicit GraphicsStage(int width = 96, int height = 64, Vec3 eye = {0, 8, -0.01f})
        : harness_(width, height, [eye](Scene& scene) {
              render::RenderSettings& s = render::RenderSystem::Of(scene).settings;
              // With black ambient light, no reflections and a black background, anything bright
              // in a picture comes from what the test put there. The checks for a brightness of
              // exactly 0 rest on this.
              s.ambientMode = render::AmbientMode::Flat;
              s.ambientSky = Color::Black();
              s.reflectionIntensity = 0;
              render::Camera& camera = testing::AddCamera(scene, eye, {0, 0, 0}, 90);
              camera.clear = render::ClearMode::SolidColor;
              camera.background = Color::Black();
          }) {
        // The ids are static state shared by all tests in the process, so each stage starts them
        // afresh before any entity is made.
        EntityReference::ResetEntityIds();
        EntityReference::DoneLoadingEntities();
    }

    Scene& GetScene() { return harness_.GetScene(); }
    const render::Camera& Camera() { return *GetScene().FindComponent<render::Camera>(); }

    /// A white floor, drawn whatever the behaviors do.
    void Floor() {
        testing::AddMesh(GetScene(), render::MakePlane({16, 16}), testing::ColorMaterial(Color::White()), {0, 0, 0});
    }
    /// A white box at `at`, undrawn as play starts it.
    Thing Box(Vec3 at) {
        // The Unlit shader shows the box white without any light, so a test can tell drawn from
        // undrawn in a dark room.
        render::MeshRenderer& r =
            testing::AddMesh(GetScene(), render::MakeBox(), testing::ColorMaterial(Color::White(), "Unlit"), at);
        r.SetEnabled(false);
        SceneObject& o = r.Object();
        auto entity = std::make_shared<StandIn>();
        auto& c = o.AddComponent<DynamicEntityComponent>();
        c.entity = entity;
        // Entity and component point at each other, as the behaviors expect to get from one to the
        // other; the returned Thing also keeps a share in the entity.
        entity->component = Handle<EntityPlayComponent>(c);
        return {&o, &c, entity};
    }

    Image Frame() { return harness_.Frame(); }
    // Projects the point through the stage's camera and reads the single pixel it lands on. The
    // point must be in view and not hidden by something nearer, or the brightness belongs to
    // something else.
    float BrightnessAt(const Image& image, Vec3 world) {
        Vec3 p = Camera().WorldToScreenPoint(world);
        return Brightness(image.At(int(p.x), int(p.y)));
    }

private:
    testing::RenderHarness harness_;
};

TEST(GraphicsBehaviors, VisibleDrawsAnEntityOnlyWhileOn) {
    GraphicsStage stage;
    Thing box = stage.Box({0, 0, 0});
    box.Sense<SwitchSensor>();
    box.Behave<VisibleBehavior>(Condition::ON);
    // This frame lets the behaviors take up the current state; the picture judged is that of the
    // next one. The same pair of frames follows each switch below.
    stage.Frame();
    EXPECT_EQ(stage.BrightnessAt(stage.Frame(), {0, 0.5f, 0}), 0) << "off at first: not drawn";
    box.Switch().Set(true);
    stage.Frame();
    EXPECT_GT(stage.BrightnessAt(stage.Frame(), {0, 0.5f, 0}), 200);
    box.Switch().Set(false);
    stage.Frame();
    EXPECT_EQ(stage.BrightnessAt(stage.Frame(), {0, 0.5f, 0}), 0) << "hidden again";
}

TEST(GraphicsBehaviors, TwoVisiblesOnOppositeConditionsKeepTheEntityDrawnAtEverySwitch) {
    GraphicsStage stage;
    Thing box = stage.Box({0, 0, 0});
    box.Sense<SwitchSensor>();
    box.Behave<VisibleBehavior>(Condition::ON);
    box.Behave<VisibleBehavior>(Condition::OFF);
    for (int frame = 0; frame < 40; frame++) {
        // Switches on at frames 5 and 25 and off at 15 and 35, so both directions are crossed
        // twice.
        if (frame % 10 == 5) box.Switch().Set(frame % 20 == 5);
        Image image = stage.Frame();
        // The box starts with its renderer off, so frame 0 is not judged. Every later picture is,
        // including those right at a switch, where a gap between one behavior ending and the other
        // starting would show as a dark frame.
        if (frame > 0) {
            EXPECT_GT(stage.BrightnessAt(image, {0, 0.5f, 0}), 200) << "frame " << frame;
        }
    }
}

TEST(GraphicsBehaviors, ALightLightsItsSurroundingsWhileOnAndEndsWithItsEntity) {
    GraphicsStage stage;
    stage.Floor();
    Thing lamp = stage.Box({-3, 1, 0});
    lamp.Sense<SwitchSensor>();
    auto& light = lamp.Behave<LightBehavior>(Condition::ON);
    light.size = 3;
    light.intensity = 2;
    light.color = Color(1, 0.5f, 0.25f);
    stage.Frame();
    // This spot is about 1.8 from the lamp, inside the size of 3; the one at x = 3 checked later
    // is about 6.1 away. The lamp has no Visible behavior, so its box does not brighten the
    // picture.
    EXPECT_EQ(stage.BrightnessAt(stage.Frame(), {-3, 0, 1.5f}), 0) << "the floor is dark while the light is off";

    lamp.Switch().Set(true);
    stage.Frame();
    Image lit = stage.Frame();
    EXPECT_GT(stage.BrightnessAt(lit, {-3, 0, 1.5f}), 60);
    EXPECT_EQ(stage.BrightnessAt(lit, {3, 0, 0}), 0) << "beyond its size the light reaches nothing";
    auto lights = stage.GetScene().FindComponents<render::Light>();
    ASSERT_EQ(lights.size(), 1u);
    // The light sits on a child object of the entity, not on the entity's own object, so
    // destroying the entity takes the light with it.
    EXPECT_EQ(lights[0]->Object().Parent(), lamp.object) << "at the entity's origin";
    EXPECT_EQ(lights[0]->Object().Position(), lamp.Position());
    EXPECT_FALSE(lights[0]->shadows);

    lamp.object->Destroy();
    stage.Frame();
    EXPECT_TRUE(stage.GetScene().FindComponents<render::Light>().empty());
}

TEST(GraphicsBehaviors, AHaloGlowsWithoutLightingTheFloor) {
    GraphicsStage stage;
    stage.Floor();
    Thing glow = stage.Box({0, 1, 0});
    auto& halo = glow.Behave<HaloBehavior>();
    halo.size = 2;
    halo.color = Color(0.2f, 0.6f, 1);
    stage.Frame();
    Image image = stage.Frame();
    auto lights = stage.GetScene().FindComponents<render::Light>();
    // A halo is built from a Light component too, so it turns up in this search; what sets it
    // apart here is its fixed intensity.
    ASSERT_EQ(lights.size(), 1u);
    EXPECT_EQ(lights[0]->intensity, HaloComponent::INTENSITY);
    EXPECT_TRUE(lights[0]->IsActive());
    // A point 0.6 beside the centre lies outside the undrawn unit box but well within the glow of
    // size 2. The halo's colour has five times as much blue as red.
    Vec3 p = stage.Camera().WorldToScreenPoint({0.6f, 1, 0});
    Color32 c = image.At(int(p.x), int(p.y));
    EXPECT_GT(c.b, c.r) << "glows in its colour";
    EXPECT_GT(c.b, 40);
    // About 4.1 from the halo's centre, more than twice its size.
    EXPECT_EQ(stage.BrightnessAt(image, {0, 0, 4}), 0) << "beyond the glow the floor stays dark";
}

TEST(GraphicsBehaviors, AReflectorCapturesOnEachTurnOnOrEveryFrameWhenRealTime) {
    GraphicsStage stage;
    Thing mirror = stage.Box({0, 0, 0});
    mirror.Sense<SwitchSensor>();
    mirror.Behave<ReflectorBehavior>(Condition::ON).size = 10;
    Thing live = stage.Box({4, 0, 0});
    live.Behave<ReflectorBehavior>().realtime = true;
    stage.Frame();
    auto* liveProbe = live.object->GetComponent<render::ReflectionProbe>();
    ASSERT_TRUE(liveProbe);
    EXPECT_TRUE(liveProbe->Enabled() && liveProbe->everyFrame);
    // The always-on reflector has its probe after one frame, while the switched one has none until
    // its behavior turns on.
    EXPECT_EQ(mirror.object->GetComponent<render::ReflectionProbe>(), nullptr)
        << "made only when its behavior first turns on";

    // The second turn shows that the probe outlives a turn-off: it is disabled, not removed, and
    // its capture count goes on from 1 to 2.
    for (int turn = 1; turn <= 2; turn++) {
        SCOPED_TRACE(turn);
        mirror.Switch().Set(true);
        for (int i = 0; i < 4; i++) {
            stage.Frame();
            // The mirror shifts by 0.1 a frame from the second pass on, so a capture triggered by
            // movement would push the count above the number of turns.
            mirror.object->SetPosition({0, 0, 0.1f * float(i)});  // moving does not capture again
        }
        auto* probe = mirror.object->GetComponent<render::ReflectionProbe>();
        ASSERT_TRUE(probe);
        EXPECT_EQ(probe->size, Vec3(10));
        EXPECT_TRUE(probe->Enabled());
        EXPECT_EQ(probe->Captures(), turn) << "captured once on each turn-on";
        mirror.Switch().Set(false);
        for (int i = 0; i < 3; i++) stage.Frame();
        EXPECT_FALSE(probe->Enabled());
    }
    // One frame at the start and seven in each of two turns make 15, so 10 leaves room for a slow
    // start.
    EXPECT_GE(liveProbe->Captures(), 10) << "a real-time one is captured every frame";
}

TEST(GraphicsBehaviors, ARealTimeReflectorPreviewCapturesOnlyWhenMoved) {
    GraphicsStage stage;
    Thing preview = stage.Box({0, 0, 0});
    // The tag alone changes how the reflector treats realtime: without it the same setting gives a
    // probe that captures every frame, as the test above expects.
    preview.object->tag = "EditorPreview";
    preview.Behave<ReflectorBehavior>().realtime = true;
    stage.Frame();
    stage.Frame();
    auto* probe = preview.object->GetComponent<render::ReflectionProbe>();
    ASSERT_TRUE(probe);
    EXPECT_FALSE(probe->everyFrame);
    // Read after two frames, so that the capture made at the start is already in the count.
    int before = probe->Captures();
    stage.Frame();
    EXPECT_EQ(probe->Captures(), before) << "still: not captured again";
    preview.object->SetPosition({1, 0, 0});
    stage.Frame();
    stage.Frame();
    // Two frames have passed since the move but only one capture is added, so a move must not be
    // taken for a new one on the next frame.
    EXPECT_EQ(probe->Captures(), before + 1) << "moved: captured again";
}

// Also leaves a picture of the lamp for a person to look at.
TEST(GraphicsBehaviors, AVisibleLampWithALightAndAHaloWarmsTheFloorAroundIt) {
    // A low eye in front of the lamp, in place of the view from above, shows both the lamp's side
    // and the floor around it.
    GraphicsStage stage(320, 200, {0, 3, -5});
    stage.Floor();
    Thing lamp = stage.Box({0, 0.5f, 0});
    lamp.Behave<VisibleBehavior>();
    auto& light = lamp.Behave<LightBehavior>();
    light.size = 8;
    light.color = Color(1, 0.8f, 0.5f);
    lamp.Behave<HaloBehavior>().size = 1.5f;
    stage.Frame();
    Image image = stage.Frame();
    WritePngFile(testing::PictureFolder() / "lamp-with-halo.png", image);
    EXPECT_GT(stage.BrightnessAt(image, {0, 0.5f, 0}), 200) << "the lamp itself is drawn";
    // About 2.7 from the lamp: within the light's size of 8 but outside the halo's 1.5, so the
    // warm tint on the white floor is the light's.
    Vec3 p = stage.Camera().WorldToScreenPoint({2.5f, 0, -1});
    Color32 floor = image.At(int(p.x), int(p.y));
    EXPECT_GT(floor.r, floor.b + 20) << "lit in the lamp's warm colour";
}

TEST(GraphicsBehaviors, WhatABehaviorOnAnActivatorMadeGoesWhenTheActivatorLeaves) {
    // The switch is global, so the last line of this test must turn drawing on again for the tests
    // after it. An ASSERT in between would return early and skip that; the checks here use EXPECT.
    render::RenderSystem::SetDrawing(false);  // no GPU here
    Play play;
    Thing zone = play.Block({0, 0, 0}, {2, 1, 1});
    zone.Sense<TouchSensor>();
    // The five behaviors differ in type but share the flag through their base class, so one loop
    // over base pointers sets it. With the flag set, each acts on whatever touches the zone and
    // not on the zone.
    for (EntityBehavior* b : std::initializer_list<EntityBehavior*>{
             &zone.Behave<LightBehavior>(), &zone.Behave<HaloBehavior>(), &zone.Behave<ReflectorBehavior>(),
             &zone.Behave<SoundBehavior>(), &zone.Behave<RopeBehavior>()})
        b->targetEntityIsActivator = true;
    Thing ball = play.Ball({-2, 0.5f, 0.5f});
    ball.Behave<PhysicsBehavior>().gravity = false;
    play.Frame();
    ball.Body().SetVelocity({4, 0, 0});
    // The light and the halo each bring a Light, and the reflector, sound and rope one component
    // each of their own kind: 2 + 1 + 1 + 1 = 5.
    auto count = [&] {
        Scene& scene = play.GetScene();
        return scene.FindComponents<render::Light>().size() + scene.FindComponents<render::ReflectionProbe>().size() +
               scene.FindComponents<AudioSource>().size() + scene.FindComponents<render::LineRenderer>().size();
    };
    // At 4 a second from x = -2 the ball is near x = 1, the middle of the zone. After one more
    // second it is near x = 5, clear of the zone's end at 2.
    play.Run(0.75f);
    EXPECT_EQ(count(), 5u) << "a light, a glow, a probe, a source and a line on the ball while it is inside";
    // The parent is the ball, so the light moves with it and is not left at the zone.
    EXPECT_EQ(ball.Get<LightComponent>()->lightComponent.Get()->Object().Parent(), ball.object);
    play.Run(1);
    EXPECT_EQ(count(), 0u) << "gone once it has left";
    render::RenderSystem::SetDrawing(true);
}

}  // namespace
}  // namespace zx::test
