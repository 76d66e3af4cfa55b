// A prompt for one line of text. Where the platform has an on-screen keyboard, the panel is
// invisible and the keyboard shows the prompt with the text selected: done calls `handler` with
// the text, cancelled or lost focus calls `cancelHandler`. Without one, a box holds a text field,
// which has the keyboard with its text selected from the start, and a Done button, which calls
// `handler`; that form has no cancel. Neither a tap outside nor
// the back key closes it. At most one handler is called, once.
#pragma once

#include <functional>
#include <string>

#include "platform/Platform.h"
#include "ui/GUIPanel.h"

namespace zx {

class TextInputDialogGUI : public GUIPanel {
public:
    std::function<void(const std::string&)> handler;  // required
    std::function<void()> cancelHandler;
    std::string prompt;
    std::string text;

protected:
    void OnEnable() override;
    void Start() override;
    Rect GetRect(Rect safeRect, Rect screenRect) override;
    const gui::Style& GetStyle() override;
    void WindowGUI() override;
    void OnDestroy() override;

private:
    void PollKeyboard();
    void Finish(bool done, const std::string& result);

    platform::Keyboard* keyboard_ = nullptr;  // the open keyboard, while this prompt holds it
    bool touchKeyboardSupported_ = false;
    bool focusField_ = false;  // the box's field is still to take the keyboard
    bool finished_ = false;
};

}  // namespace zx
