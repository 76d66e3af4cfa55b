// The OpenGL ES context that GPU objects belong to. Meshes, textures and programs make their GL
// objects on first use in the context current then, and make them anew once another context is
// current. Whoever destroys a context calls ContextLost, since a new one may reuse its address.
#pragma once

#include <cstdint>

namespace zx::render {

/// Grows at each ContextLost; a GL object made under another epoch is gone.
uint64_t ContextEpoch();
void ContextLost();

}  // namespace zx::render
