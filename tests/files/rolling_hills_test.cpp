// The hills that the benchmarks measure: their size, colours and share of bevels are what the
// figures are quoted for, so a change to the generator must not drift from them unseen.
#include <set>
#include <tuple>

#include <gtest/gtest.h>

#include "RollingHills.h"
#include "engine/render/Material.h"
#include "engine/scene/Engine.h"

namespace zx::testing {
namespace {

TEST(RollingHills, HoldAHundredThousandVoxelsInTwelveColoursWithOneConvexEdgeInTwenty) {
    Engine engine;
    engine.resources = Resources(ZUMBRIX_RESOURCES);
    engine.RegisterScene("build", [](Scene&) {});
    engine.LoadSceneNow("build");
    VoxelArray& store = engine.CurrentScene()->CreateObject("World").AddComponent<VoxelArray>();
    RollingHills().Build(store);

    EXPECT_NEAR(double(store.VoxelCount()), 100'000, 5'000);
    std::set<std::tuple<float, float, float>> colours;
    int convex = 0, bevelled = 0;
    store.ForEachVoxel([&](Vec3i, Voxel& v) {
        for (const VoxelFace& f : v.faces)
            if (f.material) {
                Color c = f.material->GetColor();
                colours.emplace(c.r, c.g, c.b);
            }
        for (int e = 0; e < Voxel::NUM_EDGES; e++) {
            if (!v.EdgeIsConvex(e)) continue;
            convex++;
            bevelled += v.edges[size_t(e)].HasBevel();
        }
    });
    EXPECT_EQ(colours.size(), 12u);
    EXPECT_NEAR(double(bevelled) / convex, 0.05, 0.01);
}

}  // namespace
}  // namespace zx::testing
