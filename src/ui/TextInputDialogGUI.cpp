/*
 * Asks for one line of text, through the platform's keyboard when there is one and otherwise
 * through a text field in a box. OnEnable picks the form once, and Start, the layout, the style
 * and WindowGUI all follow that choice. In the keyboard form the window draws nothing, and its GUI
 * events serve to poll the keyboard. Both forms end in Finish, which answers through one of the
 * two handlers and destroys the panel.
 */
#include "ui/TextInputDialogGUI.h"

#include <utility>

#include "engine/gui/Controls.h"
#include "engine/gui/Scopes.h"
#include "platform/Platform.h"
#include "ui/GUIUtils.h"

namespace zx {

static platform::Keyboard* PlatformKeyboard() {
    platform::Platform* p = platform::Platform::CurrentOrNull();
    return p && p->keyboard && p->keyboard->Available() ? p->keyboard : nullptr;
}

void TextInputDialogGUI::OnEnable() {
    holdOpen = true;
    touchKeyboardSupported_ = PlatformKeyboard() != nullptr;
    GUIPanel::OnEnable();
}

void TextInputDialogGUI::Start() {
    if (touchKeyboardSupported_) {
        keyboard_ = PlatformKeyboard();
        if (keyboard_) keyboard_->Open(text, prompt, false);
    } else {
        title = prompt;
        focusField_ = true;
    }
}

Rect TextInputDialogGUI::GetRect(Rect safeRect, Rect) {
    // An empty rectangle, with the empty style from GetStyle, keeps the panel invisible while its
    // WindowGUI still polls.
    if (touchKeyboardSupported_) return {};
    return GUIUtils::CenterRect(safeRect.Center().x, safeRect.Center().y, 576, 324);
}

const gui::Style& TextInputDialogGUI::GetStyle() {
    return touchKeyboardSupported_ ? gui::Style::None() : guiSkin.box;
}

void TextInputDialogGUI::Finish(bool done, const std::string& result) {
    // The flag is set before a handler runs, so a further call, even from inside the handler, does
    // nothing and the opener is answered at most once.
    if (finished_) return;
    finished_ = true;
    if (keyboard_) keyboard_->Close();
    keyboard_ = nullptr;
    if (done) {
        if (handler) handler(result);
    } else if (cancelHandler) {
        cancelHandler();
    }
    Destroy();
}

void TextInputDialogGUI::PollKeyboard() {
    // Null when the keyboard was no longer available at Start, or once Finish has let go of it;
    // the panel then closes without calling a handler.
    if (!keyboard_) {
        Destroy();
        return;
    }
    switch (keyboard_->GetStatus()) {
        case platform::Keyboard::Status::Visible: return;
        case platform::Keyboard::Status::Done: Finish(true, keyboard_->Text()); return;
        // Any status other than Visible or Done counts as a cancel.
        default: Finish(false, {}); return;
    }
}

void TextInputDialogGUI::WindowGUI() {
    if (touchKeyboardSupported_) {
        PollKeyboard();
        return;
    }
    // The box takes the text at once, all of it selected, as the keyboard form does.
    if (std::exchange(focusField_, false)) gui::Gui::Current().FocusNextTextField();
    text = gui::TextField(text);
    gui::FlexibleSpace();
    if (gui::Button(GUIUtils::PadContent(StringSet().Done(), IconSet().done), StyleSet().buttonSmall,
                    {.expandWidth = true}))
        Finish(true, text);
}

void TextInputDialogGUI::OnDestroy() {
    // Closed by its opener or by the scene's end: the keyboard goes, and nobody is answered.
    finished_ = true;
    if (keyboard_) keyboard_->Close();
    keyboard_ = nullptr;
}

}  // namespace zx
