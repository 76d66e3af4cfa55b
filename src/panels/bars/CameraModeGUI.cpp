/*
 * Draws one floating button whose icon shows the camera mode and whose press flips it. The mode
 * itself lives in the touch listener and is read at each draw, so a change made elsewhere shows
 * here too.
 */
#include "panels/bars/CameraModeGUI.h"

#include "editor/input/TouchListener.h"
#include "engine/gui/Controls.h"
#include "ui/ActionBarControls.h"
#include "ui/TutorialHighlight.h"

namespace zx {

void CameraModeGUI::OnEnable() {
    holdOpen = true;
    stealFocus = false;
    GUIPanel::OnEnable();
}

const gui::Style& CameraModeGUI::GetStyle() {
    return gui::Style::None();
}

Rect CameraModeGUI::GetRect(Rect safeRect, Rect) {
    // Exactly one large icon button.
    const gui::Style& button = StyleSet().buttonLarge;
    // The left margin and padding are doubled, which takes the style's two sides to be equal.
    float width = button.IconSize() + 2 * (button.margin.left + button.padding.left);
    // With its margins, so that the window holds the button whole.
    float height = LargeButtonHeight() + button.margin.Vertical();
    GUIPanel* bottom = bottomPanel.Get();
    // Rests on the top edge of the bottom panel if there is one, otherwise on the bottom of the
    // safe area.
    float bottomEdge = bottom ? bottom->panelRect.y : safeRect.YMax();
    return {safeRect.XMax() - width, bottomEdge - height, width, height};
}

void CameraModeGUI::WindowGUI() {
    gui::Gui& gui = gui::Gui::Current();
    // The colour belongs to the shared GUI state, so it is put back at the end.
    const gui::Color background = gui.backgroundColor;
    // Half see-through: it sits over the world.
    gui.backgroundColor = background * gui::Color(1, 1, 1, 0.5f);
    TouchListener* touch = touchListener.Get();
    const bool pan = touch && touch->cameraMode == TouchListener::CameraMode::PAN;
    {
        TutorialHighlightScope highlight("pan");
        if (gui::Button(pan ? IconSet().pan : IconSet().orbit, StyleSet().buttonLarge) && touch)
            touch->cameraMode = pan ? TouchListener::CameraMode::ORBIT : TouchListener::CameraMode::PAN;
    }
    gui.backgroundColor = background;
}

}  // namespace zx
