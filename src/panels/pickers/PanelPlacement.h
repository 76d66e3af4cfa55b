// Where the pickers that open beside the docked bars sit: to the right of the left panel and
// below the top bar (the safe area's corner without them).
#pragma once

#include "ui/GUIPanel.h"

namespace zx {

inline Vec2 BesideDockedBars(Rect safeRect) {
    GUIPanel* left = GUIPanel::leftPanel.Get();
    GUIPanel* top = GUIPanel::topPanel.Get();
    return {left ? left->panelRect.XMax() : safeRect.x, top ? top->panelRect.YMax() : safeRect.y};
}

}  // namespace zx
