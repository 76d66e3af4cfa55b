#include "panels/bars/FacePickerGUI.h"

namespace zx {

// TODO(interface): not drawn yet; its group fills this in.
void FacePickerGUI::OnEnable() {
    ActionBarGUI::OnEnable();
}
void FacePickerGUI::OnDisable() {
    ActionBarGUI::OnDisable();
}
void FacePickerGUI::Start() {
    ActionBarGUI::Start();
}
void FacePickerGUI::Update() {}
void FacePickerGUI::WindowGUI() {}

}  // namespace zx
