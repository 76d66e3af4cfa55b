// A drop-down menu of icon items under the top bar, at the right of the safe area; a nested menu
// (depth 1) opens beside it on the same object. Picking an item calls its action; unless the item
// stays open, every menu on the object then closes. It takes no focus, so the panel it was
// opened from stays focused.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/GUIPanel.h"

namespace zx {

class OverflowMenuGUI : public GUIPanel {
public:
    static constexpr float kWidth = 432;

    struct MenuItem {
        std::string text;
        gui::Image icon;
        std::function<void()> action;  // every item has one; an item that only closes does nothing
        bool stayOpen = false;
    };

    /// The look of an item: a large button with its content at the left. Menus of choices
    /// elsewhere use it too.
    static const gui::Style& ButtonStyle();

    std::vector<MenuItem> items;
    int depth = 0;  // 0 for a top-level menu

protected:
    void OnEnable() override;
    Rect GetRect(Rect safeRect, Rect screenRect) override;
    const gui::Style& GetStyle() override;
    void WindowGUI() override;

private:
    int selected_ = -1;
};

}  // namespace zx
