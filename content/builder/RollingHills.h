// Rolling hills for measuring the app at the size of a large world: a height field of painted
// columns in twelve colours, with about one convex edge in twenty bevelled. The same size always
// gives the same hills, so that a test, a benchmark and a built-in world see the same ground.
#pragma once

#include "WorldBuilder.h"

namespace zx {

/// The hills' size, in columns on each side: 220 gives about 100,000 stored voxels.
struct HillsSize {
    int side = 220;
    /// Whether one column in twenty has its convex edges bevelled; without, every face is plain.
    bool bevels = true;
};

/// Hills of side by side columns from height 0 up to the ground, centred on the origin, under a
/// clear sky, with the camera high over one corner looking across them.
WorldBuilder RollingHills(HillsSize size = {});

}  // namespace zx
