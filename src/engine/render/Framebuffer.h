// Reading back what has been drawn.
#pragma once

#include "engine/image/Image.h"

namespace zx::render {

/// The pixels of a rectangle of the framebuffer bound now, rows from the top. Needs a context.
Image ReadPixels(int x, int y, int width, int height);
/// The whole of the current viewport.
Image ReadViewport();
/// Waits until everything asked of the GPU so far is drawn, so that it can be timed.
void FinishDrawing();

}  // namespace zx::render
