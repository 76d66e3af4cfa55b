/*
 * Waits for a pick by polling: Start empties the selection, and Update looks for something
 * add-selected, runs the stored action and destroys the bar. Closing the bar by its button drops
 * the action without running it.
 */
#include "panels/bars/FacePickerGUI.h"

#include "editor/VoxelArrayEditor.h"
#include "engine/gui/Controls.h"
#include "engine/gui/Scopes.h"
#include "engine/scene/SceneObject.h"
#include "panels/properties/PropertiesGUI.h"

namespace zx {

void FacePickerGUI::OnEnable() {
    ActionBarGUI::OnEnable();
    stealFocus = true;
    // The properties panel would cover what the user is about to tap.
    if (auto* properties = Object().GetComponent<PropertiesGUI>()) properties->normallyOpen = false;
}

void FacePickerGUI::OnDisable() {
    ActionBarGUI::OnDisable();
    if (auto* properties = Object().GetComponent<PropertiesGUI>()) properties->normallyOpen = true;
}

void FacePickerGUI::Start() {
    ActionBarGUI::Start();
    VoxelArrayEditor* editor = voxelArray.Get();
    if (!editor) return;
    // A selection left from before would otherwise count as the pick at the first Update.
    editor->ClearSelection();
    if (clearStoredSelection) editor->ClearStoredSelection();
}

void FacePickerGUI::Update() {
    VoxelArrayEditor* editor = voxelArray.Get();
    if (!editor || !editor->SomethingIsAddSelected()) return;
    if (onlyFaces && !editor->FacesAreAddSelected()) {
        // A pick of the wrong kind is dropped, and the bar goes on waiting.
        editor->ClearSelection();
        return;
    }
    // Taken out first, so that it runs once even if it reopens a picker.
    std::function<void()> action = std::move(pickAction);
    pickAction = nullptr;
    // The action may destroy this picker, so afterwards it is reached through a handle, not
    // through `this`.
    Handle<FacePickerGUI> self(this);
    if (action) action();
    if (FacePickerGUI* picker = self.Get()) picker->Destroy();
}

void FacePickerGUI::WindowGUI() {
    gui::Row row;
    if (ActionBarButton(IconSet().close)) {
        Destroy();
        return;
    }
    gui::FlexibleSpace();
    ActionBarLabel(message);
    gui::FlexibleSpace();
}

}  // namespace zx
