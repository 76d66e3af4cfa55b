#include "engine/gui/Style.h"

namespace zx::gui {

const StyleState& Style::StateFor(bool on, bool pressed, bool hovered, bool focusedNow) const {
    // A state left wholly clear falls back to the normal look of the same family, so that a style
    // needs to say only what changes.
    auto isSet = [](const StyleState& s) {
        return s.background.a > 0 || s.border.a > 0 || s.picture || s.text != Color::White();
    };
    if (on) {
        if (pressed && isSet(onActive)) return onActive;
        if (hovered && isSet(onHover)) return onHover;
        if (isSet(onNormal)) return onNormal;
    }
    if (pressed && isSet(active)) return active;
    if (focusedNow && isSet(focused)) return focused;
    if (hovered && isSet(hover)) return hover;
    return normal;
}

const Style& Style::None() {
    static const Style none = [] {
        Style s;
        s.name = "none";
        return s;
    }();
    return none;
}

const Style& Skin::Find(std::string_view name) const {
    const std::pair<std::string_view, const Style*> standard[] = {
        {"box", &box},
        {"button", &button},
        {"toggle", &toggle},
        {"checkbox", &checkBox},
        {"label", &label},
        {"textfield", &textField},
        {"window", &window},
        {"horizontalslider", &horizontalSlider},
        {"horizontalsliderthumb", &horizontalSliderThumb},
    };
    for (auto& [n, s] : standard)
        if (n == name) return *s;
    auto it = custom.find(name);
    return it == custom.end() ? Style::None() : it->second;
}

Skin Skin::Dark(Color accent) {
    const Color surface = Color::Hex(0x1f2329), raised = Color::Hex(0x2b3038), raisedHover = Color::Hex(0x343a44),
                pressed = Color::Hex(0x20242a), text = Color::Hex(0xe8eaed), dim = Color::Hex(0x9aa0a6),
                line = Color::Hex(0x3a404a);
    Skin s;

    Style base;
    base.fontSize = 32;
    base.normal.text = text;

    s.label = base;
    s.label.name = "label";
    s.label.padding = Edges::Symmetric(8, 6);
    s.label.margin = Edges::All(4);
    s.label.stretchWidth = true;

    s.box = base;
    s.box.name = "box";
    s.box.padding = Edges::All(16);
    s.box.margin = Edges::All(6);
    s.box.radius = 14;
    s.box.normal.background = Color::Hex(0x262a31);
    s.box.normal.border = line;
    s.box.borderWidth = 1.5f;
    s.box.alignment = Anchor::UpperCenter;
    s.box.stretchWidth = true;

    s.button = base;
    s.button.name = "button";
    s.button.padding = Edges::Symmetric(24, 14);
    s.button.margin = Edges::All(6);
    s.button.radius = 12;
    s.button.alignment = Anchor::MiddleCenter;
    s.button.normal.background = raised;
    s.button.hover.background = raisedHover;
    s.button.hover.text = Color::White();
    s.button.active.background = pressed;
    s.button.active.border = accent;
    s.button.active.text = accent;
    s.button.borderWidth = 2;
    s.button.onNormal.background = accent;
    s.button.onNormal.text = Color::White();
    s.button.onHover.background = accent.Lerp(Color::White(), 0.12f);
    s.button.onHover.text = Color::White();
    s.button.onActive.background = accent.Lerp(Color::Hex(0x000000), 0.2f);
    s.button.onActive.text = Color::White();
    s.button.stretchWidth = true;

    s.toggle = s.button;
    s.toggle.name = "toggle";

    s.checkBox = base;
    s.checkBox.name = "checkbox";
    s.checkBox.padding = Edges::Symmetric(8, 8);
    s.checkBox.margin = Edges::All(4);
    s.checkBox.radius = 8;
    s.checkBox.alignment = Anchor::MiddleLeft;
    s.checkBox.normal.background = raised;
    s.checkBox.normal.border = line;
    s.checkBox.borderWidth = 2;
    s.checkBox.hover.background = raisedHover;
    s.checkBox.hover.border = dim;
    s.checkBox.onNormal.background = accent;
    s.checkBox.onNormal.text = Color::White();
    s.checkBox.onHover.background = accent.Lerp(Color::White(), 0.12f);

    s.textField = base;
    s.textField.name = "textfield";
    s.textField.padding = Edges::Symmetric(16, 12);
    s.textField.margin = Edges::All(6);
    s.textField.radius = 10;
    s.textField.alignment = Anchor::MiddleLeft;
    s.textField.clipContent = true;
    s.textField.normal.background = Color::Hex(0x16191d);
    s.textField.normal.border = line;
    s.textField.hover.background = Color::Hex(0x16191d);
    s.textField.hover.border = dim;
    s.textField.focused.background = Color::Hex(0x16191d);
    s.textField.focused.border = accent;
    s.textField.borderWidth = 2;
    s.textField.stretchWidth = true;

    s.window = base;
    s.window.name = "window";
    s.window.padding = Edges::All(20);
    s.window.radius = 22;
    s.window.normal.background = surface;
    s.window.normal.border = Color::Hex(0x313640);
    s.window.borderWidth = 1.5f;

    s.horizontalSlider = base;
    s.horizontalSlider.name = "horizontalslider";
    s.horizontalSlider.fixedHeight = 44;
    s.horizontalSlider.margin = Edges::Symmetric(16, 8);
    s.horizontalSlider.radius = 4;
    s.horizontalSlider.normal.background = line;
    s.horizontalSlider.onNormal.background = accent;  // the filled part, left of the thumb
    s.horizontalSlider.stretchWidth = true;

    s.horizontalSliderThumb = base;
    s.horizontalSliderThumb.name = "horizontalsliderthumb";
    s.horizontalSliderThumb.fixedWidth = 36;
    s.horizontalSliderThumb.fixedHeight = 36;
    s.horizontalSliderThumb.radius = 18;
    s.horizontalSliderThumb.normal.background = Color::Hex(0xf1f3f4);
    s.horizontalSliderThumb.hover.background = Color::White();
    s.horizontalSliderThumb.active.background = accent.Lerp(Color::White(), 0.6f);
    s.horizontalSliderThumb.normal.border = accent;
    s.horizontalSliderThumb.borderWidth = 3;

    s.scrollIndicator = base;
    s.scrollIndicator.name = "scrollindicator";
    s.scrollIndicator.fixedWidth = 6;
    s.scrollIndicator.radius = 3;
    s.scrollIndicator.normal.background = Color(1, 1, 1, 0.28f);

    s.selectionColor = accent.WithAlpha(0.4f);
    s.caretColor = accent.Lerp(Color::White(), 0.3f);
    return s;
}

}  // namespace zx::gui
