// What the picture tests check of a drawn screen: each text inside its panel and on screen, no
// two texts on top of each other; and the screens they draw on.
#pragma once

#include "base/Math.h"

namespace zx::testing {

/// Whether `inner` lies within `outer`, give or take a pixel.
inline bool Inside(const Rect& inner, const Rect& outer) {
    constexpr float kSlack = 1;
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack && inner.XMax() <= outer.XMax() + kSlack &&
           inner.YMax() <= outer.YMax() + kSlack;
}

/// Whether two rectangles share more than a pixel's edge.
inline bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.XMax() - 1 && b.x < a.XMax() - 1 && a.y < b.YMax() - 1 && b.y < a.YMax() - 1;
}

/// A screen a picture test draws on: a phone held sideways, a desktop window.
struct Screen {
    const char* name;
    Vec2i size;
    bool touch;
    float dpi;
};

}  // namespace zx::testing
