// Light, shadow and the sky, judged from the pixels drawn.
#include <gtest/gtest.h>

#include "engine/render/ReflectionProbe.h"
#include "support/RenderScenes.h"

namespace zx {
namespace {

using namespace zx::render;
using testing::AddCamera;
using testing::AddMesh;
using testing::AddSun;
using testing::Brightness;
using testing::ColorMaterial;

/// No light but what the test adds: black background, no ambient.
void Dark(Scene& scene) {
    // The values are written straight into the scene's own settings, so a test that wants one of
    // them back must set it after this call.
    RenderSettings& s = RenderSystem::Of(scene).settings;
    s.ambientMode = AmbientMode::Flat;
    s.ambientSky = Color::Black();
    // Reflections would add light that no lamp accounts for. The probe test raises this to 1 again
    // once Dark has run; in the other order its mirror would stay dark.
    s.reflectionIntensity = 0;
}

// The clear mode and background are overwritten after AddCamera returns. Tests that expect a
// brightness of exactly 0 depend on this black clear together with Dark.
Camera& DarkCamera(Scene& scene, Vec3 position, Vec3 target, float fov = 60) {
    Camera& camera = AddCamera(scene, position, target, fov);
    camera.clear = ClearMode::SolidColor;
    camera.background = Color::Black();
    return camera;
}

// WorldToScreenPoint counts pixels from the top, as the image does, so no flip is needed, and the
// fractions are cut off. The point must lie in front of the camera and inside the frame, since
// neither is checked here. The pixel shows whatever is nearest along that line, which need not be
// the point itself.
Color32 PixelAt(const Image& image, const Camera& camera, Vec3 world) {
    Vec3 p = camera.WorldToScreenPoint(world);
    return image.At(int(p.x), int(p.y));
}

TEST(RenderLighting, ASunLightsTheFacesTurnedToIt) {
    for (bool towards : {true, false}) {
        testing::RenderHarness h(64, 64, [&](Scene& scene) {
            Dark(scene);
            DarkCamera(scene, {0, 0, -4}, {0, 0, 0});
            // The vector is the way the light travels. kForward runs from the camera at z = -4
            // towards the box and strikes the face in view; -kForward strikes the far face and
            // leaves the visible one unlit.
            AddSun(scene, towards ? kForward : -kForward, 1, false);
            AddMesh(scene, MakeBox(), ColorMaterial(Color::White()), {0, 0, 0});
        });
        Image image = h.Frame();
        float centre = Brightness(image.At(32, 32));
        EXPECT_EQ(Brightness(image.At(1, 1)), 0) << "the background stays black";
        if (towards)
            EXPECT_GT(centre, 200) << "a white face lit head-on is near white";
        else
            EXPECT_LT(centre, 10) << "a face turned from the only light is dark";
    }
}

TEST(RenderLighting, APointLightReachesOnlyItsRange) {
    testing::RenderHarness h(96, 64, [](Scene& scene) {
        Dark(scene);
        // Exactly overhead, the view would run along the up axis and leave the camera's roll
        // undefined. The tiny z offset avoids that.
        DarkCamera(scene, {0, 6, -0.01f}, {0, 0, 0}, 90);
        AddMesh(scene, MakePlane({12, 12}), ColorMaterial(Color::White()), {0, 0, 0});
        SceneObject& o = scene.CreateObject("Lamp");
        o.SetPosition({-3, 1, 0});
        Light& lamp = o.AddComponent<Light>();
        // The lamp hangs 1 above (-3, 0, 0), well inside this range. The point (3, 0, 0) is the
        // square root of 37, about 6.1, away, and so must get no light at all.
        lamp.range = 3;
        lamp.intensity = 2;
    });
    Image image = h.Frame();
    const Camera& camera = *h.GetScene().FindComponent<Camera>();
    EXPECT_GT(Brightness(PixelAt(image, camera, {-3, 0, 0})), 100);
    EXPECT_EQ(Brightness(PixelAt(image, camera, {3, 0, 0})), 0);
}

TEST(RenderLighting, ShadowsFallAwayFromTheSun) {
    struct Case {
        Vec3 sun;
        Vec3 shaded, lit;
    };
    // The first case in numbers: the ray that would land on (2, 0, 0) rises 1 for each 1 it goes
    // back, so it is inside the box's width at heights from 1.5 to 2.5, below the top at 3, and is
    // blocked. At (-2, 0, 0) nothing stands between the ground and the sun.
    const Case cases[] = {
        {{1, -1, 0}, {2, 0, 0}, {-2, 0, 0}},
        {{-1, -1, 0}, {-2, 0, 0}, {2, 0, 0}},
        {{0, -1, 1}, {0, 0, 2}, {0, 0, -2}},
    };
    for (const Case& c : cases) {
        testing::RenderHarness h(128, 128, [&](Scene& scene) {
            AddCamera(scene, {0, 10, -5}, {0, 0, 0});
            AddSun(scene, c.sun, 1.2f);
            AddMesh(scene, MakePlane({20, 20}), ColorMaterial(Color::White()), {0, 0, 0});
            AddMesh(scene, MakeBox({1, 3, 1}), ColorMaterial(Color::Hex(0x808080)), {0, 1.5f, 0});
        });
        Image image = h.Frame();
        const Camera& camera = *h.GetScene().FindComponent<Camera>();
        float shaded = Brightness(PixelAt(image, camera, c.shaded));
        float lit = Brightness(PixelAt(image, camera, c.lit));
        // Dark is not used here, so a shadow may still hold some ambient light. The check
        // therefore asks for a gap of more than 60 levels and not for black.
        EXPECT_LT(shaded + 60, lit) << "sun along " << c.sun.x << " " << c.sun.y << " " << c.sun.z;
    }
}

TEST(RenderLighting, APointLightWithShadowsIsStoppedByWhatStandsInItsWay) {
    // Indexed by the shadows flag: 0 holds the run without shadows, 1 the run with them. Both runs
    // must fill their slot before the comparisons below.
    float shaded[2], open[2];
    for (bool shadows : {false, true}) {
        testing::RenderHarness h(128, 96, [&](Scene& scene) {
            Dark(scene);
            DarkCamera(scene, {0, 7, -5}, {0, 0, 0});
            AddMesh(scene, MakePlane({14, 14}), ColorMaterial(Color::White()), {0, 0, 0});
            AddMesh(scene, MakeBox({1, 1.5f, 1}), ColorMaterial(Color::White()), {0, 0.75f, 0});
            SceneObject& o = scene.CreateObject("Lamp");
            // From here the line to (2, 0, 0) crosses the box between heights 0.625 and 0.375,
            // well under its top at 1.5. The line to (-2, 0, -2.5) keeps x at -2 and misses the
            // box.
            o.SetPosition({-2, 1, 0});
            Light& lamp = o.AddComponent<Light>();
            lamp.range = 8;
            lamp.intensity = 3;
            lamp.shadows = shadows;
        });
        Image image = h.Frame();
        const Camera& camera = *h.GetScene().FindComponent<Camera>();
        shaded[shadows] = Brightness(PixelAt(image, camera, {2, 0, 0}));
        open[shadows] = Brightness(PixelAt(image, camera, {-2, 0, -2.5f}));
    }
    // The point has to be plainly lit without shadows for the drop to mean something: at 40, the
    // next check demands less than 12.
    EXPECT_GT(shaded[0], 40);
    EXPECT_LT(shaded[1], shaded[0] * 0.3f) << "behind the box";
    // A floor that wrongly shadowed itself would darken this point too, and the small tolerance
    // catches that.
    EXPECT_NEAR(open[1], open[0], 4) << "in the open, shadows take nothing";
}

TEST(RenderLighting, AProbeMirrorsTheRoomAroundIt) {
    for (bool probe : {false, true}) {
        testing::RenderHarness h(64, 64, [&](Scene& scene) {
            Dark(scene);
            RenderSystem::Of(scene).settings.reflectionIntensity = 1;
            // The camera stands inside the room and looks at the middle of the sphere, where the
            // surface faces straight back. The mirrored ray passes the camera and ends on the red
            // wall at z = -3.
            DarkCamera(scene, {0, 0, -1.5f}, {0, 0, 1}, 30);
            // A closed room of unlit walls: red behind the camera, blue ahead, grey around.
            auto wall = [&](Vec3 at, Vec3 size, Color c) {
                // Unlit walls keep their colour although the scene has no lamp, so there is
                // something to reflect.
                AddMesh(scene, MakeBox(size), ColorMaterial(c, "Unlit"), at).SetCastShadows(ShadowCasting::Off);
            };
            Color grey(0.4f, 0.4f, 0.4f);
            wall({0, 0, -3}, {6, 6, 0.1f}, Color(1, 0, 0));
            wall({0, 0, 3}, {6, 6, 0.1f}, Color(0, 0, 1));
            wall({-3, 0, 0}, {0.1f, 6, 6}, grey);
            wall({3, 0, 0}, {0.1f, 6, 6}, grey);
            wall({0, -3, 0}, {6, 0.1f, 6}, grey);
            wall({0, 3, 0}, {6, 0.1f, 6}, grey);
            auto mirror = std::make_shared<Material>("Metal");
            mirror->SetFloat("_Roughness", 0.05f);
            AddMesh(scene, MakeSphere(0.6f, 3), mirror, {0, 0, 1});
            // The size of 6 matches the distance between opposite walls, which are centred at -3
            // and 3 on each axis.
            if (probe) scene.CreateObject("Probe").AddComponent<ReflectionProbe>().size = Vec3(6);
        });
        // This frame is drawn and dropped. The pixel comes from the second one, by which time the
        // probe must have captured the room.
        h.Frame();
        Color32 centre = h.Frame().At(32, 32);
        if (probe) {
            EXPECT_TRUE(h.GetScene().FindComponent<ReflectionProbe>()->Captured());
            EXPECT_GT(centre.r, 120) << "the red wall behind the camera";
            EXPECT_LT(centre.b, 40);
        } else {
            EXPECT_NEAR(centre.r, centre.b, 10) << "no probe: the sky's grey, not the wall";
        }
    }
}

TEST(RenderLighting, TheShadowMapIsRedrawnOnlyWhenACasterMoves) {
    testing::RenderHarness h(64, 64, [](Scene& scene) {
        AddCamera(scene, {0, 10, -5}, {0, 0, 0});
        AddSun(scene, {1, -1, 0});
        AddMesh(scene, MakePlane({20, 20}), ColorMaterial(Color::White()), {0, 0, 0});
        AddMesh(scene, MakeBox(), ColorMaterial(Color::White()), {0, 0.5f, 0});
    });
    h.Frame();
    // The counts below run 1, 0, 1, so the figure belongs to the latest frame and is not a running
    // total, which would read 1, 1, 2.
    EXPECT_EQ(Stats().shadowMapRenders, 1);
    h.Frame();
    EXPECT_EQ(Stats().shadowMapRenders, 0);
    // The setup gives no object this name itself, so the lookup relies on the one that comes with
    // MakeBox and AddMesh. The camera and sun stay put, leaving the box as the sole change.
    h.GetScene().Find("box")->SetPosition({1, 0.5f, 0});
    h.Frame();
    EXPECT_EQ(Stats().shadowMapRenders, 1);
}

// Mesh data need not be tidy: normals of any length, or none, and tangents along the normal.
TEST(RenderLighting, UntidyNormalsShadeLikeTidyOnes) {
    // A scale of 0 gives normals that cannot be normalised, since that divides by zero. A tangent
    // parallel to the normal makes their cross product zero, so no third axis follows from it.
    auto quad = [](float normalScale, bool tangentAlongNormal) {
        auto mesh = MakePlane({2, 2});
        std::vector<Vec3> normals(mesh->VertexCount(), kUp * normalScale);
        mesh->SetNormals(normals);
        if (tangentAlongNormal) mesh->SetTangents(std::vector<Vec4>(mesh->VertexCount(), Vec4(kUp, 1)));
        return mesh;
    };
    auto bumpy = ColorMaterial(Color::Hex(0xC08040));
    // This colour decodes to a normal of about (0, 0, 1), because 128 / 255 * 2 - 1 is roughly
    // 0.004. It brings the tangents into the shading without visibly tilting the surface.
    Image flat(4, 4, {128, 128, 255, 255});
    bumpy->SetTexture("_BumpMap", std::make_shared<Texture>(flat, false, true));
    testing::RenderHarness h(192, 64, [&](Scene& scene) {
        AddCamera(scene, {0, 4, -3}, {0, 0, 0}, 70);
        AddSun(scene, {0.3f, -1, 0.5f}, 1, false);
        AddMesh(scene, quad(1, false), ColorMaterial(Color::Hex(0xC08040)), {-2.5f, 0, 0});
        AddMesh(scene, quad(7, true), bumpy, {0, 0, 0});
        AddMesh(scene, quad(0, true), bumpy, {2.5f, 0, 0});
    });
    Image image = h.Frame();
    const Camera& camera = *h.GetScene().FindComponent<Camera>();
    Color32 tidy = PixelAt(image, camera, {-2.5f, 0, 0});
    // Without this, three equally black quads would agree with each other and pass.
    EXPECT_GT(Brightness(tidy), 60);
    for (float x : {0.0f, 2.5f}) {
        Color32 c = PixelAt(image, camera, {x, 0, 0});
        EXPECT_NEAR(c.r, tidy.r, 6) << x;
        EXPECT_NEAR(c.g, tidy.g, 6) << x;
        EXPECT_NEAR(c.b, tidy.b, 6) << x;
    }
}

TEST(RenderLighting, TheSkyShowsBehindEverythingAndThroughSkyFaces) {
    testing::RenderHarness h(64, 64, [](Scene& scene) {
        RenderSettings& s = RenderSystem::Of(scene).settings;
        s.sky = std::make_shared<Material>("Sky/Gradient");
        // With all three colours blue, the sky reads the same in whichever direction a pixel
        // looks.
        s.sky->SetColor("_SkyTint", Color(0, 0, 1));
        s.sky->SetColor("_HorizonColor", Color(0, 0, 1));
        s.sky->SetColor("_GroundColor", Color(0, 0, 1));
        s.ambientIntensity = 0.5f;
        AddCamera(scene, {0, 0, -4}, {0, 0, 0}, 40);
        AddMesh(scene, MakeBox({2.5f, 2.5f, 1}), ColorMaterial(Color::White()), {0, 0, 1});
        AddMesh(scene, MakeBox({1, 1, 1}), std::make_shared<Material>("SkyFace"), {0, 0, 0});
    });
    Image image = h.Frame();
    // The middle pixel meets the small box, which stands before the white wall. Column 16 passes
    // beside that box, about 0.6 from its centre against a half width of 0.5, and hits the wall.
    // The corner misses both and meets the sky.
    Color32 face = image.At(32, 32), wall = image.At(16, 32), corner = image.At(0, 0);
    EXPECT_GT(face.b, 200);
    EXPECT_LT(face.r, 30);
    EXPECT_LT(wall.b + 30, face.b) << "the wall is lit by the sky, at half its strength";
    EXPECT_GT(wall.b, 60);
    EXPECT_GT(corner.b, 200);
}

TEST(RenderLighting, ASixSidedSkyShowsEachPictureItsWayAndTurns) {
    auto sky = std::make_shared<Material>("Sky/SixSided");
    const std::pair<const char*, Color32> faces[] = {
        {"_FrontTex", {255, 0, 0, 255}},   {"_BackTex", {0, 255, 0, 255}},   {"_LeftTex", {0, 0, 255, 255}},
        {"_RightTex", {255, 255, 0, 255}}, {"_UpTex", {255, 255, 255, 255}}, {"_DownTex", {0, 255, 255, 255}}};
    // Each picture is one plain colour, so a single pixel tells which of them is in view.
    for (auto& [name, color] : faces) sky->SetTexture(name, std::make_shared<Texture>(Image(8, 8, color)));
    struct Case {
        Vec3 look;
        float rotation;
        Color32 expected;
    };
    const Case cases[] = {
        {kForward, 0, {255, 0, 0, 255}}, {-kForward, 0, {0, 255, 0, 255}}, {-kRight, 0, {0, 0, 255, 255}},
        {kRight, 0, {255, 255, 0, 255}}, {kUp, 0, {255, 255, 255, 255}},   {-kUp, 0, {0, 255, 255, 255}},
        {-kRight, 90, {255, 0, 0, 255}},  // turned 90 degrees, the front picture faces west
    };
    for (const Case& c : cases) {
        // One material serves every case, so the angle is written each time and none inherits the
        // previous one.
        sky->SetFloat("_Rotation", c.rotation);
        testing::RenderHarness h(16, 16, [&](Scene& scene) {
            RenderSystem::Of(scene).settings.sky = sky;
            // From the origin, the look vector serves as target and direction alike. At 30 degrees
            // the view stays within one picture, which spans 90, and being plain it looks the same
            // at any roll, even straight up or down.
            AddCamera(scene, {0, 0, 0}, c.look, 30);
        });
        // Full intensity comes out a little under 255: bright light rolls off instead of clipping.
        Color32 centre = h.Frame().At(8, 8);
        // A channel expected at 255 may fall to 243, and one expected at 0 may rise to 12, still
        // far too little to confuse two pictures.
        EXPECT_NEAR(centre.r, c.expected.r, 12) << c.look.x << " " << c.look.y << " " << c.look.z;
        EXPECT_NEAR(centre.g, c.expected.g, 12) << c.look.x << " " << c.look.y << " " << c.look.z;
        EXPECT_NEAR(centre.b, c.expected.b, 12) << c.look.x << " " << c.look.y << " " << c.look.z;
    }
}

}  // namespace
}  // namespace zx
