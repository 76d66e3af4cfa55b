/*
 * Draws the loading text in the middle of a fixed 432 by 216 box centred in the safe area, held
 * open from the moment it is enabled.
 */
#include "ui/LoadingGUI.h"

#include "engine/gui/Controls.h"
#include "ui/GUIUtils.h"

namespace zx {

void LoadingGUI::OnEnable() {
    holdOpen = true;
    GUIPanel::OnEnable();
}

Rect LoadingGUI::GetRect(Rect safeRect, Rect) {
    Vec2 c = safeRect.Center();
    return {c.x - 216, c.y - 108, 432, 216};
}

void LoadingGUI::WindowGUI() {
    gui::FlexibleSpace();
    gui::Label(StringSet().LoadingWorld(), GUIUtils::LabelHorizCentered());
    gui::FlexibleSpace();
}

}  // namespace zx
