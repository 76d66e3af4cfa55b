/*
 * Each helper adds to the caller's WorldBuilder, and a room must be built before its lamps, which
 * repaint its ceiling.
 */
#include "Rooms.h"

#include "game/behaviors/LightBehavior.h"

namespace zx::content {

WorldBuilder& Indoors(WorldBuilder& world, float shadows) {
    return world.Type(VoxelArray::WorldType::INDOOR)
        .Sky("sky5X5")
        .Ambient(1.3f)
        .Sun(0.9f, {1, 0.95f, 0.86f, 1}, 55, 140)
        .Shadows(shadows)
        .Reflections(0.4f);
}

void PaintedRoom(WorldBuilder& world, Vec3i min, Vec3i max, const RoomPaints& paints) {
    world.Room(min, max, paints.walls).Floor(paints.floor).Ceiling(paints.ceiling);
    // The band takes in the wall voxels all round the floor's edge; the floor lies below it.
    if (paints.skirting) world.Repaint(min - Vec3i(1, 0, 1), Vec3i(max.x + 1, min.y, max.z + 1), *paints.skirting);
}

void CeilingLamp(WorldBuilder& world, Vec3i cell, Color color, float range) {
    // The ceiling face belongs to the voxel above, so a cell at y = 3 repaints y = 4.
    world.Repaint(cell + Vec3i(0, 1, 0), cell + Vec3i(0, 1, 0), Paint::Pack("UNLIT").Tinted(color));
    // The unseen ball only carries the light: cell (0, 3, 0) puts it at (0.5, 3.6, 0.5), 0.4 below
    // the ceiling.
    world.Ball(Vec3(cell) + Vec3(0.5f, 0.6f, 0.5f), Paint::Pack("Invisible"))
        .Behave<LightBehavior>([&](LightBehavior& l) { l.color = color, l.size = range, l.intensity = 1.2f; });
}

}  // namespace zx::content
