#include "panels/paint/DataImportGUI.h"

namespace zx {

// TODO(interface): not drawn yet; its group fills this in.
Rect DataImportGUI::GetRect(Rect safeRect, Rect) {
    return {safeRect.x, safeRect.y, 0, 0};
}

void DataImportGUI::WindowGUI() {}

}  // namespace zx
