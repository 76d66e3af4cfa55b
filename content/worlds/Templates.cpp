#include "Templates.h"

namespace zx::content {

WorldBuilder IndoorTemplate() {
    WorldBuilder world;
    world.Type(VoxelArray::WorldType::INDOOR)
        .Sky("sky5X5")
        .Ambient(1.1f)
        .Sun(0.9f, {1, 0.95f, 0.86f, 1}, 55, 140)
        .Shadows(0)
        .Reflections(0.4f);
    world.Room({-4, 0, -4}, {3, 3, 3}, Paint::Pack("Plaster").Tinted({0.93f, 0.86f, 0.74f, 1}))
        .Floor(Paint::Pack("WoodPlanks"))
        .Ceiling(Paint::Pack("Plaster").Tinted({0.97f, 0.96f, 0.93f, 1}));
    world.Player({0, 0, 0}, 45);
    // Outside the room's near corner, looking down across it: the near walls do not hide it.
    world.Camera({0, 1.5f, 0}, {35, 45, 0});
    return world;
}

WorldBuilder FloatingTemplate() {
    WorldBuilder world;
    world.Type(VoxelArray::WorldType::FLOATING)
        .Sky("sky5X1")
        .Ambient(1)
        .Sun(1.1f, {1, 0.96f, 0.88f, 1}, 50, 150)
        .Shadows(0.8f)
        .Reflections(0.5f);
    const Paint grass = Paint::Pack("Grass"), dirt = Paint::Pack("Dirt"), rock = Paint::Pack("Cobblestone");
    const VoxelEdge round(VoxelEdge::BevelType::CURVE, VoxelEdge::BevelSize::HALF);
    // Layers that narrow downwards, each cut at the corners so the island is not a plain box.
    world.Box({-5, -1, -4}, {4, -1, 3}, dirt).Top(grass).Bevel(round, BevelEdges::Vertical);
    world.Box({-4, -1, -5}, {3, -1, 4}, dirt).Top(grass).Bevel(round, BevelEdges::Vertical);
    world.Box({-4, -2, -3}, {3, -2, 2}, dirt).Bevel(round, BevelEdges::Vertical);
    world.Box({-3, -2, -4}, {2, -2, 3}, dirt).Bevel(round, BevelEdges::Vertical);
    world.Box({-2, -3, -2}, {1, -3, 1}, rock).Bevel(round, BevelEdges::Vertical);
    world.Box({-1, -4, -1}, {0, -4, 0}, rock).Bevel(round);
    world.Player({0, 0, 0}, 30);
    world.Camera({0, 0, 0}, {30, 35, 0});
    return world;
}

}  // namespace zx::content
