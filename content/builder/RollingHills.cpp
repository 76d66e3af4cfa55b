#include "RollingHills.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/Random.h"

namespace zx {

namespace {

// Twelve colours, from valley green through earth and rock to snow.
constexpr std::array<Color, 12> kBands{{
    {0.20f, 0.45f, 0.18f, 1},
    {0.26f, 0.52f, 0.20f, 1},
    {0.34f, 0.58f, 0.22f, 1},
    {0.45f, 0.62f, 0.25f, 1},
    {0.56f, 0.60f, 0.28f, 1},
    {0.62f, 0.54f, 0.30f, 1},
    {0.58f, 0.44f, 0.28f, 1},
    {0.50f, 0.38f, 0.26f, 1},
    {0.46f, 0.44f, 0.42f, 1},
    {0.58f, 0.57f, 0.55f, 1},
    {0.74f, 0.74f, 0.74f, 1},
    {0.94f, 0.95f, 0.97f, 1},
}};

/// The ground's height over a column: a few long waves, from 1 to 12.
int Height(int x, int z) {
    float h = 6.0f + 2.6f * std::sin(float(x) * 0.061f) * std::cos(float(z) * 0.047f) +
              1.8f * std::sin(float(x + 2 * z) * 0.029f) + 1.2f * std::cos(float(3 * x - z) * 0.083f);
    return std::clamp(int(std::lround(h)), 1, 12);
}

}  // namespace

WorldBuilder RollingHills(HillsSize size) {
    WorldBuilder world;
    world.Type(VoxelArray::WorldType::OUTDOOR).Sky("sky5X1").Ambient(1).Sun(1, {1, 0.96f, 0.88f, 1}, 50, 150);
    // A fixed seed picks the bevelled columns, so the same size gives the same hills.
    Random random(12);
    const VoxelEdge bevel(VoxelEdge::BevelType::CURVE, VoxelEdge::BevelSize::HALF);
    int half = size.side / 2;
    for (int x = -half; x < size.side - half; x++)
        for (int z = -half; z < size.side - half; z++) {
            int top = Height(x, z);
            auto column = world.Box({x, 0, z}, {x, top - 1, z}, Paint::Plain(kBands[size_t(top - 1)]));
            // About one convex edge in twenty: a column's bevel rounds all of its own.
            if (random.RangeInt(0, 20) == 0 && size.bevels) column.Bevel(bevel);
        }
    float corner = float(half);
    world.Camera({-corner, 14, -corner}, {30, 45, 0});
    return world;
}

}  // namespace zx
