// What the player does this frame: touches with phases and tap counts, the mouse, keys by their
// names ("W", "Space", "Return", "Escape"), the named axes "Horizontal", "Vertical", "Mouse X",
// "Mouse Y" and buttons "Jump", "Pause", "Cancel", and typed text. Screen positions are pixels
// from the top-left corner.
//
// The platform feeds events at any time; BeginFrame makes them this frame's state. A press and a
// release never fall in the same frame: a release that follows its press within one frame waits
// for the next.
#pragma once

#include <deque>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/Math.h"

namespace zx {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position{0};
    Vec2 deltaPosition{0};
    float deltaTime = 0;
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
};

enum class MouseButton { Left = 0, Right = 1, Middle = 2 };

class Input {
public:
    // Reading, for game and interface code.
    std::span<const Touch> Touches() const { return touches_; }
    int TouchCount() const { return int(touches_.size()); }
    const Touch& GetTouch(int i) const { return touches_.at(size_t(i)); }
    bool touchSupported = false;

    Vec2 MousePosition() const { return mousePosition_; }
    bool MousePresent() const { return mousePresent_; }
    bool GetMouseButton(MouseButton b) const { return mouseHeld_[int(b)]; }
    bool GetMouseButtonDown(MouseButton b) const { return mouseDown_[int(b)]; }
    bool GetMouseButtonUp(MouseButton b) const { return mouseUp_[int(b)]; }
    /// Wheel notches this frame, positive away from the user.
    float MouseScrollDelta() const { return wheel_; }

    bool GetKey(std::string_view key) const { return held_.contains(std::string(key)); }
    bool GetKeyDown(std::string_view key) const { return down_.contains(std::string(key)); }
    bool GetKeyUp(std::string_view key) const { return up_.contains(std::string(key)); }
    bool AnyKeyDown() const { return !down_.empty(); }
    /// Whether any key, mouse button or touch is down now.
    bool AnythingHeld() const {
        return !held_.empty() || !touches_.empty() || mouseHeld_[0] || mouseHeld_[1] || mouseHeld_[2];
    }
    /// Whether the user did anything this frame: held, pressed or released something, moved the
    /// mouse, scrolled or typed.
    bool AnyActivity() const {
        return AnythingHeld() || !up_.empty() || mouseUp_[0] || mouseUp_[1] || mouseUp_[2] || wheel_ != 0 ||
               mouseDelta_ != Vec2(0) || !text_.empty();
    }

    /// A named axis in [-1, 1]; keyboard axes ease in and out, mouse axes are 0.1 a pixel.
    float GetAxis(std::string_view axis) const;
    float GetAxisRaw(std::string_view axis) const;
    bool GetButton(std::string_view button) const;
    bool GetButtonDown(std::string_view button) const;
    bool GetButtonUp(std::string_view button) const;

    /// Text typed this frame, "\b" for a deleted character and "\n" for Return.
    const std::string& InputString() const { return text_; }

    /// Locks and hides the cursor for mouse look in play.
    bool cursorLocked = false;

    // Feeding, for the platform layer.
    void FeedTouch(const Touch& t);
    void FeedMouseMove(Vec2 position, Vec2 delta);
    void FeedMouseButton(MouseButton b, bool down);
    void FeedMouseLeft() { mousePresentNext_ = false; }
    void FeedWheel(float notches) { wheelNext_ += notches; }
    void FeedKey(std::string_view key, bool down);
    void FeedText(std::string_view text) { textNext_ += text; }
    /// Lets go of everything held, as when the window loses focus.
    void ReleaseAll();

    /// Makes the fed events this frame's state. `paused`: the app takes no input.
    void BeginFrame(float dt, bool paused = false);

    static Input& Current();
    static void SetCurrent(Input* input);

private:
    struct KeyEvent {
        std::string key;
        bool down;
    };
    struct ButtonEvent {
        int button;
        bool down;
    };
    bool AnyHeld(std::initializer_list<std::string_view> keys) const;
    bool AnyDown(std::initializer_list<std::string_view> keys) const;
    bool AnyUp(std::initializer_list<std::string_view> keys) const;

    std::vector<Touch> touches_;
    std::deque<Touch> touchQueue_;
    Vec2 mousePosition_{0}, mouseDelta_{0}, mouseDeltaNext_{0};
    bool mousePresent_ = false, mousePresentNext_ = false;
    bool mouseHeld_[3]{}, mouseDown_[3]{}, mouseUp_[3]{};
    std::deque<ButtonEvent> buttonQueue_;
    float wheel_ = 0, wheelNext_ = 0;
    std::set<std::string, std::less<>> held_, down_, up_;
    std::deque<KeyEvent> keyQueue_;
    std::string text_, textNext_;
    float horizontal_ = 0, vertical_ = 0;
};

}  // namespace zx
