// An OpenGL ES 3 context with no window for tests that draw: surfaceless EGL and a framebuffer
// of the given size, bound and current while the object lives. Header-only, so that test
// programs of layers below the engine do not link GL.
#pragma once

#include <memory>
#include <stdexcept>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include "engine/image/Image.h"
#include "engine/render/Framebuffer.h"
#include "engine/render/GpuContext.h"

namespace zx::testing {

class OffscreenContext {
public:
    /// Throws std::runtime_error when no offscreen OpenGL ES 3 is available.
    OffscreenContext(int width, int height);
    ~OffscreenContext();
    // The object owns its context and GL names and releases them once, in the destructor, so it
    // cannot be copied.
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    /// Binds the framebuffer and sets the viewport to all of it.
    void Bind() const;
    /// What has been drawn, rows from the top.
    Image Read() const;

private:
    // Defined below the class but before the constructor and destructor, where unique_ptr needs
    // the complete type.
    struct Egl;
    std::unique_ptr<Egl> egl_;
    int width_, height_;
    unsigned framebuffer_ = 0, color_ = 0, depth_ = 0;
};

struct OffscreenContext::Egl {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
};

inline OffscreenContext::OffscreenContext(int width, int height)
    : egl_(std::make_unique<Egl>()), width_(width), height_(height) {
    // An extension function has to be fetched at run time, and the pointer is null where EGL does
    // not offer it.
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay) throw std::runtime_error("no EGL platform displays");
    egl_->display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (egl_->display == EGL_NO_DISPLAY || !eglInitialize(egl_->display, nullptr, nullptr))
        throw std::runtime_error("no surfaceless EGL");
    // eglCreateContext makes a context for whichever API is bound, so this comes first.
    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // Finding no config is not yet a failure: a null config asks for a context without one, and
    // the check after eglCreateContext decides.
    if (!eglChooseConfig(egl_->display, configAttributes, &config, 1, &count) || count == 0) config = nullptr;
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    egl_->context = eglCreateContext(egl_->display, config, EGL_NO_CONTEXT, contextAttributes);
    if (egl_->context == EGL_NO_CONTEXT ||
        !eglMakeCurrent(egl_->display, EGL_NO_SURFACE, EGL_NO_SURFACE, egl_->context)) {
        // A constructor that throws never reaches the destructor, so the context and the display
        // are released here by hand.
        if (egl_->context != EGL_NO_CONTEXT) eglDestroyContext(egl_->display, egl_->context);
        eglTerminate(egl_->display);
        throw std::runtime_error("no OpenGL ES 3 context");
    }
    // Called once the new context is current, and again in the destructor once it is gone. The GL
    // calls below also need the current context.
    render::ContextChanged();
    glGenFramebuffers(1, &framebuffer_);
    glGenRenderbuffers(1, &color_);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    // Depth and stencil share one renderbuffer, which is why it goes to the combined attachment
    // point below. Its size must match the colour buffer's.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    // This also sets the viewport, which a context without a surface cannot take from a window.
    Bind();
}

inline OffscreenContext::~OffscreenContext() {
    // The GL names go while their context is still current, as deleting needs one. The context is
    // then released before it is destroyed, since EGL puts off destroying a current context, and
    // the display goes last.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteRenderbuffers(1, &color_);
    glDeleteRenderbuffers(1, &depth_);
    glDeleteFramebuffers(1, &framebuffer_);
    eglMakeCurrent(egl_->display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(egl_->display, egl_->context);
    eglTerminate(egl_->display);
    render::ContextChanged();
}

inline void OffscreenContext::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, width_, height_);
}

inline Image OffscreenContext::Read() const {
    // Drawing may have left another framebuffer bound, so this one is bound again before the
    // pixels are read.
    Bind();
    return render::ReadPixels(0, 0, width_, height_);
}

}  // namespace zx::testing
