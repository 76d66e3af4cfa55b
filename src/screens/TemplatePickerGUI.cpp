/*
 * Draws two picture buttons side by side and passes the index of the one chosen to the opener's
 * handler, closing itself first.
 */
#include "screens/TemplatePickerGUI.h"

#include "engine/gui/Controls.h"
#include "ui/GUIUtils.h"

namespace zx {

const gui::Style& TemplatePickerGUI::ButtonStyle() {
    static const gui::Style style = [] {
        gui::Style s = StyleSet().buttonSmall;
        s.imagePosition = gui::ImagePosition::ImageAbove;
        s.alignment = gui::Anchor::MiddleCenter;
        s.iconSize = 160;
        s.margin = gui::Edges::All(12);
        return s;
    }();
    return style;
}

void TemplatePickerGUI::Start() {
    title = std::string(StringSet().CreateNewWorld());
    options_ = {gui::Content(std::string(StringSet().IndoorWorld()), IconSet().indoorLarge),
                gui::Content(std::string(StringSet().FloatingWorld()), IconSet().floatingLarge)};
}

Rect TemplatePickerGUI::GetRect(Rect safeRect, Rect) {
    return GUIUtils::HorizCenterRect(safeRect.Center().x, 180, 900, 480);
}

void TemplatePickerGUI::WindowGUI() {
    // Passing -1 marks neither button as chosen, so the result stays negative until one is
    // pressed.
    int chosen = gui::SelectionGrid(-1, options_, 2, ButtonStyle(), {.expandHeight = true});
    if (chosen < 0) return;
    // Closed first, so that a handler that opens the next prompt finds this one gone.
    std::function<void(int)> answer = handler;
    // The handler was copied to a local above, so the call below doesn't read a member of a
    // destroyed panel.
    Destroy();
    if (answer) answer(chosen);
}

}  // namespace zx
