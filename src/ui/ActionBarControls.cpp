/*
 * Draws the bars' buttons and labels from the skin's large button style, so a change to that style
 * carries through to their look and to the height that other layouts compute from it.
 */
#include "ui/ActionBarControls.h"

#include "engine/gui/Controls.h"
#include "ui/GUIPanel.h"
#include "ui/GUIUtils.h"

namespace zx {

bool ActionBarButton(const gui::Image& icon) {
    return gui::Button(icon, GUIPanel::StyleSet().buttonLarge, {.expandWidth = false});
}

bool ActionBarButton(std::string_view text) {
    return gui::Button(text, GUIPanel::StyleSet().buttonLarge, {.expandWidth = false});
}

bool HighlightedActionBarButton(const gui::Image& icon) {
    return GUIUtils::HighlightedButton(icon, GUIPanel::StyleSet().buttonLarge, true, {.expandWidth = false});
}

float LargeButtonHeight() {
    const gui::Style& large = GUIPanel::StyleSet().buttonLarge;
    // A fixed height wins; otherwise an icon size of 60 with padding of 10 above and below gives
    // 80.
    if (large.fixedHeight > 0) return large.fixedHeight;
    return large.IconSize() + large.padding.top + large.padding.bottom;
}

const gui::Style& ActionBarLabelStyle() {
    static const gui::Style style = [] {
        gui::Style s = GUIPanel::StyleSet().buttonLarge;
        s.name = "action_bar_label";
        s.alignment = gui::Anchor::MiddleCenter;
        const gui::Style& box = GUIPanel::guiSkin.box;
        s.normal.background = box.normal.background;
        s.normal.border = box.normal.border;
        s.normal.picture = box.normal.picture;
        s.borderWidth = box.borderWidth;
        s.radius = box.radius;
        // Copied after the normal state is complete, so the label keeps the box look when hovered
        // or pressed instead of reacting like a button.
        s.hover = s.active = s.normal;
        return s;
    }();
    return style;
}

void ActionBarLabel(std::string_view text) {
    if (text.empty()) return;
    gui::Label(text, ActionBarLabelStyle(), {.expandWidth = false});
}

}  // namespace zx
