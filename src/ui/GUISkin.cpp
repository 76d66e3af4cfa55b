#include "ui/GUISkin.h"

namespace zx {

using gui::Color;
using gui::Edges;
using gui::Style;

namespace {

Style Named(Style s, const char* name) {
    s.name = name;
    return s;
}

}  // namespace

gui::Skin MakeZumbrixSkin() {
    gui::Skin s = gui::Skin::Dark();
    // Roomier frames than the engine's, and boxes that read as windows.
    for (Style* frame : {&s.window, &s.box}) {
        frame->padding = Edges::All(28);
        frame->radius = 24;
    }
    s.box.alignment = gui::Anchor::UpperLeft;
    s.label.padding = Edges::Symmetric(10, 8);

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
    small.iconSize = 36;
    s.Add(small);

    // Tabs sit flush in a row: flat on the window until on, then the accent.
    Style tab = Named(s.button, "button_tab");
    tab.normal.background = s.window.normal.background;
    tab.normal.text = Color::Hex(0xa9b1bc);  // secondary text; 7:1 on the window
    tab.hover.background = s.button.normal.background;
    tab.margin = Edges::Symmetric(2, 0);
    s.Add(tab);

    Style fade = Named(Style::None(), "fade");
    fade.normal.background = Color(1, 1, 1, 0.78f);  // tinted black where it is drawn
    s.Add(fade);
    return s;
}

}  // namespace zx
