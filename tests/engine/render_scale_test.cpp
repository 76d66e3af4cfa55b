// A world of many small meshes, as voxel chunks make it: batching keeps it to a few draws.

#include <algorithm>

#include <gtest/gtest.h>

#include "support/RenderScenes.h"

namespace zx {
namespace {

using namespace zx::render;

enum class Merge { None, Instanced, Batched };

void ManySmallMeshes(Scene& scene, Merge merge) {
    testing::AddCamera(scene, {32, 40, -20}, {32, 0, 32}, 60);
    testing::AddSun(scene, {0.4f, -1, 0.3f});
    RenderSystem::Of(scene).settings.sky = std::make_shared<Material>("Sky/Gradient");
    RenderSystem::Of(scene).settings.instancing = merge == Merge::Instanced;
    auto shape = MakeSphere(0.45f, 1, true);  // 80 triangles
    std::shared_ptr<Material> paints[3] = {testing::ColorMaterial(Color::Hex(0xD9544D)),
                                           testing::ColorMaterial(Color::Hex(0x79B259)),
                                           testing::ColorMaterial(Color::Hex(0x4A7FC1))};
    for (int x = 0; x < 50; x++)
        for (int z = 0; z < 50; z++)
            testing::AddMesh(scene, shape, paints[(x * 7 + z * 3) % 3], {x * 1.3f, 0.5f, z * 1.3f})
                .SetBatched(merge == Merge::Batched);
}

TEST(RenderScale, TwoHundredThousandTrianglesInAFewDraws) {
    int calls[3] = {};
    for (Merge merge : {Merge::None, Merge::Instanced, Merge::Batched}) {
        testing::RenderHarness h(1280, 720, [&](Scene& s) { ManySmallMeshes(s, merge); });
        h.Draw();
        h.Draw();
        calls[int(merge)] = Stats().drawCalls;
        EXPECT_GE(Stats().triangles, 2500 * 80);
    }
    EXPECT_EQ(calls[0], 2501);
    EXPECT_LE(calls[1], 3 * 40 + 1) << "a draw a material and sphere's depth, and the sky";
    EXPECT_LE(calls[2], 3 * 9 + 1) << "a draw a material and region, and the sky";
}

// Smooth spheres from near to far: each is drawn from the coarsest version of its mesh that strays
// under half a pixel, which must leave the picture as the full mesh draws it.
TEST(RenderScale, FarSpheresDrawFewerFacesAndLookTheSame) {
    enum class Paint { Plain, Textured };
    auto picture = [](bool coarser, Paint kind, int64_t& triangles) {
        testing::RenderHarness h(640, 360, [&](Scene& s) {
            testing::AddCamera(s, {0, 1, -3}, {0, 0.5f, 20}, 60);
            testing::AddSun(s, {0.4f, -1, 0.6f});
            auto sphere = MakeSphere(0.5f, 3);
            if (!coarser) sphere->SetCoarser({});
            auto paint = testing::ColorMaterial(Color::Hex(0xD9544D));
            if (kind == Paint::Textured) paint->SetMainTexture(std::make_shared<Texture>(4, 4));
            for (float z : {0.0f, 4.0f, 12.0f, 30.0f, 80.0f})
                testing::AddMesh(s, sphere, paint, {z * 0.2f - 1, 0.5f, z});
        });
        h.Draw();
        Image image = h.Frame();
        triangles = Stats().triangles;
        return image;
    };
    int64_t full = 0, fewer = 0;
    Image a = picture(false, Paint::Plain, full), b = picture(true, Paint::Plain, fewer);
    int differ = 0, drawn = 0;
    for (int y = 0; y < a.Height(); y++)
        for (int x = 0; x < a.Width(); x++) {
            Color32 p = a.At(x, y), q = b.At(x, y);
            int most = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
            differ += most > 24;
            drawn += p.r > p.b + 40;  // the red spheres
        }
    EXPECT_LT(fewer, full * 3 / 4);
    EXPECT_GT(drawn, 2000);
    EXPECT_LT(differ, drawn / 200) << differ << " of " << drawn << " sphere pixels differ";

    // Texture coordinates follow the surface less closely: a textured sphere keeps all its faces.
    int64_t textured = 0;
    picture(true, Paint::Textured, textured);
    EXPECT_EQ(textured, full);
}

}  // namespace
}  // namespace zx
