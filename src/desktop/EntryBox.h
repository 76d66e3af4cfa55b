// The on-screen keyboard of the desktop: a modal entry box over everything, with the prompt and
// the text, selected when it opens. Enter is done, Escape is cancelled, a click outside the box
// is lost focus. While it is open it takes every key, every typed character and every click, and
// it also takes the releases of what it took, after it has closed. On a touch screen it shows
// keys as well.
//
// The window and the driver hand it their raw input first: each Take call returns true when the
// box kept the event, which then never reaches the app.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/gui/Gui.h"
#include "engine/gui/Painter.h"
#include "platform/Platform.h"

namespace zx::desktop {

class EntryBox final : public platform::Keyboard {
public:
    /// `painter` may be null (nothing is drawn, everything else works).
    EntryBox(std::function<Vec2i()> screenSize, bool touch, std::unique_ptr<gui::Painter> painter);
    ~EntryBox() override;

    void Open(const std::string& text, const std::string& prompt, bool multiline) override;
    bool Available() const override { return true; }
    Status GetStatus() const override { return status_; }
    std::string Text() const override { return text_; }
    void SetText(const std::string& text) override;
    void Close() override { visible_ = false; }
    bool Visible() const { return visible_; }

    bool TakeKey(const std::string& key, bool down);
    bool TakeText(const std::string& text);
    bool TakePointer(Vec2 pixel, bool down);

    /// Draws the box over the frame; once a frame, after the app's GUI.
    void Frame(float deltaTime);
    /// What the box shows, as the GUI reports it (empty while it is closed).
    const gui::Gui& GetGui() const { return gui_; }

private:
    void Finish(Status status);
    void Insert(const std::string& typed);
    void Erase(bool forward);
    void DrawBox();
    Rect BoxRect() const;  // GUI units of the box's own scale
    float Scale() const;

    std::function<Vec2i()> screenSize_;
    bool touch_;
    std::unique_ptr<gui::Painter> painter_;
    gui::Gui gui_;
    Status status_ = Status::Canceled;
    bool visible_ = false;
    uint64_t painted_ = 0;  // the signature of the box last painted
    std::string text_, prompt_;
    size_t caret_ = 0, anchor_ = 0;   // bytes; the selection lies between them
    std::set<std::string> heldKeys_;  // taken while down, so their releases are taken too
    bool pointerHeld_ = false;
    std::vector<Touch> touches_;  // presses on the box's own keys, for its next frame
};

}  // namespace zx::desktop
