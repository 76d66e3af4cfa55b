#include "panels/pickers/FilterGUI.h"

namespace zx {

// TODO(interface): not drawn yet; its group fills this in.
Rect FilterGUI::GetRect(Rect safeRect, Rect) {
    return {safeRect.x, safeRect.y, 0, 0};
}

void FilterGUI::WindowGUI() {}

}  // namespace zx
