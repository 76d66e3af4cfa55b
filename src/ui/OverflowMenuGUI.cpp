/*
 * Draws the items as a column of buttons and runs the action of the one clicked. The click then
 * either marks that item as selected, which highlights it from the next event on, or destroys
 * every menu on the same object.
 */
#include "ui/OverflowMenuGUI.h"

#include "engine/gui/Controls.h"
#include "engine/scene/SceneObject.h"
#include "ui/GUIUtils.h"

namespace zx {

void OverflowMenuGUI::OnEnable() {
    stealFocus = false;
    GUIPanel::OnEnable();
}

Rect OverflowMenuGUI::GetRect(Rect safeRect, Rect) {
    GUIPanel* top = topPanel.Get();
    float y = top ? top->panelRect.YMax() : safeRect.y;
    // Each depth moves one menu width to the left: with the safe area ending at 2000, depth 0
    // starts at 1568 and depth 1 at 1136. The height of 0 fits the items.
    return {safeRect.XMax() - float(depth + 1) * kWidth, y, kWidth, 0};
}

const gui::Style& OverflowMenuGUI::GetStyle() {
    return gui::Style::None();
}

const gui::Style& OverflowMenuGUI::ButtonStyle() {
    static const gui::Style style = [] {
        gui::Style s = StyleSet().buttonLarge;
        s.alignment = gui::Anchor::MiddleLeft;
        return s;
    }();
    return style;
}

void OverflowMenuGUI::WindowGUI() {
    const gui::Style& buttonStyle = ButtonStyle();
    for (int i = 0; i < int(items.size()); i++) {
        const MenuItem& item = items[size_t(i)];
        if (!GUIUtils::HighlightedButton(GUIUtils::MenuContent(item.text, item.icon), buttonStyle, i == selected_))
            continue;
        // The action may change the items or close the menu: keep what is needed first.
        bool stayOpen = item.stayOpen;
        std::function<void()> action = item.action;
        Handle<OverflowMenuGUI> self(this);
        if (action) action();
        // The handle reads as null once the action has destroyed this menu, and then no member may
        // be touched.
        if (!self) return;
        if (stayOpen) {
            selected_ = i;
        } else {
            for (OverflowMenuGUI* menu : Object().GetComponents<OverflowMenuGUI>()) menu->Destroy();
        }
        // The loop must not go on, since the action may have changed `items`.
        return;
    }
}

}  // namespace zx
