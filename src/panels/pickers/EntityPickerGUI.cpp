#include "panels/pickers/EntityPickerGUI.h"

namespace zx {

// TODO(interface): not drawn yet; its group fills this in.
void EntityPickerGUI::OnEnable() {
    ActionBarGUI::OnEnable();
}
void EntityPickerGUI::OnDisable() {
    ActionBarGUI::OnDisable();
}
void EntityPickerGUI::Start() {
    ActionBarGUI::Start();
}
void EntityPickerGUI::OnDestroy() {
    ActionBarGUI::OnDestroy();
}
void EntityPickerGUI::WindowGUI() {}

void CreateSubstanceGUI::OnEnable() {
    ActionBarGUI::OnEnable();
}
void CreateSubstanceGUI::OnDisable() {
    ActionBarGUI::OnDisable();
}
void CreateSubstanceGUI::Update() {}
void CreateSubstanceGUI::WindowGUI() {}

}  // namespace zx
