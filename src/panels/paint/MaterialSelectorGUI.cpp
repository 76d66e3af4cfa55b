#include "panels/paint/MaterialSelectorGUI.h"

namespace zx {

// TODO(interface): not drawn yet; its group fills this in.
Rect MaterialSelectorGUI::GetRect(Rect safeRect, Rect) {
    return {safeRect.x, safeRect.y, 0, 0};
}

void MaterialSelectorGUI::WindowGUI() {}

void MaterialSelectorGUI::Start() {}

Rect ModelSelectorGUI::GetRect(Rect safeRect, Rect) {
    return {safeRect.x, safeRect.y, 0, 0};
}

void ModelSelectorGUI::WindowGUI() {}

}  // namespace zx
