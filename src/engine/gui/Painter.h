// Draws a frame's DrawList. The GUI itself never touches the graphics API, so that layout and
// input can be tested with no context; GlPainter is the one real implementation.
#pragma once

#include <memory>

#include "base/Math.h"

namespace zx::gui {

class DrawList;
class GlyphAtlas;

class Painter {
public:
    virtual ~Painter() = default;
    /// Draws over what is already in the framebuffer, which is `viewport` pixels large.
    virtual void Paint(const DrawList& list, GlyphAtlas& atlas, Vec2i viewport) = 0;
};

/// A painter on OpenGL ES 3; needs a current context for its whole life.
std::unique_ptr<Painter> MakeGlPainter();

}  // namespace zx::gui
