#include "panels/properties/PropertiesGUI.h"

namespace zx {

// TODO(interface): not drawn yet; its group fills this in.
Rect PropertiesGUI::GetRect(Rect safeRect, Rect) {
    return {safeRect.x, safeRect.y, 0, 0};
}

void PropertiesGUI::WindowGUI() {}

const gui::Style& PropertiesGUI::GetStyle() {
    return GUIPanel::GetStyle();
}

}  // namespace zx
