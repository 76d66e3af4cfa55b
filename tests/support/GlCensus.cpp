// The GL entry points that make and delete objects, defined here so that the test programs' calls
// pass through a count on their way to the GL library.
#include "support/GlCensus.h"

#include <set>

#include <GLES3/gl3.h>
#include <dlfcn.h>

namespace {

/// The names alive of one kind of object.
std::set<GLuint>& Names(int kind) {
    // One set for each value of Kind, because GL numbers kinds such as buffers and textures apart:
    // a buffer 1 and a texture 1 can both be alive. A kind added to the enum needs a larger array
    // here. Being local, the array is built at its first use, so GL calls made during static
    // start-up find it ready.
    static std::set<GLuint> names[7];
    return names[kind];
}

// The values index the array above, and LiveGlObjects walks from kBuffer to kProgram, so those two
// must stay first and last.
enum Kind { kBuffer, kTexture, kFramebuffer, kRenderbuffer, kVertexArray, kShader, kProgram };

template <class F>
F Real(const char* name) {
    // RTLD_NEXT looks past this definition to the next library that has the name; finding the
    // wrapper itself would make it call itself without end.
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

void Made(int kind, GLsizei n, const GLuint* names) {
    // Runs after the real call has filled in the names. Zero means no object, as when
    // glCreateShader fails, and is not counted.
    for (GLsizei i = 0; i < n; i++)
        if (names[i]) Names(kind).insert(names[i]);
}

void Deleted(int kind, GLsizei n, const GLuint* names) {
    // Erasing a name that is not held does nothing, so zeros and repeated deletes cannot lower the
    // count.
    for (GLsizei i = 0; i < n; i++) Names(kind).erase(names[i]);
}

}  // namespace

namespace zx::testing {

int LiveGlObjects() {
    int count = 0;
    for (int kind = kBuffer; kind <= kProgram; kind++) count += int(Names(kind).size());
    return count;
}

}  // namespace zx::testing

// One pair of entry points per kind of object named in bulk.
#define ZX_COUNT_GL_NAMES(Gen, Delete, kind)                                \
    extern "C" void Gen(GLsizei n, GLuint* names) {                         \
        static auto real = Real<void (*)(GLsizei, GLuint*)>(#Gen);          \
        real(n, names);                                                     \
        Made(kind, n, names);                                               \
    }                                                                       \
    extern "C" void Delete(GLsizei n, const GLuint* names) {                \
        static auto real = Real<void (*)(GLsizei, const GLuint*)>(#Delete); \
        real(n, names);                                                     \
        Deleted(kind, n, names);                                            \
    }

ZX_COUNT_GL_NAMES(glGenBuffers, glDeleteBuffers, kBuffer)
ZX_COUNT_GL_NAMES(glGenTextures, glDeleteTextures, kTexture)
ZX_COUNT_GL_NAMES(glGenFramebuffers, glDeleteFramebuffers, kFramebuffer)
ZX_COUNT_GL_NAMES(glGenRenderbuffers, glDeleteRenderbuffers, kRenderbuffer)
ZX_COUNT_GL_NAMES(glGenVertexArrays, glDeleteVertexArrays, kVertexArray)

extern "C" GLuint glCreateShader(GLenum type) {
    static auto real = Real<GLuint (*)(GLenum)>("glCreateShader");
    GLuint name = real(type);
    Made(kShader, 1, &name);
    return name;
}

extern "C" void glDeleteShader(GLuint name) {
    static auto real = Real<void (*)(GLuint)>("glDeleteShader");
    // GL keeps a shader that is still attached to a program until it is detached, but the census
    // drops its name at this call.
    real(name);
    Deleted(kShader, 1, &name);
}

extern "C" GLuint glCreateProgram() {
    static auto real = Real<GLuint (*)()>("glCreateProgram");
    GLuint name = real();
    Made(kProgram, 1, &name);
    return name;
}

extern "C" void glDeleteProgram(GLuint name) {
    static auto real = Real<void (*)(GLuint)>("glDeleteProgram");
    real(name);
    Deleted(kProgram, 1, &name);
}
