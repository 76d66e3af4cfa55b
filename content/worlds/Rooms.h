// What the built-in indoor worlds share: their light, their rooms with a skirting band along the
// foot of the walls, and lamps set into the ceiling.
#pragma once

#include <optional>

#include "WorldBuilder.h"

namespace zx::content {

/// An indoor world under the plain sky, lit by a warm sun through the missing walls and a bright
/// ambient light, with shadows of that strength. Chain more settings to change it.
WorldBuilder& Indoors(WorldBuilder& world, float shadows);

/// The paints of a room; the skirting, when given, is a band one cell high round its walls.
struct RoomPaints {
    Paint walls, floor, ceiling;
    std::optional<Paint> skirting;
};

/// A room whose inside is the box, painted so.
void PaintedRoom(WorldBuilder& world, Vec3i min, Vec3i max, const RoomPaints& paints);

/// A glowing panel in place of the ceiling face above `cell` (the top cell of a room's inside)
/// with a point light of that colour and range hanging just below it.
void CeilingLamp(WorldBuilder& world, Vec3i cell, Color color, float range);

}  // namespace zx::content
