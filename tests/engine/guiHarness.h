// Runs GUI frames with made-up touches, with no window and no graphics context.
#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <vector>

#include "engine/gui/Controls.h"
#include "engine/gui/Gui.h"
#include "engine/gui/Scopes.h"

namespace zx {
// Lives in the namespace of Rect, where GoogleTest finds it by argument-dependent lookup, so
// failed comparisons print the numbers.
inline void PrintTo(const Rect& r, std::ostream* os) {
    *os << "(" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << ")";
}
}  // namespace zx

namespace zx::gui::testing {

class GuiHarness {
public:
    using Draw = std::function<void()>;

    Gui gui;
    Vec2 screen{1280, 720};
    // Empty until Wheel or a test sets it, then kept for all later frames.
    std::optional<Vec2> mouse;

    // The touches are the complete set for this frame. A finger left out after Down has vanished
    // without an Ended phase.
    void Frame(const Draw& draw, std::vector<Touch> touches = {}, float wheel = 0, std::string text = {},
               std::vector<std::string> keys = {}, bool control = false) {
        FrameInput in;
        in.screenSize = screen;
        in.touches = std::move(touches);
        in.wheel = wheel;
        in.mouse = mouse;
        in.text = std::move(text);
        in.keysDown = std::move(keys);
        in.control = control;
        in.deltaTime = 1.0f / 60;
        gui.RunFrame(in, draw);
    }
    void Down(Vec2 p, const Draw& draw, int taps = 1) { Frame(draw, {Finger(p, TouchPhase::Began, taps)}); }
    void Move(Vec2 p, const Draw& draw) { Frame(draw, {Finger(p, TouchPhase::Moved)}); }
    void Up(Vec2 p, const Draw& draw) { Frame(draw, {Finger(p, TouchPhase::Ended)}); }
    // Runs two frames, so draw is run for the press and again for the release.
    void Tap(Vec2 p, const Draw& draw, int taps = 1) {
        Down(p, draw, taps);
        Up(p, draw);
    }
    void Wheel(Vec2 over, float notches, const Draw& draw) {
        // The pointer has to be in place before the frame, since the wheel acts on what lies under
        // it.
        mouse = over;
        Frame(draw, {}, notches);
    }

    static Touch Finger(Vec2 p, TouchPhase phase, int taps = 1) {
        Touch t;
        t.position = p;
        t.phase = phase;
        t.tapCount = taps;
        return t;
    }
};

}  // namespace zx::gui::testing
