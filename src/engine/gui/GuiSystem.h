// Runs the GUI of the current scene once a frame, after the scene has been drawn: each of the
// frame's GUI events is dispatched to every active component's OnGUI, and the result is painted.
// It hooks itself into the engine's after-render slot for its lifetime:
//
//     gui::GuiSystem gui(engine, [&] { return Vec2i(window.Metrics().width, window.Metrics().height); },
//                        gui::MakeGlPainter());
//     mouse.overPanel = [&](Vec2 pixel) { return gui.OverWindow(pixel); };
#pragma once

#include <functional>
#include <memory>

#include "engine/gui/Gui.h"
#include "engine/gui/Painter.h"

namespace zx {
class Engine;
}

namespace zx::gui {

class GuiSystem {
public:
    /// Without a painter the GUI runs all its passes and draws nothing (the driver's frames).
    GuiSystem(Engine& engine, std::function<Vec2i()> screenSize, std::unique_ptr<Painter> painter = nullptr);
    ~GuiSystem();
    GuiSystem(const GuiSystem&) = delete;
    GuiSystem& operator=(const GuiSystem&) = delete;

    Gui gui;

    /// One frame of GUI; what the engine's after-render hook calls.
    void Frame();
    /// Whether a screen pixel lies over a window, for the wheel and for touches on panels.
    bool OverWindow(Vec2 pixel) const { return gui.IsOverWindow(pixel); }

private:
    Engine& engine_;
    std::function<Vec2i()> screenSize_;
    std::unique_ptr<Painter> painter_;
    std::function<void()> previous_;
    uint64_t painted_ = 0;  // the signature of the drawing last painted
};

}  // namespace zx::gui
