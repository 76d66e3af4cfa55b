#include "panels/paint/PaintGUI.h"

namespace zx {

// TODO(interface): not drawn yet; its group fills this in.
Rect PaintGUI::GetRect(Rect safeRect, Rect) {
    return {safeRect.x, safeRect.y, 0, 0};
}

void PaintGUI::WindowGUI() {}

}  // namespace zx
