/*
 * Feeds Input with made-up touches for two kinds of gesture. A drag lives from Press to Release or
 * Cancel, with its finger count and last position kept between calls. A wheel notch only queues
 * the steps of a pinch, which Tick then plays one per call, so a pinch stands still unless Tick
 * runs every frame.
 */
#include "desktop/MouseTouches.h"

#include <utility>

namespace zx::desktop {

// With a spread of 40, two fingers land at -20 and +20 from the center and three at -40, 0 and
// +40. A lone finger has id 0; groups count up from 100.
void MouseTouches::Emit(int fingers, Vec2 center, TouchPhase phase, int tapCount) {
    // Fingers sit side by side around the pointer and move together.
    for (int i = 0; i < fingers; i++) {
        float offset = (float(i) - float(fingers - 1) / 2) * kFingerSpread;
        Touch t;
        t.fingerId = fingers == 1 ? 0 : kFirstFinger + i;
        t.position = center + Vec2(offset, 0);
        t.phase = phase;
        t.tapCount = tapCount;
        input_->FeedTouch(t);
    }
}

void MouseTouches::Press(MouseButton button, Vec2 position, bool shift, double time) {
    if (!enabled || fingers_ || !pinch_.empty()) return;
    // The left button gives one finger even with Shift held.
    int fingers = button == MouseButton::Left ? 1 : button == MouseButton::Middle || shift ? 3 : 2;
    fingers_ = fingers;
    button_ = button;
    start_ = last_ = position;
    moved_ = false;
    tapCount_ = fingers == 1 ? taps_.Began(position, time) : 1;
    Emit(fingers, position, TouchPhase::Began, tapCount_);
}

void MouseTouches::Move(Vec2 position) {
    if (!fingers_) return;
    // Jitter within 3 pixels of the press is swallowed, so a click stays a tap. Once that is
    // exceeded, each move is passed on, even one back to the start.
    if (!moved_ && glm::distance(position, start_) <= kStationaryPixels) return;
    moved_ = true;
    last_ = position;
    Emit(fingers_, position, TouchPhase::Moved, tapCount_);
}

void MouseTouches::Release(MouseButton button, Vec2 position, double time) {
    if (!fingers_ || button != button_) return;
    // An unmoved press ends exactly where it began, ignoring the jitter.
    if (moved_) last_ = position;
    Emit(fingers_, last_, TouchPhase::Ended, tapCount_);
    if (fingers_ == 1) taps_.Ended(last_, time, moved_);
    fingers_ = 0;
}

void MouseTouches::Cancel() {
    if (fingers_) Emit(fingers_, last_, TouchPhase::Canceled, tapCount_);
    fingers_ = 0;
    // Fingers that have landed must also lift; a pinch whose first step has not been played is
    // simply dropped.
    if (pinchBegun_) EmitPinch(lastSpread_, TouchPhase::Canceled);
    pinch_.clear();
    pinchBegun_ = false;
    queuedNotches_ = 0;
    taps_.Reset();
}

void MouseTouches::Wheel(float notches, Vec2 position) {
    if (overPanel && overPanel(position)) {
        input_->FeedWheel(notches);
        return;
    }
    if (!enabled || fingers_) return;
    if (!pinch_.empty()) {
        queuedNotches_ += notches;  // played as one more pinch when this one ends
        return;
    }
    StartPinch(notches, position);
}

// One notch plays the spreads 1, 1.03, 1.07, 1.1 and 1.1 over five ticks; a notch of -1 closes to
// about 0.91.
void MouseTouches::StartPinch(float notches, Vec2 position) {
    // Two fingers land, spread (or close) by 10 % a notch over a few frames, and lift.
    float factor = std::pow(1.1f, notches);
    pinchCenter_ = position;
    pinch_.push_back({1.0f, TouchPhase::Began});
    constexpr int kSteps = 3;
    for (int i = 1; i <= kSteps; i++) pinch_.push_back({std::pow(factor, float(i) / kSteps), TouchPhase::Moved});
    pinch_.push_back({factor, TouchPhase::Ended});
}

void MouseTouches::EmitPinch(float spread, TouchPhase phase) {
    constexpr float kRadius = 100;
    for (int i = 0; i < 2; i++) {
        Touch t;
        t.fingerId = kFirstFinger + 10 + i;
        t.position = pinchCenter_ + Vec2((i ? 1 : -1) * kRadius * spread, 0);
        t.phase = phase;
        input_->FeedTouch(t);
    }
}

void MouseTouches::Tick() {
    if (pinch_.empty()) {
        if (queuedNotches_ != 0) {
            // Notches that came during the last pinch are added into one, around the same center;
            // its first touch follows on the next tick.
            float notches = std::exchange(queuedNotches_, 0.0f);
            StartPinch(notches, pinchCenter_);
        }
        return;
    }
    auto [spread, phase] = pinch_.front();
    pinch_.pop_front();
    EmitPinch(spread, phase);
    lastSpread_ = spread;
    pinchBegun_ = phase != TouchPhase::Ended;
}

}  // namespace zx::desktop
