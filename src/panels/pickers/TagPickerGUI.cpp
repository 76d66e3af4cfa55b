#include "panels/pickers/TagPickerGUI.h"

namespace zx {

// TODO(interface): not drawn yet; its group fills this in.
Rect TagPickerGUI::GetRect(Rect safeRect, Rect) {
    return {safeRect.x, safeRect.y, 0, 0};
}

void TagPickerGUI::WindowGUI() {}

}  // namespace zx
