// A window that keeps its last picture: frames draw only when what they show changed.
#include <gtest/gtest.h>

#include "engine/gui/Controls.h"
#include "engine/render/FramePicture.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/scene/SceneObject.h"
#include "guiHarness.h"
#include "support/RenderScenes.h"

namespace zx {
namespace {

using namespace zx::render;

/// Turns drawing on change on for one test and off again after it.
struct OnChangeOnly {
    // The setting is static, so the destructor must undo it or later tests would run with it. The
    // destructor also runs when a test returns early.
    OnChangeOnly() { FramePicture::SetOnChangeOnly(true); }
    ~OnChangeOnly() { FramePicture::SetOnChangeOnly(false); }
};

TEST(FramePicture, ALayerWithSomethingNewDrawsTheUnchangedLayersBelowItFirst) {
    OnChangeOnly on;
    // One remembered signature per layer, kept outside the lambda so that it lasts from frame to
    // frame. Both start at 0, which no frame below passes, so the first frame counts as new.
    uint64_t lower = 0, upper = 0;
    // What a frame drew, "c" for the clear; "-" when it drew nothing.
    auto frame = [&](uint64_t a, uint64_t b) {
        std::string drawn;
        // The clear is handed over as a callback and runs only once a layer really draws. That is
        // why an unchanged frame yields "-" and not "c".
        FramePicture::Begin([&] { drawn += "c"; });
        FramePicture::DrawLayer(a, lower, [&] { drawn += "A"; });
        FramePicture::DrawLayer(b, upper, [&] { drawn += "B"; });
        return FramePicture::Started() ? drawn : "-";
    };
    EXPECT_EQ(frame(1, 1), "cAB");
    EXPECT_EQ(frame(1, 1), "-");
    EXPECT_EQ(frame(1, 2), "cAB") << "the upper layer changed: the lower one is drawn under it";
    // Only the lower layer changed, but drawing it covers the upper one, so the upper one has to
    // be drawn again too.
    EXPECT_EQ(frame(3, 2), "cAB");
    EXPECT_EQ(frame(3, 2), "-");
    // Both signatures stay the same here, so only the invalidation can cause the next frame to
    // draw.
    FramePicture::Invalidate();
    EXPECT_EQ(frame(3, 2), "cAB") << "a picture that can no longer be trusted is drawn again";
    FramePicture::SetOnChangeOnly(false);
    EXPECT_EQ(frame(3, 2), "cAB");
    EXPECT_EQ(frame(3, 2), "cAB") << "off, every frame draws";
}

TEST(FramePicture, TheSceneIsDrawnAgainOnlyWhenSomethingInViewChanged) {
    OnChangeOnly on;
    MeshRenderer* box = nullptr;
    Camera* camera = nullptr;
    Light *sun = nullptr, *lamp = nullptr;
    ReflectionProbe* probe = nullptr;
    LineRenderer* line = nullptr;
    // Shared with the material, so the test can change a pixel or the filter later while the box
    // keeps using the texture.
    auto picture = std::make_shared<Texture>(8, 8);
    // The callback fills in the pointers declared above. They point into the harness's scene and
    // are valid only while h lives.
    testing::RenderHarness h(64, 64, [&](Scene& scene) {
        camera = &testing::AddCamera(scene, {0, 1, -4}, {0, 0, 0});
        sun = &testing::AddSun(scene, {0.3f, -1, 0.4f});
        lamp = &scene.CreateObject("Lamp").AddComponent<Light>();
        lamp->Object().SetPosition({1, 1, -1});
        auto shiny = testing::ColorMaterial(Color(1, 0, 0));
        shiny->SetMainTexture(picture);
        shiny->SetFloat("_Metallic", 1);
        box = &testing::AddMesh(scene, MakeBox({1, 1, 1}), shiny, {0, 0, 0});
        probe = &scene.CreateObject("Probe").AddComponent<ReflectionProbe>();
        // Large enough to take in the box at the origin, so changes to the probe concern something
        // in view.
        probe->size = Vec3(10);
        line = &scene.CreateObject("Line").AddComponent<LineRenderer>();
        line->points = {{-1, 1, 0}, {1, 1, 0}};
    });
    // Whether a frame drew; one that did not made no draw call either.
    auto drew = [&] {
        FramePicture::Begin(nullptr);
        h.Draw();
        EXPECT_TRUE(FramePicture::Started() || Stats().drawCalls == 0);
        return FramePicture::Started();
    };
    EXPECT_TRUE(drew());
    EXPECT_GT(Stats().drawCalls, 0);
    EXPECT_FALSE(drew()) << "nothing changed";
    // The changes pile up on one scene, so their order matters. Fog has to be on before a new
    // density can show, and the box is hidden last because the changes to its material and texture
    // need it in view.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"the box moved",
         [&] {
             box->Object().SetPosition({0.2f, 0, 0});
         }},
        {"its material changed", [&] { box->Materials()[0]->SetColor(Color(0, 1, 0)); }},
        {"the camera turned",
         [&] {
             camera->Object().SetRotation(LookRotation({0.1f, -0.2f, 1}));
         }},
        {"the camera's lens changed", [&] { camera->fieldOfView = 50; }},
        {"the sky changed", [&] { h.Renderer().settings.ambientIntensity = 0.5f; }},
        {"the fog came", [&] { h.Renderer().settings.fog = true; }},
        {"the fog thickened", [&] { h.Renderer().settings.fogDensity = 0.2f; }},
        {"the sun's colour changed", [&] { sun->color = Color(1, 0.8f, 0.6f); }},
        {"the lamp's range changed", [&] { lamp->range = 4; }},
        {"the lamp dimmed", [&] { lamp->intensity = 0.5f; }},
        {"the probe's strength changed", [&] { probe->intensity = 0.25f; }},
        {"the probe's box shrank", [&] { probe->size = Vec3(0.5f); }},
        {"the probe moved",
         [&] {
             probe->Object().SetPosition({0, 3, 0});
         }},
        {"the probe was asked for a new capture", [&] { probe->RequestRender(); }},
        {"a pixel of the box's texture changed",
         [&] {
             picture->SetPixel(3, 4, {0, 255, 0, 255});
         }},
        {"the texture's sampling changed", [&] { picture->filter = FilterMode::Point; }},
        {"the material's culling changed", [&] { box->Materials()[0]->cull = CullMode::Off; }},
        {"the line's colour changed", [&] { line->color = Color(0, 0, 1); }},
        {"the box was hidden", [&] { box->SetEnabled(false); }},
    };
    for (auto& [what, change] : changes) {
        change();
        EXPECT_TRUE(drew()) << what;
        // The second frame shows that the change was taken into the kept state. A change that went
        // on being reported would make every later frame draw.
        EXPECT_FALSE(drew()) << what << ", then nothing";
    }
}

