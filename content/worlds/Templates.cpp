#include "Templates.h"

#include "Rooms.h"

namespace zx::content {

WorldBuilder IndoorTemplate() {
    WorldBuilder world;
    Indoors(world, 0);
    // Dark wooden panels along the foot of the walls.
    PaintedRoom(world, {-4, 0, -4}, {3, 3, 3},
                {Paint::Pack("Plaster").Tinted({0.93f, 0.86f, 0.74f, 1}), Paint::Pack("WoodPlanks"),
                 Paint::Pack("Plaster").Tinted({0.97f, 0.96f, 0.93f, 1}), Paint::Pack("WoodDark")});
    world.Player({0, 0, 0}, 20);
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
    const VoxelEdge round(VoxelEdge::BevelType::CURVE, VoxelEdge::BevelSize::FULL);
    // Rounded squares that narrow downwards to a point of rock.
    auto layer = [&](int y, int half, const Paint& side, const Paint& top) {
        world.Box({-half, y, -half}, {half - 1, y, half - 1}, side).Top(top).Bevel(round, BevelEdges::Vertical);
    };
    layer(-1, 6, dirt, grass);
    layer(-2, 5, dirt, dirt);
    layer(-3, 4, rock, rock);
    layer(-4, 3, rock, rock);
    layer(-5, 2, rock, rock);
    const VoxelEdge soft(VoxelEdge::BevelType::CURVE, VoxelEdge::BevelSize::HALF);
    world.Box({-1, -6, -1}, {0, -6, 0}, rock).Bevel(soft);
    // A grassy knoll to climb, off the middle.
    world.Box({-4, 0, 1}, {-2, 0, 3}, grass).Bevel(soft);
    // The player starts at the near edge, looking across the island.
    world.Player({0.5f, 0, -4.5f}, 0);
    world.Camera({0, 0, 0}, {30, 35, 0});
    return world;
}

}  // namespace zx::content
