#include "ui/GUISkin.h"

namespace zx {

using gui::Color;
using gui::Edges;
using gui::Style;

namespace {

// The few greys the theme is built from, dark to light.
constexpr Color kSurface = Color::Hex(0x1c2026);  // windows
constexpr Color kRaised = Color::Hex(0x2b3139);   // buttons at rest
constexpr Color kRaisedHover = Color::Hex(0x363d47);
constexpr Color kPressed = Color::Hex(0x171a1f);
constexpr Color kLine = Color::Hex(0x3b424d);
constexpr Color kText = Color::Hex(0xeceff3);
constexpr Color kDim = Color::Hex(0xa9b1bc);  // secondary text; 7:1 on the surface

Style Named(Style s, const char* name) {
    s.name = name;
    return s;
}

}  // namespace

gui::Skin MakeZumbrixSkin() {
    gui::Skin s = gui::Skin::Dark(skin::kAccent);
    const Color accent = skin::kAccent;

    s.window.normal.background = kSurface;
    s.window.normal.border = kLine;
    s.window.padding = Edges::All(28);
    s.window.radius = 24;

    s.box.normal.background = kSurface;
    s.box.normal.border = kLine;
    s.box.padding = Edges::All(28);
    s.box.radius = 24;
    s.box.alignment = gui::Anchor::UpperLeft;

    s.label.normal.text = kText;
    s.label.padding = Edges::Symmetric(10, 8);

    // Buttons: raised grey at rest, lighter under the mouse, sunk with an accent rim while
    // pressed, filled with the accent while on.
    s.button.normal.background = kRaised;
    s.button.normal.text = kText;
    s.button.hover.background = kRaisedHover;
    s.button.hover.text = Color::White();
    s.button.active.background = kPressed;
    s.button.active.border = accent;
    s.button.active.text = Color::White();
    s.button.onNormal.background = accent;
    // Darker, not lighter, under the mouse: white text on the accent keeps its contrast.
    s.button.onHover.background = accent.Lerp(Color(0, 0, 0), 0.12f);
    s.button.onActive.background = accent.Lerp(Color(0, 0, 0), 0.25f);
    s.button.onActive.border = Color::White().WithAlpha(0.6f);
    s.toggle = s.button;
    s.toggle.name = "toggle";

    s.textField.normal.text = kText;
    s.textField.focused.text = Color::White();

    Style title = Named(s.label, "label_title");
    title.fontSize = 40;
    title.bold = true;
    title.padding = Edges::Symmetric(10, 12);
    s.Add(title);

    Style large = Named(s.button, "button_large");
    large.fontSize = 34;
    large.padding = Edges::Symmetric(28, 22);
    large.margin = Edges::All(4);
    large.radius = 16;
    large.iconSize = 48;
    s.Add(large);

    Style small = Named(s.button, "button_small");
    small.fontSize = 30;
    small.padding = Edges::Symmetric(24, 14);
    small.margin = Edges::All(6);
    small.radius = 12;
    small.iconSize = 36;
    s.Add(small);

    // Tabs sit flush in a row: flat until on, then the accent.
    Style tab = Named(s.button, "button_tab");
    tab.normal.background = kSurface;
    tab.normal.text = kDim;
    tab.hover.background = kRaised;
    tab.margin = Edges::Symmetric(2, 0);
    tab.radius = 12;
    s.Add(tab);

    Style fade = Named(Style::None(), "fade");
    fade.normal.background = Color(1, 1, 1, 0.78f);  // tinted black where it is drawn
    s.Add(fade);
    return s;
}

}  // namespace zx
