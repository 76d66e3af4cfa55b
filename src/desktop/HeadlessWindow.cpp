// An OpenGL ES 3 context with no window: Mesa's surfaceless EGL platform, drawing into a
// framebuffer object that stands in for the window's back buffer.
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include "desktop/Windows.h"
#include "engine/render/GlInfo.h"
#include "engine/render/GpuContext.h"

namespace zx::desktop {

namespace {

// Owns the EGL display and context passed to it, along with the framebuffer. The context must be
// current both when an object is made and when it is destroyed, since both make GL calls.
class HeadlessWindow final : public platform::Window {
public:
    HeadlessWindow(EGLDisplay display, EGLContext context, int width, int height, bool touch)
        : display_(display), context_(context), width_(width), height_(height), touch_(touch) {
        glGenFramebuffers(1, &framebuffer_);
        glGenRenderbuffers(2, renderbuffers_);
        glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers_[0]);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers_[1]);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
        // The framebuffer stays bound after construction, so drawing that binds no other target
        // lands in it.
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, renderbuffers_[0]);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, renderbuffers_[1]);
        // A context first made current without a surface starts with an empty viewport, so nothing
        // would be drawn until a size is set.
        glViewport(0, 0, width, height);
    }
    // The GL objects are deleted while the context is still current; only then is it released and
    // destroyed, and the display shut down after it.
    ~HeadlessWindow() override {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteRenderbuffers(2, renderbuffers_);
        glDeleteFramebuffers(1, &framebuffer_);
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display_, context_);
        eglTerminate(display_);
        render::ContextChanged();
    }

    // There is no screen to ask, so the density is a constant and the safe area is the whole
    // picture.
    platform::ScreenMetrics Metrics() const override {
        platform::ScreenMetrics m;
        m.width = width_, m.height = height_;
        m.dpi = 160;
        m.safeArea = {0, 0, float(width_), float(height_)};
        return m;
    }
    // Nothing needs swapping. Binding the framebuffer again puts the next frame on it even if the
    // last one left another target bound.
    void Present() override { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_); }
    void SetCursorLocked(bool) override {}
    bool TouchSupported() const override { return touch_; }

private:
    EGLDisplay display_;
    EGLContext context_;
    int width_, height_;
    bool touch_;
    GLuint framebuffer_ = 0;
    GLuint renderbuffers_[2]{};
};

}  // namespace

// Each failure after the display is initialized undoes the earlier steps in reverse before it
// throws. On success the context is current on the calling thread and the window takes over both
// handles.
std::unique_ptr<platform::Window> OpenHeadlessWindow(const WindowOptions& options) {
    // The function belongs to an EGL extension, so it is looked up at run time; a null result is
    // handled like a missing display.
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    EGLDisplay display = getPlatformDisplay
                             ? getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)
                             : EGL_NO_DISPLAY;
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr))
        throw StartupError("cannot start offscreen OpenGL ES (no surfaceless EGL)");
    eglBindAPI(EGL_OPENGL_ES_API);
    // The surface type is named because EGL otherwise asks for configs that can draw to windows,
    // which a surfaceless display need not have.
    const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
                                       EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // Finding no config is not yet an error: the context is then requested with a null config,
    // which works where EGL supports contexts without one, and a refusal is caught below.
    if (!eglChooseConfig(display, configAttributes, &config, 1, &count) || count == 0) config = nullptr;
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        if (context != EGL_NO_CONTEXT) eglDestroyContext(display, context);
        eglTerminate(display);
        throw StartupError("OpenGL ES 3 is not available offscreen");
    }
    render::ContextChanged();
    // Asks the live context for its version, which needs it to be current, and does not rely on
    // the attributes requested above.
    if (render::GlInfo::Query().major < 3) {
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display, context);
        eglTerminate(display);
        throw StartupError("OpenGL ES 3 is not available offscreen");
    }
    return std::make_unique<HeadlessWindow>(display, context, options.width, options.height,
                                            options.touch.value_or(false));
}

}  // namespace zx::desktop
