// The graphics behaviors in a real play scene, seen through the player's eye at dusk: a block
// with Visible, Light and Halo is drawn and lights the floor; a glaring white block without
// Visible is not drawn at all. Leaves the picture for a person to look at.
#include <gtest/gtest.h>

#include "game/behaviors/HaloBehavior.h"
#include "game/behaviors/LightBehavior.h"
#include "game/behaviors/VisibleBehavior.h"
#include "playerStage.h"
#include "support/RenderScenes.h"
#include "world/store/Substance.h"

namespace zx::test {
namespace {

// Makes the voxel, gives it a substance of its own and paints all its faces. The material goes on
// before VoxelModified, so the voxel is reported as changed only when it is complete. The
// substance has no play object yet; InitEntitySceneObject makes it later.
std::shared_ptr<Substance> BlockAt(VoxelArray& s, Vec3i cell, Color color, const char* shader = "Standard") {
    auto substance = std::make_shared<Substance>();
    auto paint = std::make_shared<render::Material>(shader, "block");
    paint->SetColor(color);
    s.VoxelAt(cell, true);
    s.SetSubstance(cell, substance);
    for (auto& f : s.VoxelAt(cell, false)->faces) f.material = paint;
    s.VoxelModified(cell);
    return substance;
}

TEST(GraphicsInPlay, OnlyVisibleSubstancesAreDrawnAndALightWarmsTheFloorAtDusk) {
    testing::OffscreenContext context(320, 200);
    render::RenderSystem::SetDrawing(false);
    Engine engine;
    engine.input.touchSupported = true;
    // Declared outside the builder, which fills them by reference each time the scene loads; the
    // checks below read them after loading.
    std::shared_ptr<Substance> lamp, ghost;
    engine.RegisterScene("playScene", [&](Scene& scene) {
        BuildPlayScene(scene, {.buildWorld = [&](VoxelArray& s) {
                           PlayStage::Build(s, PlayWorld{});
                           lamp = BlockAt(s, {1, 0, 5}, Color(1, 1, 1));
                           lamp->behaviors.push_back(std::make_shared<VisibleBehavior>());
                           auto light = std::make_shared<LightBehavior>();
                           light->size = 6;
                           light->intensity = 2;
                           light->color = Color(1, 0.6f, 0.3f);
                           lamp->behaviors.push_back(light);
                           auto halo = std::make_shared<HaloBehavior>();
                           halo->size = 1.5f;
                           halo->color = Color(1, 0.8f, 0.5f);
                           lamp->behaviors.push_back(halo);
                           ghost = BlockAt(s, {-2, 0, 8}, Color(1, 1, 1), "Unlit");
                           // As the world reader does in play, once every voxel is in.
                           lamp->InitEntitySceneObject(s, true);
                           ghost->InitEntitySceneObject(s, true);
                       }});
        render::RenderSettings& settings = render::RenderSystem::Of(scene).settings;
        settings.ambientMode = render::AmbientMode::Flat;
        settings.ambientSky = Color(0.05f, 0.05f, 0.08f);
        settings.reflectionIntensity = 0;
    });
    engine.LoadSceneNow("playScene");
    // Half a second of play with drawing off lets the scene settle before anything is rendered.
    for (int i = 0; i < 30; i++) engine.RunFrame(1.0f / 60);
    ASSERT_TRUE(PlayerComponent::instance);
    ASSERT_TRUE(lamp->component.Get()) << "the lamp has its play object";
    // The ghost has no behaviors at all, so only the lamp contributes a Visible.
    EXPECT_EQ(engine.CurrentScene()->FindComponents<VisibleComponent>().size(), 1u);
    EXPECT_EQ(engine.CurrentScene()->FindComponents<render::Light>().size(), 3u) << "the sun, the light and the halo";
    // Dimmed only after loading, and almost to nothing, so that differences in brightness on the
    // floor come from the lamp and not from the sun.
    if (render::Light* sun = render::RenderSystem::Of(*engine.CurrentScene()).settings.sun.Get())
        sun->intensity = 0.05f;

    render::RenderSystem::SetDrawing(true);
    context.Bind();
    engine.RunFrame(1.0f / 60);
    engine.RunFrame(1.0f / 60);
    // Waits until the GPU has finished drawing, so the pixels read next belong to a complete
    // picture.
    glFinish();
    Image image = context.Read();
    WritePngFile(testing::PictureFolder() / "play-lamp-at-dusk.png", image);

    render::Camera& eye = *PlayerComponent::instance->Object().GetComponent<NewRigidbodyController>()->cam;
    // Looks up the pixel of a world point through the player's own camera, so each point must be
    // in that view.
    auto at = [&](Vec3 world) {
        Vec3 p = eye.WorldToScreenPoint(world);
        return image.At(int(p.x), int(p.y));
    };
    // The lamp fills x 1 to 2 and z 5 to 6; this is the middle of its face at z = 5.
    Color32 lampGlow = at({1.5f, 0.5f, 5});
    // The middle of the ghost's cell. Its Unlit white would ignore the dusk and come out far above
    // 100 if it were drawn.
    Color32 ghostSpot = at({-1.5f, 0.5f, 8.5f});
    // About 1.6 from the lamp's centre, within the light's size of 6; the far point is about 8.2
    // away and gets none of it.
    Color32 floorNearLamp = at({3, 0, 5.5f});
    Color32 floorFar = at({-3.5f, 0, 12});
    EXPECT_GT(testing::Brightness(lampGlow), 100) << "the lamp glows";
    EXPECT_LT(testing::Brightness(ghostSpot), 100) << "a white block without Visible is not drawn";
    EXPECT_GT(testing::Brightness(floorNearLamp), testing::Brightness(floorFar) + 30) << "the light warms the floor";
    EXPECT_GT(floorNearLamp.r, floorNearLamp.b);
    // Loading again runs the builder a second time, so it has to happen while the variables it
    // captures are still in scope.
    engine.LoadSceneNow("playScene");
    GameInput::Reset();
}

}  // namespace
}  // namespace zx::test
