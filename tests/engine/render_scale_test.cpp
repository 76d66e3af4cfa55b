// A world of many small meshes, as voxel chunks make it: batching keeps it to a few draws.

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
    EXPECT_EQ(calls[1], 3 + 1) << "a draw a material, and the sky";
    EXPECT_LE(calls[2], 3 * 9 + 1) << "a draw a material and region, and the sky";
}

}  // namespace
}  // namespace zx
