/*
 * Keeps one VoxelEdge as a working copy between the editor's selection and the two icon grids. A
 * changed selection loads its bevel into the copy, the grids draw from the copy, and a different
 * choice goes back into it and on to the selected edges. Edge mode follows the panel's life: it is
 * entered on enable and again on start, and left on disable.
 */
#include "panels/bars/BevelGUI.h"

#include <array>

#include "editor/VoxelArrayEditor.h"
#include "editor/input/TouchListener.h"
#include "engine/gui/Controls.h"
#include "engine/gui/Scopes.h"
#include "ui/TutorialHighlight.h"

namespace zx {

using BevelType = VoxelEdge::BevelType;
using BevelSize = VoxelEdge::BevelSize;

namespace {

/// The tab look, raised at rest so that every choice reads as a target, with the profile large.
const gui::Style& ChoiceStyle() {
    // Built on the first call from the skin as it is then; later calls return the same style.
    static const gui::Style style = [] {
        gui::Style s = GUIPanel::StyleSet().buttonTab;
        s.normal.background = GUIPanel::guiSkin.button.normal.background;
        s.hover.background = GUIPanel::guiSkin.button.hover.background;
        s.iconSize = 64;
        s.padding = gui::Edges::Symmetric(16, 14);
        s.margin = gui::Edges::All(5);
        s.alignment = gui::Anchor::MiddleCenter;
        return s;
    }();
    return style;
}

}  // namespace

void BevelGUI::OnEnable() {
    LeftPanelGUI::OnEnable();
    EnterEdgeMode();
}

void BevelGUI::Start() {
    LeftPanelGUI::Start();
    // The opener fills in the references only after the enable step: repeat it with them.
    EnterEdgeMode();
}

// Runs twice while the panel opens, so whatever is added here must bear repeating.
void BevelGUI::EnterEdgeMode() {
    if (TouchListener* touch = touchListener.Get()) touch->selectType = VoxelArrayEditor::VoxelElement::EDGES;
    if (VoxelArrayEditor* editor = voxelArray.Get()) {
        editor->ClearStoredSelection();
        editor->ClearSelection();
    }
}

void BevelGUI::OnDisable() {
    LeftPanelGUI::OnDisable();
    // Always goes back to faces; the type in use before the panel opened is not remembered.
    if (TouchListener* touch = touchListener.Get()) touch->selectType = VoxelArrayEditor::VoxelElement::FACES;
    if (VoxelArrayEditor* editor = voxelArray.Get()) {
        editor->ClearStoredSelection();
        editor->ClearSelection();
    }
}

Rect BevelGUI::GetRect(Rect safeRect, Rect) {
    return {safeRect.x, safeRect.y, WIDTH, 0};
}

void BevelGUI::WindowGUI() {
    VoxelArrayEditor* editor = voxelArray.Get();
    if (!editor) return;
    if (editor->selectionChanged) {
        // Lowered once read, so the bevel is fetched once per selection change and not at every
        // draw.
        editor->selectionChanged = false;
        voxelEdge = editor->GetSelectedBevel();
    }
    const GUIStringSet& strings = StringSet();
    const GUIStyleSet& styles = StyleSet();
    gui::Label(strings.BevelHeader(), styles.labelTitle);
    if (!editor->SomethingIsSelected()) {
        gui::Label(strings.BevelNoSelection());
        return;
    }
    const GUIIconSet::BevelIconSet& icons = IconSet().bevelIcons;

    int shape = 0;
    {
        TutorialHighlightScope highlight("bevel shape");
        gui::Label(strings.BevelShapeHeader());
        // In the order of the bevel types, NONE first.
        const std::array<gui::Content, 6> shapes{IconSet().no, icons.flat,   icons.curve,
                                                 icons.square, icons.stair2, icons.stair4};
        // The type's number is the grid index in both directions: type 2 marks the third icon,
        // curve, and a press on the fourth returns 3, which is cast back to a type below.
        // Reordering either list alone would apply the wrong shape.
        shape = gui::SelectionGrid(int(voxelEdge.GetBevelType()), shapes, 3, ChoiceStyle());
    }

    gui::Space(12);
    int size = 0;
    {
        TutorialHighlightScope highlight("bevel size");
        gui::Label(strings.BevelSizeHeader());
        const std::array<gui::Content, 3> sizes{icons.quarter, icons.half, icons.full};
        size = gui::SelectionGrid(int(voxelEdge.GetBevelSize()), sizes, 3, ChoiceStyle());
    }

    // Without a new choice both grids return the index they were given, so the edges are changed
    // only on a draw where the choice differs.
    if (shape != int(voxelEdge.GetBevelType()) || size != int(voxelEdge.GetBevelSize())) {
        voxelEdge.SetBevelType(BevelType(shape));
        voxelEdge.SetBevelSize(BevelSize(size));
        editor->BevelSelectedEdges(voxelEdge);
    }
}

}  // namespace zx
