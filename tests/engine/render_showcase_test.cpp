// A small outdoor scene with everything the renderer offers, drawn at the app's size: it must
// come out whole and clean, and it leaves a picture behind for a person to judge.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/render/Framebuffer.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ReflectionProbe.h"
#include "support/RenderScenes.h"

namespace zx {
namespace {

using namespace zx::render;
using testing::AddCamera;
using testing::AddMesh;
using testing::AddSun;
using testing::ColorMaterial;

// Each call makes a new material, so a colour that several meshes use is painted once and its
// pointer shared between them. The defaults give a rough, non-metallic surface.
std::shared_ptr<Material> Paint(unsigned hex, float roughness = 0.85f, float metallic = 0) {
    auto m = ColorMaterial(Color::Hex(hex));
    m->SetFloat("_Roughness", roughness);
    m->SetFloat("_Metallic", metallic);
    return m;
}

// The day scene is built in full, and dusk then overwrites some of its settings at the end.
// References to the settings, the sun and the lamp light are held until then, so they must stay
// valid while other objects are added.
void BuildShowcase(Scene& scene, bool dusk) {
    RenderSettings& s = RenderSystem::Of(scene).settings;
    s.sky = std::make_shared<Material>("Sky/Gradient", "day");
    s.sky->SetColor("_SkyTint", Color::Hex(0x3F86E0));
    s.sky->SetColor("_HorizonColor", Color::Hex(0xC9E0F0));
    s.sky->SetColor("_GroundColor", Color::Hex(0xA89F86));
    s.fog = true;
    s.fogColor = Color::Hex(0xC4D8E6);
    s.fogDensity = 0.014f;
    s.ambientIntensity = 0.75f;

    // AddSun takes the direction in which the light travels: here the forward vector, turned by a
    // pitch of 48 and a yaw of 35 degrees.
    Light& sun = AddSun(scene, EulerToQuat({48, 35, 0}) * kForward, 1.5f);
    sun.color = Color::Hex(0xFFF1DC);
    sun.shadowStrength = 0.8f;

    AddCamera(scene, {-7.5f, 6.5f, -12}, {0.5f, 0.8f, 1}, 55);

    auto grass = Paint(0x79B259, 0.95f);
    auto sand = Paint(0xE3CB8F, 0.9f);
    auto stone = Paint(0xA7A29A, 0.8f);
    auto wood = Paint(0x8A5A3B, 0.9f);
    auto leaves = Paint(0x4E9A45, 0.9f);
    auto leaves2 = Paint(0x6BB04A, 0.9f);
    auto red = Paint(0xD9544D, 0.55f);
    auto blue = Paint(0x4A7FC1, 0.5f);
    auto yellow = Paint(0xF2C14E, 0.6f);
    auto gold = Paint(0xF0C060, 0.2f, 1);
    auto water = std::make_shared<Material>("Water");
    auto glass = ColorMaterial(Color(0.75f, 0.9f, 1.0f, 0.3f), "Transparent");
    glass->SetFloat("_Roughness", 0.08f);
    auto lamp = ColorMaterial(Color::Hex(0xFFD9A0), "Unlit");

    // Ground: grass around a pool with a sandy bottom.
    auto box = [](Vec3 size) { return MakeBox(size); };
    auto ground = [&](Vec3 centre, Vec3 size, std::shared_ptr<Material> m) {
        AddMesh(scene, box(size), m, centre).SetBatched(true);
    };
    // Four slabs leave a hole 10 by 8 around the origin. The long ones begin at z = 104 - 200 / 2
    // = 4 and at its mirror image, the short ones at x = 102.5 - 195 / 2 = 5, and their tops lie
    // at y = -0.5 + 0.5 = 0. A pool of another size needs new numbers in these four lines too.
    ground({0, -0.5f, 104}, {400, 1, 200}, grass);
    ground({0, -0.5f, -104}, {400, 1, 200}, grass);
    ground({-102.5f, -0.5f, 0}, {195, 1, 8}, grass);
    ground({102.5f, -0.5f, 0}, {195, 1, 8}, grass);
    // The sand's top is at -1.1 + 0.5 = -0.6, so the water plane at -0.25 stands 0.35 above it and
    // still below the grass.
    ground({0, -1.1f, 0}, {10, 1, 8}, sand);
    AddMesh(scene, MakePlane({10, 8}), water, {0, -0.25f, 0}).SetCastShadows(ShadowCasting::Off);

    // Blocks, some stacked, as a builder would leave them.
    AddMesh(scene, box(Vec3(1)), red, {-3.5f, 0.5f, -6}).SetBatched(true);
    AddMesh(scene, box(Vec3(1)), red, {-2.5f, 0.5f, -6}).SetBatched(true);
    // Centred at x = -3, the yellow block rests half on each red one, whose tops are at y = 1.
    AddMesh(scene, box(Vec3(1)), yellow, {-3, 1.5f, -6}).SetBatched(true);
    AddMesh(scene, box(Vec3(2, 1, 1)), blue, {3.5f, 0.5f, -5.5f}, AngleAxis(20, kUp)).SetBatched(true);
    // Stones one unit wide, one unit apart from x = -5.5 to -0.5, make an unbroken low wall.
    for (int i = 0; i < 6; i++)
        AddMesh(scene, box(Vec3(1, 0.5f, 1)), stone, {-5.5f + float(i), 0.25f, -4.5f}).SetBatched(true);
    AddMesh(scene, MakeSphere(0.7f, 3, false), gold, {6.2f, 0.7f, -3});
    AddMesh(scene, box(Vec3(1.6f, 2, 0.1f)), glass, {-6, 1, -1}).SetCastShadows(ShadowCasting::Off);

    // Trees and rocks.
    auto trunk = MakeCylinder(0.18f, 0.14f, 1.2f, 6);
    // A second radius of 0 brings the cylinder to a point, which makes a cone.
    auto crown = MakeCylinder(1.1f, 0, 2.4f, 7);
    auto crownSmall = MakeCylinder(0.85f, 0, 1.8f, 7);
    const Vec3 trees[] = {{-8, 0, 4}, {-5.5f, 0, 6}, {7, 0, 5}, {9.5f, 0, 2.5f}, {-10, 0, -2}, {4, 0, 9}};
    for (size_t i = 0; i < std::size(trees); i++) {
        Vec3 p = trees[i];
        AddMesh(scene, trunk, wood, p).SetBatched(true);
        // The two greens swap places from one tree to the next, and the turn grows by 23 degrees a
        // tree here and by 41 for the upper cone, so trees that share their meshes still differ.
        AddMesh(scene, crown, i % 2 ? leaves : leaves2, p + Vec3(0, 1, 0), AngleAxis(float(i) * 23, kUp))
            .SetBatched(true);
        AddMesh(scene, crownSmall, i % 2 ? leaves2 : leaves, p + Vec3(0, 2.2f, 0), AngleAxis(float(i) * 41, kUp))
            .SetBatched(true);
    }
    auto rock = MakeSphere(0.7f, 1, true);
    AddMesh(scene, rock, stone, {5.2f, 0.15f, 0.2f}, EulerToQuat({10, 30, 5})).SetBatched(true);
    AddMesh(scene, rock, stone, {-5.6f, 0.05f, 1.5f}, EulerToQuat({-15, 80, 0})).SetBatched(true);
    AddMesh(scene, MakeSphere(0.6f, 2, false), blue, {1.5f, 0.6f, -7.5f});

    // A rope from the lamp to the nearest tree, sagging.
    auto& rope = scene.CreateObject("Rope").AddComponent<LineRenderer>();
    rope.width = 0.04f;
    rope.color = Color::Hex(0x6B5440);
    for (int i = 0; i <= 12; i++) {
        float t = float(i) / 12;
        Vec3 a{1.5f, 2.0f, -3.5f}, b{-5.5f, 1.4f, 6};
        // The factor 4t(1 - t) is 0 at both ends and 1 in the middle, so the rope stays tied at a
        // and b and drops by the full 1.1 halfway: at t = 0.5 the straight line is at height 1.7
        // and the rope at 0.6.
        rope.points.push_back(glm::mix(a, b, t) - Vec3(0, 1.1f * 4 * t * (1 - t), 0));
    }

    // Reflections of the garden on shiny things, captured around the gold ball.
    SceneObject& probe = scene.CreateObject("ReflectionProbe");
    probe.SetPosition({6.2f, 1, -3});
    probe.AddComponent<ReflectionProbe>().size = Vec3(60);

    // A lamp: a post, a glowing bulb and its light.
    AddMesh(scene, MakeCylinder(0.06f, 0.06f, 2.2f, 6), Paint(0x3A3F47, 0.5f, 1), {1.5f, 0, -3.5f});
    AddMesh(scene, MakeSphere(0.18f, 1, true), lamp, {1.5f, 2.3f, -3.5f}).SetCastShadows(ShadowCasting::Off);
    SceneObject& bulb = scene.CreateObject("Lamp light");
    // Just under the bulb, whose lowest point is at 2.3 - 0.18 = 2.12.
    bulb.SetPosition({1.5f, 2.1f, -3.5f});
    Light& light = bulb.AddComponent<Light>();
    light.color = Color::Hex(0xFFB870);
    light.intensity = 2.5f;
    // The dusk test relies on this reach: its far point on the ground is about 7.3 from the light.
    light.range = 6;

    if (dusk) {
        s.sky->SetColor("_SkyTint", Color::Hex(0x2B3F73));
        s.sky->SetColor("_HorizonColor", Color::Hex(0xE89A6A));
        s.sky->SetColor("_GroundColor", Color::Hex(0x4A3C3A));
        s.fogColor = Color::Hex(0x8C7C86);
        s.ambientIntensity = 0.45f;
        sun.Object().SetRotation(LookRotation(EulerToQuat({8, 60, 0}) * kForward));
        sun.color = Color::Hex(0xFFB37A);
        sun.intensity = 0.9f;
        light.intensity = 4;
        light.haloSize = 0.9f;
        // Find goes by name, so this needs AddCamera to have made an object called Camera.
        scene.Find("Camera")->SetPositionAndRotation({-2, 3.2f, -9.5f}, LookRotation(Vec3(3.5f, -2.2f, 6)));
    }
}

// The first frame supplies the picture and the counts of the work done once; five more frames then
// show what the scene costs at rest.
TEST(RenderShowcase, DrawsAWholeCleanPictureInFewCalls) {
    testing::RenderHarness harness(1280, 720, [](Scene& s) { BuildShowcase(s, false); });
    Image picture = harness.Frame();
    WritePngFile(testing::PictureFolder() / "render-showcase.png", picture);
    // A copy, since the later draws replace these counts.
    RenderStats first = Stats();

    // Steady frames: nothing merges again and the shadows are not redrawn.
    for (int i = 0; i < 5; i++) harness.Draw();
    EXPECT_EQ(Stats().batchRebuilds, 0);
    EXPECT_EQ(Stats().shadowMapRenders, 0);
    EXPECT_GT(first.shadowMapRenders, 0);
    // The scene has 41 meshes besides the rope and the sky, 35 of them batched, so a draw for each
    // mesh would already break this limit.
    EXPECT_LT(Stats().drawCalls, 30);

    // The sky at the top, ground at the bottom, and no pixel left black.
    Color32 sky = picture.At(640, 10), ground = picture.At(100, 700);
    EXPECT_GT(sky.b, sky.r);
    EXPECT_GT(ground.g, ground.b);
    int black = 0;
    for (int y = 0; y < picture.Height(); y++)
        for (int x = 0; x < picture.Width(); x++)
            if (testing::Brightness(picture.At(x, y)) < 8) black++;
    EXPECT_EQ(black, 0);
}

}  // namespace
}  // namespace zx

namespace zx {
namespace {

TEST(RenderShowcase, AtDuskTheLampLightsTheGroundAroundIt) {
    testing::RenderHarness harness(640, 360, [](Scene& s) { BuildShowcase(s, true); });
    Image picture = harness.Frame();
    WritePngFile(testing::PictureFolder() / "render-dusk.png", picture);
    const Camera& camera = *harness.GetScene().FindComponent<Camera>();
    // Projects a world point and reads the brightness of the pixel it lands on, with the fractions
    // cut off. The point has to be in view for that pixel to exist.
    auto at = [&](Vec3 world) {
        Vec3 p = camera.WorldToScreenPoint(world);
        return testing::Brightness(picture.At(int(p.x), int(p.y)));
    };
    // The near point is 1.1 to the side of the light and 2.1 below it, about 2.4 away and well
    // within its range of 6.
    EXPECT_GT(at({1.5f, 0, -4.6f}), at({8.5f, 0, -3.5f}) + 20) << "under the lamp against out of its reach";
}

}  // namespace
}  // namespace zx
