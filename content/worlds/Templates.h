// The worlds a new world starts from: every user's first sight of a world.
#pragma once

#include "WorldBuilder.h"

namespace zx::content {

/// A closed room of 8 by 4 by 8 cells with a ceiling: wooden floor, warm plaster walls over dark
/// wooden panels, a pale ceiling and soft light, the player in its middle, the editor camera
/// looking in past the two near walls. Its inside runs from (-4, 0, -4) to (3, 3, 3).
WorldBuilder IndoorTemplate();

/// A small grassy island floating under a clear sky, its edges rounded, with a knoll to climb;
/// the player stands at its near edge looking across it.
WorldBuilder FloatingTemplate();

}  // namespace zx::content
