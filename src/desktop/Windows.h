// The two places the app can draw: a real SDL window, and an offscreen EGL surface for the
// driver and tests. Both give an OpenGL ES 3 context or fail with one clear sentence.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/Platform.h"

namespace zx::desktop {

class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WindowOptions {
    int width = 1280, height = 720;
    std::optional<bool> touch;  // unset: whether a touch screen is present
    std::string title = "Zumbrix";
};

/// A resizable window with an OpenGL ES 3 context. Throws StartupError without a display.
std::unique_ptr<platform::Window> OpenSdlWindow(const WindowOptions& options);

/// A context with no window, drawing into an offscreen framebuffer of the given size.
std::unique_ptr<platform::Window> OpenHeadlessWindow(const WindowOptions& options);

/// A key's name as input reports it ("W", "Space", "Escape"), matched without regard to case;
/// empty for a name that is no key.
std::string CanonicalKeyName(const std::string& name);

}  // namespace zx::desktop
