// The number field, in its two forms: a button that opens the device's number keyboard, or a
// one-line text field where there is no on-screen keyboard. The text field keeps what the user
// typed while it has the keyboard, so that "-" and "1." can be typed on the way to "-1.5": each
// text that reads as a number is written at once, and the rest waits for more typing.
#include <cmath>

#include "engine/gui/Controls.h"
#include "files/FloatText.h"
#include "panels/properties/PropertyEditors.h"
#include "platform/Platform.h"
#include "ui/GUIPanel.h"
#include "ui/GUIUtils.h"

namespace zx {

platform::Keyboard* PropertyEditors::numberKeyboard = nullptr;
std::function<void(const std::string&)> PropertyEditors::keyboardHandler;

namespace {

platform::Keyboard* AvailableKeyboard() {
    platform::Platform* p = platform::Platform::CurrentOrNull();
    return p && p->keyboard && p->keyboard->Available() ? p->keyboard : nullptr;
}

/// The field that has the keyboard: the GUI control it is, and the text as typed.
struct FieldEdit {
    uint64_t control = 0;
    Rect rect;
    std::string text;
};
FieldEdit editing;

}  // namespace

std::optional<float> PropertyEditors::ParseFloat(std::string_view text) {
    std::optional<float> value = zx::ParseFloat(text);
    if (!value) {
        // A decimal comma, as on devices that write numbers that way.
        std::string withPoint(text);
        for (char& c : withPoint)
            if (c == ',') c = '.';
        value = zx::ParseFloat(withPoint);
    }
    if (value && !std::isfinite(*value)) return std::nullopt;
    return value;
}

std::string PropertyEditors::FormatNumber(float value) {
    if (value == 0) return "0";  // not "-0"
    return GUIUtils::DeviceNumber(FormatFloat(value));
}

void PropertyEditors::PollNumberKeyboard() {
    if (!numberKeyboard || numberKeyboard->GetStatus() == platform::Keyboard::Status::Visible) return;
    // However the keyboard closed, what was typed is applied.
    std::string text = numberKeyboard->Text();
    auto handler = std::move(keyboardHandler);
    numberKeyboard = nullptr;
    keyboardHandler = nullptr;
    if (handler) handler(text);
}

void PropertyEditors::EndNumberKeyboard() {
    if (numberKeyboard) numberKeyboard->Close();
    numberKeyboard = nullptr;
    keyboardHandler = nullptr;
    editing = {};
}

void PropertyEditors::NumberField(const Property& property) {
    PropertyValue value = property.Value();
    const float* number = value.TryGet<float>();
    std::string shown = number ? FormatNumber(*number) : std::string();
    gui::Gui& g = gui::Gui::Current();
    const gui::Options options{.minWidth = 72, .expandWidth = true};

    if (platform::Keyboard* keyboard = AvailableKeyboard()) {
        PollNumberKeyboard();
        if (gui::Button(shown, g.skin.textField, options) && !numberKeyboard) {
            keyboard->Open(shown, property.Label(GUIPanel::StringSet()), false);
            numberKeyboard = keyboard;
            keyboardHandler = [property](const std::string& text) {
                if (std::optional<float> n = ParseFloat(text)) property.SetValue(*n);
            };
        }
        return;
    }

    // The field is known by its rectangle: a control's id is given out only when it draws, but
    // the text it shows must be chosen before that.
    Rect rect = gui::GetRect(gui::Content(shown.empty() ? std::string("0") : shown), g.skin.textField, options);
    uint64_t before = g.keyboardControl;
    // The measuring pass has no rectangles yet; there the field with the keyboard keeps its text
    // in every field, which only sizes them, but keeps the text field's caret where it was.
    bool mine = editing.control != 0 && before == editing.control && (g.IsLayout() || editing.rect == rect);
    std::string display = mine ? editing.text : shown;
    std::string typed = gui::TextField(rect, display, g.skin.textField);
    if (g.keyboardControl != before && g.keyboardControl != 0) {
        editing = {g.keyboardControl, rect, typed};  // this field has just taken the keyboard
        mine = true;
    } else if (mine && g.keyboardControl != editing.control) {
        mine = false;
    }
    if (typed == display || g.IsLayout()) return;
    if (mine) editing.text = typed;
    if (std::optional<float> n = ParseFloat(typed)) property.SetValue(*n);
}

}  // namespace zx