// Covers the switch from drawing every frame to drawing on change. State gathered while every
// frame was drawn must not let the first frame after the switch be skipped.
TEST(FramePicture, AScenePlayedWithEveryFrameDrawnIsComparedAgainOnceTheWindowKeepsItsPicture) {
    MeshRenderer* box = nullptr;
    testing::RenderHarness h(64, 64, [&](Scene& scene) {
        testing::AddCamera(scene, {0, 1, -4}, {0, 0, 0});
        box = &testing::AddMesh(scene, MakeBox({1, 1, 1}), testing::ColorMaterial(Color(1, 0, 0)), {0, 0, 0});
    });
    auto drew = [&] {
        FramePicture::Begin(nullptr);
        h.Draw();
        return FramePicture::Started();
    };
    EXPECT_TRUE(drew());
    box->Object().SetPosition({0.2f, 0, 0});
    EXPECT_TRUE(drew());
    // Created in mid-test on purpose: the frames above run with the setting off. Nothing in the
    // scene changes between the last of them and the next frame, which still has to draw.
    OnChangeOnly on;
    EXPECT_TRUE(drew()) << "what the frames drawn in play kept tells nothing of the picture";
    EXPECT_FALSE(drew()) << "nothing changed";
    // Back to where the box stood in the very first frame. It must draw all the same, because the
    // comparison is with the latest picture and not with an earlier one.
    box->Object().SetPosition({0, 0, 0});
    EXPECT_TRUE(drew()) << "the box moved";
    EXPECT_FALSE(drew());
}

// The signature decides whether the GUI counts as changed, so equal drawing must give equal
// values. If leftover memory entered it, an idle GUI would look new in each frame.
TEST(FramePicture, TheSameGuiDrawingHasTheSameSignatureFromFrameToFrame) {
    gui::testing::GuiHarness h;
    std::string text = "Welcome";
    // Captures the text by reference, so changing the string below changes what the same lambda
    // draws.
    auto draw = [&] { gui::Label(Rect{10, 10, 300, 40}, text); };
    h.Frame(draw);
    uint64_t first = h.gui.DrawingSignature();
    h.Frame(draw);
    EXPECT_EQ(h.gui.DrawingSignature(), first) << "unused vertex fields must not differ between frames";
    text = "Welcome!";
    h.Frame(draw);
    EXPECT_NE(h.gui.DrawingSignature(), first);
}

}  // namespace
}  // namespace zx
