// The painting and bevel tutorials: the paint panel, then bevel mode.
#include "editor/VoxelArrayEditor.h"
#include "panels/bars/BevelGUI.h"
#include "panels/paint/PaintGUI.h"
#include "tutorials/PageFactories.h"
#include "tutorials/Tutorials.h"

namespace zx::Tutorials {

// Waits for the paint panel to open; the pages after it assume that it has been.
TutorialAction TutorialPaintStart::Update(const TutorialContext& c) {
    return PanelOpen<PaintGUI>(c) ? TutorialAction::NEXT : TutorialAction::NONE;
}

std::string TutorialPaintStart::GetText() {
    return std::string(StringSet().TutorialPaintButton());
}

TutorialAction TutorialPaintPage::Update(const TutorialContext& c) {
    // Only records whether the panel is open, for GetText and GetHighlightID to read. The page
    // never moves on by itself.
    panelOpen = PanelOpen<PaintGUI>(c);
    return TutorialAction::NONE;
}

std::string TutorialPaintPage::GetText() {
    // With the panel closed, the page's own text would describe controls that aren't there, so it
    // asks for the panel to be reopened.
    return panelOpen ? SimpleTutorialPage::GetText() : std::string(StringSet().TutorialPaintReopen());
}

std::string TutorialPaintPage::GetHighlightID() {
    // Points at the button that opens the panel while it is closed, and at the page's own control
    // otherwise.
    return panelOpen ? SimpleTutorialPage::GetHighlightID() : "paint";
}

void TutorialPaintSky::Start(const TutorialContext& c) {
    if (!c.guiObject) return;
    // Turns the panel to the sky as the page starts; without a PaintGUI on the object nothing
    // happens.
    if (auto* paint = c.guiObject->GetComponent<PaintGUI>()) paint->TutorialShowSky();
}

TutorialAction TutorialBevelStart::Update(const TutorialContext& c) {
    return PanelOpen<BevelGUI>(c) ? TutorialAction::NEXT : TutorialAction::NONE;
}

std::string TutorialBevelStart::GetText() {
    return std::string(StringSet().TutorialBevelButton());
}

TutorialAction TutorialBevelPage::Update(const TutorialContext& c) {
    // Works as the paint page does: the state is taken here, and both the text and the highlight
    // switch on it.
    panelOpen = PanelOpen<BevelGUI>(c);
    return TutorialAction::NONE;
}

std::string TutorialBevelPage::GetText() {
    return panelOpen ? SimpleTutorialPage::GetText() : std::string(StringSet().TutorialBevelReopen());
}

std::string TutorialBevelPage::GetHighlightID() {
    return panelOpen ? SimpleTutorialPage::GetHighlightID() : "bevel";
}

namespace {

using SelectMode = VoxelArrayEditor::SelectMode;

/// Clears a selection made in that way, so that the user makes it anew on this page.
void ClearIfMode(const TutorialContext& c, SelectMode mode) {
    // A selection made in another mode is left alone, as it can't satisfy the page.
    if (c.voxelArray && c.voxelArray->selectMode == mode) ClearSelection(*c.voxelArray);
}

bool InMode(const TutorialContext& c, SelectMode mode) {
    return c.voxelArray && c.voxelArray->selectMode == mode;
}

}  // namespace

void TutorialBevelSelect::Start(const TutorialContext& c) {
    // Edges still selected in this mode would make Done true before the user had tried it.
    ClearIfMode(c, SelectMode::BOX_EDGES);
}

bool TutorialBevelSelect::Done(const TutorialContext& c) {
    return InMode(c, SelectMode::BOX_EDGES);
}

void TutorialBevelFillSelect::Start(const TutorialContext& c) {
    // The same fresh start for the flood fill of edges; a box of edges from the earlier page stays
    // selected.
    ClearIfMode(c, SelectMode::EDGE_FLOOD_FILL);
}

bool TutorialBevelFillSelect::Done(const TutorialContext& c) {
    return InMode(c, SelectMode::EDGE_FLOOD_FILL);
}

// The opening page comes first because the others describe controls inside the panel. The quoted
// names are the IDs of the controls to highlight.
const Tutorial PAINT_TUTORIAL = {
    Make<TutorialPaintStart>(),
    Page_<TutorialPaintPage, &GUIStringSet::TutorialPaintPanel>(),
    Page_<TutorialPaintPage, &GUIStringSet::TutorialPaintCategories>("material color"),
    Page_<TutorialPaintPage, &GUIStringSet::TutorialPaintLayers>("paint layer"),
    Page_<TutorialPaintPage, &GUIStringSet::TutorialPaintTransform>("paint transform"),
    Page_<TutorialPaintSky, &GUIStringSet::TutorialPaintSky>(),
};

// The last page is a plain one, so its text and highlight stay the same when the bevel panel
// closes.
const Tutorial BEVEL_TUTORIAL = {
    Make<TutorialBevelStart>(),
    Page_<TutorialBevelSelect, &GUIStringSet::TutorialBevelSelect>(),
    Page_<TutorialBevelPage, &GUIStringSet::TutorialBevelShape>("bevel shape"),
    Page_<TutorialBevelPage, &GUIStringSet::TutorialBevelSize>("bevel size"),
    Page_<TutorialBevelFillSelect, &GUIStringSet::TutorialBevelDoubleTap>(),
    Simple<&GUIStringSet::TutorialBevelExit>("bevel done"),
};

}  // namespace zx::Tutorials
