/*
 * Paints the whole screen black through the skin's "fade" style, then lays the picture, when there
 * is one, over it, centred by flexible spaces on all four sides.
 */
#include "ui/FadeGUI.h"

#include "engine/gui/Controls.h"
#include "engine/gui/Scopes.h"

namespace zx {

void FadeGUI::OnEnable() {
    // Both flags are written on every enable, so a value that an opener set before is lost.
    holdOpen = true;
    stealFocus = false;
    GUIPanel::OnEnable();
}

Rect FadeGUI::GetRect(Rect, Rect screenRect) {
    return screenRect;
}

const gui::Style& FadeGUI::GetStyle() {
    return gui::Style::None();
}

void FadeGUI::WindowGUI() {
    gui::Gui& gui = gui::Gui::Current();
    {
        // The black tint ends with this block, so the picture below is drawn untinted.
        gui::Scoped black(gui.backgroundColor, gui::Color(0, 0, 0, 1));
        gui::Box({0, 0, scaledScreenArea.width, scaledScreenArea.height}, "", guiSkin.Find("fade"));
    }
    gui::Column column({.expandWidth = true, .expandHeight = true});
    gui::FlexibleSpace();
    if (background) {
        gui::Row row;
        gui::FlexibleSpace();
        Rect r = gui::GetRect(Vec2(backgroundWidth, backgroundHeight), gui::Style::None(),
                              {.width = backgroundWidth, .height = backgroundHeight});
        gui::DrawTexture(r, background, gui::ScaleMode::Fit);
        gui::FlexibleSpace();
    }
    gui::FlexibleSpace();
}

}  // namespace zx
