// The SDL window: owns the window and its GL context, and turns SDL's events into input.
#pragma once

#include <functional>
#include <map>

#include <SDL.h>

#include "desktop/EntryBox.h"
#include "desktop/MouseTouches.h"
#include "engine/scene/Engine.h"
#include "platform/Platform.h"

namespace zx::desktop {

/// Asks SDL for the context the app draws with (OpenGL ES 3.0, depth, stencil, double buffer), for
/// the next window made.
void RequestAppContext();

class SdlWindow final : public platform::Window {
public:
    SdlWindow(SDL_Window* window, SDL_GLContext context, bool touch);
    ~SdlWindow() override;

    platform::ScreenMetrics Metrics() const override;
    void Present() override;
    void SetCursorLocked(bool locked) override;
    bool TouchSupported() const override { return touch_; }

    /// Feeds the waiting events to the engine. Returns false once the user closes the window.
    bool PumpEvents(Engine& engine, MouseTouches& mouse);
    /// Whether the last PumpEvents brought any input or any change to the window.
    bool TookInput() const { return tookInput_; }

    /// Called with the path of a file dropped on the window.
    std::function<void(const std::string&)> onDropFile;
    /// While open, the on-screen keyboard takes keys, text and clicks before the app.
    EntryBox* entryBox = nullptr;

private:
    struct FingerState {
        Vec2 start{0};
        int tapCount = 1;
    };
    SDL_Window* window_;
    SDL_GLContext context_;
    bool touch_;
    TapCounter taps_;
    std::map<int, FingerState> fingers_;
    bool tookInput_ = false;
};

}  // namespace zx::desktop
