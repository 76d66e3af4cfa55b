/*
 * Ties the bar and its side panel into one mode. Starting the bar adds the panel to the same scene
 * object and passes on the references; Done only destroys the bar, and OnDestroy then takes the
 * panel with it.
 */
#include "panels/bars/BevelActionBarGUI.h"

#include "editor/VoxelArrayEditor.h"
#include "engine/gui/Controls.h"
#include "engine/gui/Scopes.h"
#include "engine/scene/SceneObject.h"
#include "panels/bars/BevelGUI.h"
#include "panels/properties/EntityReferencePropertyManager.h"
#include "ui/TutorialHighlight.h"

namespace zx {

void BevelActionBarGUI::OnEnable() {
    ActionBarGUI::OnEnable();
    stealFocus = true;
}

void BevelActionBarGUI::Start() {
    ActionBarGUI::Start();
    auto& panel = Object().AddComponent<BevelGUI>();
    // These are set after the panel has been added, so its enable step runs without them.
    panel.voxelArray = voxelArray;
    panel.touchListener = touchListener;
    bevelGUI = &panel;
}

void BevelActionBarGUI::OnDestroy() {
    ActionBarGUI::OnDestroy();
    if (BevelGUI* panel = bevelGUI.Get()) panel->Destroy();
}

void BevelActionBarGUI::WindowGUI() {
    // No entity is being edited in this mode: nothing in the view is a reference.
    EntityReferencePropertyManager::Reset(nullptr);
    VoxelArrayEditor* editor = voxelArray.Get();
    gui::Row row;
    SelectionGUI();
    gui::FlexibleSpace();
    // A missing editor counts as size zero, so the label falls back to the instruction.
    Vec3 size = editor ? editor->selectionBounds.Size() : Vec3(0);
    ActionBarLabel(size == Vec3(0) ? std::string(StringSet().BevelSelectEdgesInstruction()) : SelectionString(size));
    gui::FlexibleSpace();
    TutorialHighlightScope highlight("bevel done");
    if (HighlightedActionBarButton(IconSet().done)) Destroy();
}

}  // namespace zx
