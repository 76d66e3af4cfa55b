// How many GL objects the process holds: buffers, textures, framebuffers, renderbuffers, vertex
// arrays, shaders and programs, counted at the GL entry points that make and delete them. Leak
// tests compare the count between rounds.
#pragma once

namespace zx::testing {

int LiveGlObjects();

}  // namespace zx::testing
