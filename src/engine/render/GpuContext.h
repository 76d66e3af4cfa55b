// The OpenGL ES context that GPU objects belong to. Meshes, textures and programs make their GL
// objects on first use in the context current then. Whoever destroys a context and makes another
// (tests do) calls ContextLost, so that older objects are made anew instead of reused.
#pragma once

#include <cstdint>

namespace zx::render {

/// Grows at each ContextLost; a GL object made under another epoch is gone.
uint64_t ContextEpoch();
void ContextLost();

}  // namespace zx::render
