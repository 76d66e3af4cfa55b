#include "engine/input/Input.h"

#include <algorithm>
#include <stdexcept>

namespace zx {

static Input*& CurrentInput() {
    static Input fallback;
    static Input* current = &fallback;
    return current;
}
Input& Input::Current() {
    return *CurrentInput();
}
void Input::SetCurrent(Input* input) {
    static Input fallback;
    CurrentInput() = input ? input : &fallback;
}

void Input::FeedTouch(const Touch& t) {
    touchQueue_.push_back(t);
}

void Input::FeedMouseMove(Vec2 position, Vec2 delta) {
    mousePosition_ = position;
    mouseDeltaNext_ += delta;
    mousePresentNext_ = true;
}

void Input::FeedMouseButton(MouseButton b, bool down) {
    buttonQueue_.push_back({int(b), down});
}

void Input::FeedKey(std::string_view key, bool down) {
    keyQueue_.push_back({std::string(key), down});
}

void Input::ReleaseAll() {
    for (auto& k : held_) keyQueue_.push_back({k, false});
    for (int b = 0; b < 3; b++)
        if (mouseHeld_[b]) buttonQueue_.push_back({b, false});
}

void Input::BeginFrame(float dt, bool paused) {
    down_.clear();
    up_.clear();
    for (int b = 0; b < 3; b++) mouseDown_[b] = mouseUp_[b] = false;
    text_.clear();
    mouseDelta_ = mouseDeltaNext_;
    mouseDeltaNext_ = Vec2(0);
    mousePresent_ = mousePresentNext_;
    wheel_ = wheelNext_;
    wheelNext_ = 0;

    // Ended touches leave; the rest are stationary until an event says otherwise.
    std::erase_if(touches_,
                  [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : touches_) t.phase = TouchPhase::Stationary, t.deltaPosition = Vec2(0), t.deltaTime = dt;

    if (paused) {
        // The app takes no input while paused, but lets go of what was held, so that nothing
        // stays pressed after it resumes.
        std::erase_if(keyQueue_, [](const KeyEvent& e) { return e.down; });
        std::erase_if(buttonQueue_, [](const ButtonEvent& e) { return e.down; });
        std::erase_if(touchQueue_,
                      [](const Touch& t) { return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled; });
        textNext_.clear();
        wheel_ = 0;
        mouseDelta_ = Vec2(0);
    }
    text_ = std::move(textNext_);
    textNext_.clear();

    // Take queued events up to the first that would release what was pressed this frame.
    while (!keyQueue_.empty()) {
        KeyEvent& e = keyQueue_.front();
        if (e.down) {
            if (up_.contains(e.key)) break;  // released this frame: pressed again in the next
            if (!held_.contains(e.key)) held_.insert(e.key), down_.insert(e.key);
        } else {
            if (down_.contains(e.key)) break;
            if (held_.erase(e.key)) up_.insert(e.key);
        }
        keyQueue_.pop_front();
    }
    while (!buttonQueue_.empty()) {
        ButtonEvent e = buttonQueue_.front();
        if (e.down) {
            if (mouseUp_[e.button]) break;
            if (!mouseHeld_[e.button]) mouseHeld_[e.button] = mouseDown_[e.button] = true;
        } else {
            if (mouseDown_[e.button]) break;
            if (mouseHeld_[e.button]) mouseHeld_[e.button] = false, mouseUp_[e.button] = true;
        }
        buttonQueue_.pop_front();
    }
    while (!touchQueue_.empty()) {
        Touch e = touchQueue_.front();
        auto it =
            std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == e.fingerId; });
        if (e.phase == TouchPhase::Began) {
            if (it != touches_.end()) {
                // That finger's last touch ended this frame, or its end was lost: end it now,
                // and let the new touch begin in the next frame.
                if (it->phase != TouchPhase::Ended) it->phase = TouchPhase::Canceled;
                break;
            }
            e.deltaPosition = Vec2(0);
            e.deltaTime = dt;
            touches_.push_back(e);
        } else if (it == touches_.end()) {
            // a move or end of a finger we never saw begin: ignore it
        } else if (it->phase == TouchPhase::Ended || it->phase == TouchPhase::Canceled ||
                   (it->phase == TouchPhase::Began &&
                    (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled))) {
            break;  // a press and a release never fall in the same frame; nor does anything after a release
        } else {
            Vec2 delta = e.position - it->position;
            it->deltaPosition += delta;
            it->position = e.position;
            if (e.phase == TouchPhase::Moved) {
                if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
            } else {
                it->phase = e.phase;
            }
            it->tapCount = e.tapCount;
        }
        touchQueue_.pop_front();
    }

    // Keyboard axes ease towards their raw value at 3 a second, snapping on reversal.
    auto ease = [dt](float current, float raw) {
        if (raw != 0 && current * raw < 0) current = 0;
        return MoveTowards(current, raw, 3.0f * dt);
    };
    horizontal_ = ease(horizontal_, GetAxisRaw("Horizontal"));
    vertical_ = ease(vertical_, GetAxisRaw("Vertical"));
}

bool Input::AnyHeld(std::initializer_list<std::string_view> keys) const {
    return std::any_of(keys.begin(), keys.end(), [this](std::string_view k) { return held_.contains(k); });
}
bool Input::AnyDown(std::initializer_list<std::string_view> keys) const {
    return std::any_of(keys.begin(), keys.end(), [this](std::string_view k) { return down_.contains(k); });
}
bool Input::AnyUp(std::initializer_list<std::string_view> keys) const {
    return std::any_of(keys.begin(), keys.end(), [this](std::string_view k) { return up_.contains(k); });
}

float Input::GetAxisRaw(std::string_view axis) const {
    if (axis == "Horizontal") return float(AnyHeld({"D", "Right"})) - float(AnyHeld({"A", "Left"}));
    if (axis == "Vertical") return float(AnyHeld({"W", "Up"})) - float(AnyHeld({"S", "Down"}));
    if (axis == "Mouse X") return mouseDelta_.x * 0.1f;
    if (axis == "Mouse Y") return -mouseDelta_.y * 0.1f;  // up is positive
    throw std::invalid_argument("no input axis named " + std::string(axis));
}

float Input::GetAxis(std::string_view axis) const {
    if (axis == "Horizontal") return horizontal_;
    if (axis == "Vertical") return vertical_;
    return GetAxisRaw(axis);
}

bool Input::GetButton(std::string_view b) const {
    if (b == "Jump") return AnyHeld({"Space"});
    if (b == "Pause") return AnyHeld({"P"});
    if (b == "Cancel") return AnyHeld({"Escape"});
    throw std::invalid_argument("no input button named " + std::string(b));
}
bool Input::GetButtonDown(std::string_view b) const {
    if (b == "Jump") return AnyDown({"Space"});
    if (b == "Pause") return AnyDown({"P"});
    if (b == "Cancel") return AnyDown({"Escape"});
    throw std::invalid_argument("no input button named " + std::string(b));
}
bool Input::GetButtonUp(std::string_view b) const {
    if (b == "Jump") return AnyUp({"Space"});
    if (b == "Pause") return AnyUp({"P"});
    if (b == "Cancel") return AnyUp({"Escape"});
    throw std::invalid_argument("no input button named " + std::string(b));
}

}  // namespace zx
