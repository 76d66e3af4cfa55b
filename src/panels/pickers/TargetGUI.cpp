#include "panels/pickers/TargetGUI.h"

namespace zx {

// TODO(interface): not drawn yet; its group fills this in.
Rect TargetGUI::GetRect(Rect safeRect, Rect) {
    return {safeRect.x, safeRect.y, 0, 0};
}

void TargetGUI::WindowGUI() {}

}  // namespace zx
