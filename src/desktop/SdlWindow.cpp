/*
 * Opens an SDL window with an OpenGL ES 3 context and translates SDL's events into the engine's
 * input. Once per frame PumpEvents drains the queue: the entry box gets the first look at keys,
 * text and clicks, and what it leaves goes to Input, with the mouse also passed to MouseTouches.
 * Positions are converted to drawable pixels on the way, the unit in which Metrics reports the
 * screen.
 */
#include "desktop/SdlWindow.h"

#include <GLES3/gl3.h>

#include "desktop/Windows.h"
#include "engine/render/FramePicture.h"
#include "engine/render/GlInfo.h"
#include "engine/render/GpuContext.h"

namespace zx::desktop {

// SDL reads these attributes when it creates the window and the context, so they must be set
// before either.
void RequestAppContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

// Turns a key name into the spelling that PumpEvents feeds, so that the two compare equal. SDL
// ignores case in the lookup, so "space" becomes "Space"; an unknown name gives an empty string.
std::string CanonicalKeyName(const std::string& name) {
    SDL_Scancode code = SDL_GetScancodeFromName(name.c_str());
    return code == SDL_SCANCODE_UNKNOWN ? std::string() : std::string(SDL_GetScancodeName(code));
}

std::unique_ptr<platform::Window> OpenSdlWindow(const WindowOptions& options) {
    // Ask for a display before SDL probes for one, so that its absence is our one line.
    const char* x11 = std::getenv("DISPLAY");
    // A variable that is set but empty counts as missing, as the test below looks at the first
    // character too.
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (!(x11 && *x11) && !(wayland && *wayland))
        throw StartupError("no display: set DISPLAY or WAYLAND_DISPLAY, or use zumbrix-drive");
    // Touches and the mouse arrive as themselves; the mapping to touches is our own.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // SDL by default keeps the screen saver off and asks an X11 compositor to step aside; these
    // two hints turn both habits off.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw StartupError(std::string("cannot open a window: ") + SDL_GetError());
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // SDL can start with a driver that shows nothing, which would leave the app running unseen, so
    // this is reported as a missing display.
    if (driver == "offscreen" || driver == "dummy") {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw StartupError("no display: set DISPLAY or WAYLAND_DISPLAY, or use zumbrix-drive");
    }
    RequestAppContext();
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        // The message is copied before the shutdown, since later SDL calls may replace it.
        std::string error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw StartupError("cannot open a window: " + error);
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (context) render::ContextChanged();
    // Creating the context also makes it current, which the query relies on. Without a context the
    // query is skipped and an empty GlInfo stands in.
    render::GlInfo info = context ? render::GlInfo::Query() : render::GlInfo{};
    if (!context || info.major < 3) {
        std::string error = context ? "found " + info.version : SDL_GetError();
        if (context) SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw StartupError("OpenGL ES 3 is not available (" + error + ")");
    }
    // Vsync may fail (it does under Xvfb); the app caps its frame rate itself.
    SDL_GL_SetSwapInterval(1);
    // Without --touch or --no-touch, touch counts as supported when a touch screen is present.
    bool touch = options.touch.value_or(SDL_GetNumTouchDevices() > 0);
    return std::make_unique<SdlWindow>(window, context, touch);
}

SdlWindow::SdlWindow(SDL_Window* window, SDL_GLContext context, bool touch)
    : window_(window), context_(context), touch_(touch) {}

// The context goes before the window it was made for, and the video subsystem last. The window and
// context passed to the constructor are therefore owned by this object.
SdlWindow::~SdlWindow() {
    SDL_GL_DeleteContext(context_);
    render::ContextChanged();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

platform::ScreenMetrics SdlWindow::Metrics() const {
    platform::ScreenMetrics m;
    SDL_GL_GetDrawableSize(window_, &m.width, &m.height);
    float ddpi = 0;
    int display = SDL_GetWindowDisplayIndex(window_);
    // A display that cannot be found, a failed query or a density that is not positive all fall
    // back to 96.
    if (display < 0 || SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) != 0 || !(ddpi > 0)) ddpi = 96;
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    // Scales the density from window units to drawable pixels: a window 800 units wide with 1600
    // pixels doubles 96 to 192. A window of zero width keeps the factor at 1.
    m.dpi = ddpi * (w > 0 ? float(m.width) / float(w) : 1.0f);
    m.safeArea = {0, 0, float(m.width), float(m.height)};
    return m;
}

void SdlWindow::Present() {
    SDL_GL_SwapWindow(window_);
}

// Relative mode hides the cursor and keeps motion coming as differences, even where the cursor
// would have stopped at an edge.
void SdlWindow::SetCursorLocked(bool locked) {
    SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
}

// Returns false once a quit event was seen, but still handles the events queued behind it.
bool SdlWindow::PumpEvents(Engine& engine, MouseTouches& mouse) {
    int ww = 1, wh = 1, dw = 1, dh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GL_GetDrawableSize(window_, &dw, &dh);
    // SDL gives mouse positions in window units, which differ from pixels on a high density
    // display.
    Vec2 toPixels(ww > 0 ? float(dw) / float(ww) : 1.0f, wh > 0 ? float(dh) / float(wh) : 1.0f);
    Input& input = engine.input;
    // All events of one call share this time, so taps are timed to the frame and not to the single
    // event.
    double now = engine.time.unscaledTime;
    bool open = true;
    SDL_Event e;
    tookInput_ = false;
    while (SDL_PollEvent(&e)) {
        tookInput_ = true;
        switch (e.type) {
            case SDL_QUIT: open = false; break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) engine.Pause();
                if (e.window.event == SDL_WINDOWEVENT_RESTORED) engine.Resume();
                // Releases that happen while another window has the focus never arrive here, so
                // everything held is let go now; otherwise keys and drags would stay stuck.
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.ReleaseAll(), mouse.Cancel();
                if (e.window.event == SDL_WINDOWEVENT_LEAVE) input.FeedMouseLeft();
                // What the window showed may be gone: draw it whole again.
                render::FramePicture::Invalidate();
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // The box is offered releases even when it is closed, because it may still own a
                // key that was pressed while it was open.
                if (entryBox && !e.key.repeat &&
                    entryBox->TakeKey(SDL_GetScancodeName(e.key.keysym.scancode), e.type == SDL_KEYDOWN))
                    break;
                if (entryBox && entryBox->Visible()) break;  // repeats while the box is open
                // Keys by where they sit, so that WASD are the same keys on every layout.
                if (!e.key.repeat) input.FeedKey(SDL_GetScancodeName(e.key.keysym.scancode), e.type == SDL_KEYDOWN);
                // SDL sends no text event for Backspace or Enter, so they are fed as characters
                // here. Key repeats pass through too, so holding Backspace keeps erasing.
                if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_BACKSPACE) input.FeedText("\b");
                if (e.type == SDL_KEYDOWN && (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER))
                    input.FeedText("\n");
                break;
            case SDL_TEXTINPUT:
                if (entryBox && entryBox->TakeText(e.text.text)) break;
                input.FeedText(e.text.text);
                break;
            case SDL_MOUSEMOTION: {
                // Skips mouse events that SDL makes out of touches, since the fingers are already
                // handled below.
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                Vec2 p = Vec2(float(e.motion.x), float(e.motion.y)) * toPixels;
                input.FeedMouseMove(p, Vec2(float(e.motion.xrel), float(e.motion.yrel)) * toPixels);
                mouse.Move(p);
                break;
            }
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (e.button.which == SDL_TOUCH_MOUSEID) break;
                MouseButton b = e.button.button == SDL_BUTTON_RIGHT    ? MouseButton::Right
                                : e.button.button == SDL_BUTTON_MIDDLE ? MouseButton::Middle
                                                                       : MouseButton::Left;
                // The mapping above turns any unknown button into Left, so the side buttons,
                // numbered after the right one, must be dropped before it is used.
                if (e.button.button > SDL_BUTTON_RIGHT) break;
                Vec2 p = Vec2(float(e.button.x), float(e.button.y)) * toPixels;
                if (entryBox && entryBox->TakePointer(p, e.type == SDL_MOUSEBUTTONDOWN)) break;
                // Moves the pointer to the click first, with no motion, so that the button acts at
                // the right place even without a motion event before it.
                input.FeedMouseMove(p, Vec2(0));
                input.FeedMouseButton(b, e.type == SDL_MOUSEBUTTONDOWN);
                bool shift = (SDL_GetModState() & KMOD_SHIFT) != 0;
                if (e.type == SDL_MOUSEBUTTONDOWN)
                    mouse.Press(b, p, shift, now);
                else
                    mouse.Release(b, p, now);
                break;
            }
            case SDL_MOUSEWHEEL: {
                // The position is asked for separately, in window units like the other mouse
                // positions.
                int mx = 0, my = 0;
                SDL_GetMouseState(&mx, &my);
                // Smooth wheels and touchpads report fractions of a notch; the whole number is
                // used when there is no such value.
                float notches = e.wheel.preciseY != 0 ? e.wheel.preciseY : float(e.wheel.y);
                mouse.Wheel(notches, Vec2(float(mx), float(my)) * toPixels);
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                Touch t;
                t.fingerId = int(e.tfinger.fingerId & 0xFFFF);
                // SDL gives finger positions as fractions of the window, so 0.5 on a drawable 1920
                // pixels wide is 960.
                t.position = Vec2(e.tfinger.x * float(dw), e.tfinger.y * float(dh));
                t.phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                          : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                   : TouchPhase::Moved;
                // Landing creates the entry that later events of the same finger read, so moves
                // and the lift carry the tap count decided at the start.
                FingerState& f = fingers_[t.fingerId];
                if (t.phase == TouchPhase::Began) {
                    f.start = t.position;
                    f.tapCount = taps_.Began(t.position, now);
                } else if (t.phase == TouchPhase::Ended) {
                    // The distance is measured from start to lift only, so a finger that wanders
                    // and comes back still counts as unmoved.
                    taps_.Ended(t.position, now, glm::distance(t.position, f.start) > TapCounter::kPixels);
                }
                t.tapCount = f.tapCount;
                // The count is copied into the touch before this, because erasing ends the life of
                // the entry that f refers to.
                if (t.phase == TouchPhase::Ended) fingers_.erase(t.fingerId);
                input.FeedTouch(t);
                break;
            }
            case SDL_DROPFILE:
                if (e.drop.file) {
                    if (onDropFile) onDropFile(e.drop.file);
                    // SDL leaves the path string to the receiver to free. It is gone after this
                    // line, so the callback must copy what it wants to keep.
                    SDL_free(e.drop.file);
                }
                break;
            default: break;
        }
    }
    // Runs after the events, so that a pinch started by a wheel notch in this call lands its
    // fingers in the same frame.
    mouse.Tick();
    return open;
}

}  // namespace zx::desktop
