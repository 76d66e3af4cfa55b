#include "panels/paint/ColorPickerGUI.h"

namespace zx {

// TODO(interface): not drawn yet; its group fills this in.
Rect ColorPickerGUI::GetRect(Rect safeRect, Rect) {
    return {safeRect.x, safeRect.y, 0, 0};
}

void ColorPickerGUI::WindowGUI() {}

void ColorPickerGUI::SetColor(Color c) {
    color = c;
}

}  // namespace zx
