#include "engine/render/Gl.h"

#include <cstring>
#include <stdexcept>
#include <vector>

#include "engine/render/Framebuffer.h"
#include "engine/render/GlInfo.h"
#include "engine/render/GpuContext.h"
#include "engine/render/RenderStats.h"

namespace zx::render {

namespace {
uint64_t epoch = 1;
}  // namespace

uint64_t ContextEpoch() {
    return epoch;
}
void ContextChanged() {
    ++epoch;
}

RenderStats& Stats() {
    static RenderStats stats;
    return stats;
}

Image ReadPixels(int x, int y, int width, int height) {
    Image image(width, height);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
    image.FlipVertically();
    return image;
}

Image ReadViewport() {
    GLint v[4] = {};
    glGetIntegerv(GL_VIEWPORT, v);
    return ReadPixels(v[0], v[1], v[2], v[3]);
}

void FinishDrawing() {
    glFinish();
}

namespace gl {

static GLuint Compile(GLenum type, std::string_view body, std::string_view defines, const char* label) {
    std::string source = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
    source += defines;
    source += "\n#line 1\n";
    source += body;
    GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(size_t(std::max(length, 1)));
        glGetShaderInfoLog(shader, length, nullptr, log.data());
        glDeleteShader(shader);
        throw std::runtime_error(std::string("shader ") + label +
                                 (type == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                                 " does not compile: " + log.data());
    }
    return shader;
}

GLuint MakeProgram(std::string_view vertex, std::string_view fragment, std::string_view defines, const char* label) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertex, defines, label);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, defines, label);
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    // Attribute slots are fixed, so that one vertex layout serves every program.
    glBindAttribLocation(program, 0, "aPosition");
    glBindAttribLocation(program, 1, "aNormal");
    glBindAttribLocation(program, 2, "aTangent");
    glBindAttribLocation(program, 3, "aUv");
    glBindAttribLocation(program, 4, "aColor");
    glBindAttribLocation(program, kInstanceModelSlot, "aModel");
    glBindAttribLocation(program, kInstanceNormalSlot, "aNormalMatrix");
    glBindAttribLocation(program, kInstanceColorSlot, "aCopyColor");
    glLinkProgram(program);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(size_t(std::max(length, 1)));
        glGetProgramInfoLog(program, length, nullptr, log.data());
        glDeleteProgram(program);
        throw std::runtime_error(std::string("shader ") + label + " does not link: " + log.data());
    }
    return program;
}

float Anisotropy() {
    static uint64_t epoch = 0;
    static float anisotropy = 0;
    if (epoch != ContextEpoch()) {
        epoch = ContextEpoch();
        const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
        bool available = extensions && std::strstr(extensions, "GL_EXT_texture_filter_anisotropic");
        // Under a software rasteriser anisotropy costs more than it shows.
        anisotropy = available && !GlInfo::Query().software ? 4.0f : 0.0f;
    }
    return anisotropy;
}

namespace {

int64_t unflushed = 0;  // triangles of the frame sent since the driver was last told to start on them

/// A driver may hold all that it was sent until the frame ends. Told every so many triangles to
/// start on them, it fills the nearest things of a frame (a software rasteriser on threads of its
/// own) while this thread sends the rest, in the same order and to the same pixels.
void Sent(int64_t triangles) {
    constexpr int64_t kFlushEvery = 32768;
    unflushed += triangles;
    if (unflushed < kFlushEvery) return;
    glFlush();
    unflushed = 0;
}

}  // namespace

void FrameBegins() {
    unflushed = 0;
}

void DrawTriangles(GLsizei indexCount, size_t byteOffset) {
    if (indexCount <= 0) return;
    // GL takes an offset into the bound buffer as a pointer.
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(byteOffset));  // NOLINT(performance-no-int-to-ptr)
    Stats().drawCalls++;
    Stats().triangles += indexCount / 3;
    Sent(indexCount / 3);
}

void DrawTrianglesInstanced(GLsizei indexCount, size_t byteOffset, GLsizei instances) {
    if (indexCount <= 0 || instances <= 0) return;
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(byteOffset),  // NOLINT(performance-no-int-to-ptr)
                            instances);
    Stats().drawCalls++;
    Stats().triangles += int64_t(indexCount / 3) * instances;
    Sent(int64_t(indexCount / 3) * instances);
}

}  // namespace gl
}  // namespace zx::render
