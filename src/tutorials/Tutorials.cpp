/*
 * Gives the tutorial pages the panels' text set and one call that empties both editor selections.
 */
#include "tutorials/Tutorials.h"

#include "editor/VoxelArrayEditor.h"
#include "ui/GUIPanel.h"

namespace zx::Tutorials {

const GUIStringSet& StringSet() {
    return GUIPanel::StringSet();
}

void ClearSelection(VoxelArrayEditor& voxelArray) {
    voxelArray.ClearSelection();
    voxelArray.ClearStoredSelection();
}

}  // namespace zx::Tutorials
