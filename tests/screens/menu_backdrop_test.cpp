// The menu's island: its camera circles while the menu is in use and comes to rest when it is
// left alone, so that an untouched menu draws nothing.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneObject.h"
#include "screens/MenuBackdrop.h"
#include "support/RenderScenes.h"

namespace zx {
namespace {

TEST(MenuBackdrop, TheCameraRestsWhenTheMenuIsLeftAloneAndTurnsAgainAtAnyInput) {
    testing::RenderHarness h(32, 32, [](Scene& scene) { screens::BuildMenuBackdrop(scene); });
    render::RenderSystem::SetDrawing(false);
    Engine& engine = h.GetEngine();
    auto* camera = h.GetScene().FindComponent<render::Camera>();
    ASSERT_NE(camera, nullptr);
    // How far the camera moves over a tenth of a second, after `seconds` of frames.
    auto moves = [&](float seconds) {
        for (float t = 0; t < seconds; t += 0.1f) engine.RunFrame(0.1f);
        Vec3 before = camera->Object().Position();
        engine.RunFrame(0.1f);
        return glm::distance(before, camera->Object().Position());
    };
    EXPECT_GT(moves(1), 0.005f) << "it circles from the start";
    EXPECT_GT(moves(15), 0.005f) << "it still circles before it rests";
    EXPECT_EQ(moves(10), 0.0f) << "left alone, it has come to rest";
    engine.input.FeedMouseMove({100, 100}, {4, 0});
    EXPECT_GT(moves(3), 0.005f) << "input sets it turning again";
    render::RenderSystem::SetDrawing(true);
}

}  // namespace
}  // namespace zx
