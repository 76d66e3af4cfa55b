#include "panels/pickers/PivotGUI.h"

namespace zx {

// TODO(interface): not drawn yet; its group fills this in.
Rect PivotGUI::GetRect(Rect safeRect, Rect) {
    return {safeRect.x, safeRect.y, 0, 0};
}

void PivotGUI::WindowGUI() {}

}  // namespace zx
