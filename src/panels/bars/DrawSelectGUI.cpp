/*
 * Holds the editor's drawSelect flag up for as long as the bar lives. Start raises it and
 * OnDestroy lowers it, so the mode ends however the bar is closed.
 */
#include "panels/bars/DrawSelectGUI.h"

#include "editor/VoxelArrayEditor.h"
#include "engine/gui/Controls.h"
#include "engine/gui/Scopes.h"
#include "ui/GUIUtils.h"

namespace zx {

void DrawSelectGUI::Start() {
    ActionBarGUI::Start();
    if (VoxelArrayEditor* editor = voxelArray.Get()) editor->drawSelect = true;
}

void DrawSelectGUI::OnDestroy() {
    ActionBarGUI::OnDestroy();
    if (VoxelArrayEditor* editor = voxelArray.Get()) editor->drawSelect = false;
}

void DrawSelectGUI::WindowGUI() {
    VoxelArrayEditor* editor = voxelArray.Get();
    gui::Row row;
    {
        GUIUtils::Clipped clipped(true);
        // The button is drawn only while something is selected; one press clears both selections.
        if (editor && editor->SomethingIsSelected() && ActionBarButton(IconSet().clearSelection)) {
            editor->ClearStoredSelection();
            editor->ClearSelection();
        }
        EditGUI(StringSet().DrawSelectInstruction());
        gui::FlexibleSpace();
    }
    // Drawn after the clipped strip has closed, so a long instruction cannot cut it off.
    if (HighlightedActionBarButton(IconSet().done)) Destroy();
}

}  // namespace zx
