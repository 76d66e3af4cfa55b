// The OpenGL ES context that GPU objects belong to. Meshes, textures and programs make their GL
// objects on first use in the context current then, and make them anew once another context is
// current. Whoever makes a context current, or destroys the current one, calls ContextChanged:
// the epoch is asked for at every bind, and asking the platform which context is current costs
// a system call there.
#pragma once

#include <cstdint>

namespace zx::render {

/// Grows at each ContextChanged; a GL object made under another epoch is gone.
uint64_t ContextEpoch();
void ContextChanged();

}  // namespace zx::render
