/*
 * Chooses which look of a style applies to a control's state, finds styles by name, and builds the
 * dark skin. The skin starts from one base style that each control copies and then changes, so the
 * order of the assignments matters. The lookups return references into the skin or to the shared
 * empty style, so the skin must outlive their use.
 */
#include "engine/gui/Style.h"

namespace zx::gui {

// The first match wins: the on looks come first, then pressed, focused, hovered and normal. A
// control that is on but has no matching on look falls through to the others. The chosen state is
// returned whole; parts it leaves unset are not filled in from normal.
const StyleState& Style::StateFor(bool on, bool pressed, bool hovered, bool focusedNow) const {
    // A state left wholly clear falls back to the normal look of the same family, so that a style
    // needs to say only what changes.
    auto isSet = [](const StyleState& s) {
        // White text on its own does not count as set, so a state that should only turn the text
        // white also needs a background, border or picture.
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

// Built once on first use and kept until the program ends, so references to it stay valid.
const Style& Style::None() {
    static const Style none = [] {
        Style s;
        s.name = "none";
        return s;
    }();
    return none;
}

// Matching is exact, including case. Standard names are tried first, so a custom style called
// button is never reached, and an unknown name gives the empty style instead of failing. The table
// holds pointers into this skin, so it is built anew on each call.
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

namespace {

// The designated fields must stay in the order in which StyleState declares them.
StyleState Look(Color background, Color text, Color border = Color::Clear()) {
    return {.background = background, .border = border, .text = text};
}

// Takes the style by value, so the source keeps its own name and settings.
Style Named(Style s, const char* name) {
    s.name = name;
    return s;
}

}  // namespace

Skin Skin::Dark(Color accent) {
    // The greys the theme is built from, dark to light. The accent darkens under the pointer and
    // when pressed, so that white text on it keeps its contrast.
    const Color field = Color::Hex(0x16191d), pressed = Color::Hex(0x171a1f), surface = Color::Hex(0x1c2026),
                raised = Color::Hex(0x2b3139), raisedHover = Color::Hex(0x363d47), line = Color::Hex(0x3b424d),
                dim = Color::Hex(0xa9b1bc), text = Color::Hex(0xeceff3), white = Color::White();
    // Mixing towards black by 12 and 25 percent takes a channel of 0.8 to about 0.70 and 0.60.
    const Color accentHover = accent.Lerp(Color(0, 0, 0), 0.12f), accentPressed = accent.Lerp(Color(0, 0, 0), 0.25f);
    Skin s;

    // Every style below starts as a copy of this one, directly or through another, so anything
    // common to all belongs here before the first copy.
    Style base;
    base.fontSize = 32;
    base.normal.text = text;

    s.label = Named(base, "label");
    s.label.padding = Edges::Symmetric(8, 6);
    s.label.margin = Edges::All(4);
    // The layout reads this as a wish to expand, which a call's own expandWidth overrides. In a
    // row, such controls share the spare width evenly.
    s.label.stretchWidth = true;

    s.window = Named(base, "window");
    s.window.padding = Edges::All(20);
    s.window.radius = 22;
    s.window.normal = Look(surface, text, line);
    s.window.borderWidth = 1.5f;

    // Copies the finished window style, so surface, line and border width carry over. Changes made
    // to the window after this point would not reach the box.
    s.box = Named(s.window, "box");
    s.box.padding = Edges::All(16);
    s.box.margin = Edges::All(6);
    s.box.radius = 14;
    s.box.alignment = Anchor::UpperCenter;
    s.box.stretchWidth = true;

    // Buttons: raised grey at rest, lighter under the pointer, sunk with an accent rim while
    // pressed, filled with the accent while on.
    s.button = Named(base, "button");
    s.button.padding = Edges::Symmetric(24, 14);
    s.button.margin = Edges::All(6);
    s.button.radius = 12;
    s.button.alignment = Anchor::MiddleCenter;
    s.button.normal = Look(raised, text);
    s.button.hover = Look(raisedHover, white);
    s.button.active = Look(pressed, white, accent);
    s.button.onNormal = Look(accent, white);
    s.button.onHover = Look(accentHover, white);
    // An accent rim would hardly show on the darkened accent fill, so this one is translucent
    // white.
    s.button.onActive = Look(accentPressed, white, white.WithAlpha(0.6f));
    s.button.borderWidth = 2;
    s.button.stretchWidth = true;

    // Must come after the last button setting, or the toggle would lack it.
    s.toggle = Named(s.button, "toggle");

    s.checkBox = Named(base, "checkbox");
    s.checkBox.padding = Edges::Symmetric(8, 8);
    s.checkBox.margin = Edges::All(4);
    s.checkBox.radius = 8;
    s.checkBox.alignment = Anchor::MiddleLeft;
    s.checkBox.normal = Look(raised, text, line);
    s.checkBox.hover = Look(raisedHover, text, dim);
    s.checkBox.onNormal = Look(accent, white);
    s.checkBox.onHover = Look(accentHover, white);
    s.checkBox.borderWidth = 2;

    s.textField = Named(base, "textfield");
    s.textField.padding = Edges::Symmetric(16, 12);
    s.textField.margin = Edges::All(6);
    s.textField.radius = 10;
    s.textField.alignment = Anchor::MiddleLeft;
    s.textField.clipContent = true;
    s.textField.normal = Look(field, text, line);
    s.textField.hover = Look(field, text, dim);
    // StateFor ranks focus above hover, so the accent rim stays while the pointer is over the
    // field.
    s.textField.focused = Look(field, white, accent);
    s.textField.borderWidth = 2;
    s.textField.stretchWidth = true;

    s.horizontalSlider = Named(base, "horizontalslider");
    s.horizontalSlider.fixedHeight = 44;
    s.horizontalSlider.margin = Edges::Symmetric(16, 8);
    s.horizontalSlider.radius = 4;
    // Only the background is assigned, which keeps the text colour copied from the base; Look
    // would replace the whole state.
    s.horizontalSlider.normal.background = line;
    s.horizontalSlider.onNormal.background = accent;  // the filled part, left of the thumb
    s.horizontalSlider.stretchWidth = true;

    s.horizontalSliderThumb = Named(base, "horizontalsliderthumb");
    s.horizontalSliderThumb.fixedWidth = 36;
    s.horizontalSliderThumb.fixedHeight = 36;
    // Half of the 36 unit side, which makes the thumb a circle.
    s.horizontalSliderThumb.radius = 18;
    s.horizontalSliderThumb.normal = Look(Color::Hex(0xf1f3f4), text, accent);
    s.horizontalSliderThumb.hover.background = white;
    s.horizontalSliderThumb.active.background = accent.Lerp(white, 0.6f);
    s.horizontalSliderThumb.borderWidth = 3;

    s.scrollIndicator = Named(base, "scrollindicator");
    // ScrollView reads this as the bar's thickness in both directions; the length comes from the
    // content. The radius of 3 is half of it, which rounds the ends.
    s.scrollIndicator.fixedWidth = 6;
    s.scrollIndicator.radius = 3;
    s.scrollIndicator.normal.background = white.WithAlpha(0.28f);

    // Partly transparent, so that what lies beneath a selection still shows through.
    s.selectionColor = accent.WithAlpha(0.4f);
    s.caretColor = accent.Lerp(white, 0.3f);
    return s;
}

}  // namespace zx::gui
