#include "panels/pickers/TypePickerGUI.h"

namespace zx {

// TODO(interface): not drawn yet; its group fills this in.
Rect TypePickerGUI::GetRect(Rect safeRect, Rect) {
    return {safeRect.x, safeRect.y, 0, 0};
}

void TypePickerGUI::WindowGUI() {}

Rect TypeInfoGUI::GetRect(Rect safeRect, Rect) {
    return {safeRect.x, safeRect.y, 0, 0};
}

void TypeInfoGUI::WindowGUI() {}

}  // namespace zx
