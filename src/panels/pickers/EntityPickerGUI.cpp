/*
 * Two action bars that borrow the 3D view for one task and keep the properties panel closed
 * meanwhile. The entity picker saves and clears the user's selection in Start, lets the editor
 * collect a new one, hands it to `handler` from WindowGUI and restores the old one in OnDestroy.
 * The substance bar only guides: it closes itself once the editor's `substanceToCreate` is empty.
 */
#include "panels/pickers/EntityPickerGUI.h"

#include "engine/gui/Controls.h"
#include "engine/gui/Scopes.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "panels/properties/PropertiesGUI.h"

namespace zx {

namespace {

void SetPropertiesOpen(SceneObject& object, bool open) {
    // An object without a properties panel is left as it is.
    if (auto* properties = object.GetComponent<PropertiesGUI>()) properties->normallyOpen = open;
}

}  // namespace

// Entity picker ----------------------------------------------------------------------------------

void EntityPickerGUI::OnEnable() {
    ActionBarGUI::OnEnable();
    stealFocus = true;
    SetPropertiesOpen(Object(), false);
}

void EntityPickerGUI::OnDisable() {
    ActionBarGUI::OnDisable();
    SetPropertiesOpen(Object(), true);
}

void EntityPickerGUI::Start() {
    ActionBarGUI::Start();
    // The properties panel keeps showing what the user had selected while picking goes on.
    if (auto* properties = Object().GetComponent<PropertiesGUI>()) properties->freezeUpdates = true;
    VoxelArrayEditor* editor = voxelArray.Get();
    if (!editor) return;
    // Must be saved before the two clears below, or there would be nothing to give back.
    selectionState = editor->GetSelectionState();
    editor->ClearSelection();
    editor->ClearStoredSelection();
}

void EntityPickerGUI::OnDestroy() {
    ActionBarGUI::OnDestroy();
    // A picker that never started has saved no selection and frozen nothing, so there is nothing
    // to undo.
    if (!Started() || GetScene().TearingDown()) return;
    if (VoxelArrayEditor* editor = voxelArray.Get()) {
        editor->RecallSelectionState(selectionState);
        // Getting the old selection back is no change for the properties panel to follow.
        editor->selectionChanged = false;
    }
    // Comes last, so the panel resumes with the old selection back in place.
    if (auto* properties = Object().GetComponent<PropertiesGUI>()) properties->freezeUpdates = false;
}

void EntityPickerGUI::WindowGUI() {
    VoxelArrayEditor* editor = voxelArray.Get();
    const GUIStringSet& strings = StringSet();
    const GUIIconSet& icons = IconSet();
    // Copied before it runs: the handler may open another picker on this object.
    auto answer = [this](const std::vector<std::shared_ptr<Entity>>& entities) {
        auto picked = handler;
        Handle<EntityPickerGUI> self(this);
        if (picked) picked(entities);
        // The handler may have destroyed this picker already; the handle then gives null.
        if (EntityPickerGUI* picker = self.Get()) picker->Destroy();
    };
    gui::Row row;
    if (ActionBarButton(icons.close)) {
        Destroy();
        return;
    }
    if (allowMultiple) SelectionGUI();
    if (allowNull && ActionBarButton(nullName.empty() ? strings.EntityPickNone() : std::string_view(nullName))) {
        answer({nullptr});
        return;
    }
    std::vector<std::shared_ptr<Entity>> selected;
    if (editor) selected = editor->GetSelectedEntities();
    const int count = int(selected.size());
    gui::FlexibleSpace();
    ActionBarLabel(count > 0 ? strings.PickObjectCount(count) : std::string(strings.PickObjectInstruction()));
    gui::FlexibleSpace();
    // Done appears only for an acceptable count: without `allowMultiple`, two selected entities
    // hide it, and none selected needs `allowNone`.
    if ((allowMultiple || count <= 1) && (count > 0 || allowNone) && HighlightedActionBarButton(icons.done))
        answer(selected);
}

// Substance creation bar -------------------------------------------------------------------------

void CreateSubstanceGUI::OnEnable() {
    ActionBarGUI::OnEnable();
    stealFocus = true;
    SetPropertiesOpen(Object(), false);
}

void CreateSubstanceGUI::OnDisable() {
    ActionBarGUI::OnDisable();
    SetPropertiesOpen(Object(), true);
}

void CreateSubstanceGUI::Update() {
    // A push or a pull has made the substance: the bar's work is done.
    VoxelArrayEditor* editor = voxelArray.Get();
    // This also closes the bar when the editor itself is gone.
    if (!editor || !editor->substanceToCreate) Destroy();
}

void CreateSubstanceGUI::WindowGUI() {
    VoxelArrayEditor* editor = voxelArray.Get();
    gui::Row row;
    if (ActionBarButton(IconSet().close)) {
        // Cancels the pending substance, so that a later push or pull does not build it after the
        // bar has closed.
        if (editor) editor->substanceToCreate = nullptr;
        Destroy();
        return;
    }
    SelectionGUI();
    gui::FlexibleSpace();
    ActionBarLabel(StringSet().CreateSubstanceInstruction());
    gui::FlexibleSpace();
}

}  // namespace zx
