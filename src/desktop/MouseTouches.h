// Turns the mouse into touches, so that everything above the platform sees one kind of input:
// the left button is one finger, a right drag two fingers moving together, a middle drag (or
// Shift and a right drag) three, and a wheel notch away from a panel a pinch of about 10 %.
#pragma once

#include <deque>
#include <functional>

#include "engine/input/Input.h"
#include "engine/input/TapCounter.h"

namespace zx::desktop {

class MouseTouches {
public:
    explicit MouseTouches(Input& input) : input_(&input) {}

    /// Tells whether a screen point lies over a panel, where the wheel scrolls instead of pinching.
    std::function<bool(Vec2)> overPanel;
    /// While false the mouse stays a mouse (running play without touch support).
    bool enabled = true;

    void Press(MouseButton button, Vec2 position, bool shift, double time);
    void Move(Vec2 position);
    void Release(MouseButton button, Vec2 position, double time);
    void Wheel(float notches, Vec2 position);
    /// Ends any gesture in progress, as when the window loses focus.
    void Cancel();
    /// Once a frame: plays the next step of a pinch.
    void Tick();
    void SetDpi(float dpi) { taps_.SetDpi(dpi); }

private:
    static constexpr float kStationaryPixels = 3;
    static constexpr float kFingerSpread = 40;
    static constexpr int kFirstFinger = 100;

    void Emit(int fingers, Vec2 center, TouchPhase phase, int tapCount = 1);
    void StartPinch(float notches, Vec2 position);
    void EmitPinch(float spread, TouchPhase phase);

    Input* input_;
    TapCounter taps_;
    int fingers_ = 0;       // fingers of the gesture now held, 0 for none
    MouseButton button_{};  // the button that holds it
    Vec2 start_{0}, last_{0};
    bool moved_ = false;
    int tapCount_ = 1;
    std::deque<std::pair<float, TouchPhase>> pinch_;  // spread factor and phase, one a frame
    Vec2 pinchCenter_{0};
    float lastSpread_ = 1, queuedNotches_ = 0;
    bool pinchBegun_ = false;
};

}  // namespace zx::desktop
