#include "panels/bars/ActionBarGUI.h"

namespace zx {

// TODO(interface): not drawn yet; its group fills this in.
const gui::Style& ActionBarGUI::GetStyle() {
    return gui::Style::None();
}

void ActionBarGUI::WindowGUI() {}

void ActionBarGUI::SelectionGUI() {}

void ActionBarGUI::EditGUI(std::string_view) {}

std::string ActionBarGUI::SelectionString(Vec3) {
    return {};
}

void ActionBarGUI::BuildOverflowMenu() {}

}  // namespace zx
