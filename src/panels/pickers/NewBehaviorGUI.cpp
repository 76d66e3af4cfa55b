#include "panels/pickers/NewBehaviorGUI.h"

namespace zx {

// TODO(interface): not drawn yet; its group fills this in.
Rect NewBehaviorGUI::GetRect(Rect safeRect, Rect) {
    return {safeRect.x, safeRect.y, 0, 0};
}

void NewBehaviorGUI::WindowGUI() {}

}  // namespace zx
