// Small functions over OpenGL ES 3 shared by the renderer's sources. Not for the layers above:
// they see GL names only as plain integers.
#pragma once

#include <string>
#include <string_view>

#include <GLES3/gl3.h>

namespace zx::render::gl {

/// Compiles and links a program from GLSL ES 3.00 bodies with `defines` put before each. Throws
/// std::runtime_error with the compiler's log when that fails, which is a bug of ours.
GLuint MakeProgram(std::string_view vertex, std::string_view fragment, std::string_view defines, const char* label);

/// The anisotropy to filter textures with: 4 where the extension exists and a GPU draws, else 0.
float Anisotropy();

/// A frame's draws tell the driver to start on what they sent every so many triangles; this
/// begins the count of a new frame, whose end the driver starts on anyway.
void FrameBegins();
/// Draws `indexCount` indices of the bound element buffer as triangles and counts the call.
void DrawTriangles(GLsizei indexCount, size_t byteOffset);
/// The same, `instances` times over, and counted as one call.
void DrawTrianglesInstanced(GLsizei indexCount, size_t byteOffset, GLsizei instances);

/// Attribute slots of what instanced programs take per copy: the model matrix's four columns,
/// the normal matrix's three, and the copy's colour.
inline constexpr GLuint kInstanceModelSlot = 5;
inline constexpr GLuint kInstanceNormalSlot = 9;
inline constexpr GLuint kInstanceColorSlot = 12;

}  // namespace zx::render::gl
