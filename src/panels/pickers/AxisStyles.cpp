/*
 * Derives one button style per axis from the skin's small button by blending its resting
 * background towards the axis colour, and hands them out by reference.
 */
#include "panels/pickers/AxisStyles.h"

#include <array>

#include "ui/GUIPanel.h"

namespace zx {

namespace {

gui::Style MakeAxisStyle(gui::Color axis) {
    gui::Style s = GUIPanel::StyleSet().buttonSmall;
    // Kept aside because the next line overwrites it, and all three tints start from it.
    const gui::Color rest = s.normal.background;
    s.normal.background = rest.Lerp(axis, 0.22f);
    s.hover.background = rest.Lerp(axis, 0.34f);
    s.active.background = rest.Lerp(axis, 0.12f);
    s.active.border = axis;
    s.onNormal.background = axis;
    s.onHover.background = axis.Lerp(gui::Color(0, 0, 0), 0.12f);
    s.onActive.background = axis.Lerp(gui::Color(0, 0, 0), 0.25f);
    for (gui::StyleState* state : {&s.normal, &s.hover, &s.active, &s.onNormal, &s.onHover, &s.onActive})
        state->text = gui::Color::White();
    return s;
}

}  // namespace

// The styles are built on the first call and keep the skin of that moment. The array order must
// follow AxisColor: Z is index 2.
const gui::Style& AxisButtonStyle(AxisColor axis) {
    // Each deep enough for white text to read on it when on.
    static const std::array<gui::Style, 3> styles{MakeAxisStyle(gui::Color::Hex(0xc8433f)),
                                                  MakeAxisStyle(gui::Color::Hex(0x2f8a45)),
                                                  MakeAxisStyle(gui::Color::Hex(0x3a63d8))};
    return styles[size_t(axis)];
}

}  // namespace zx
