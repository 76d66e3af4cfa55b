/*
 * Runs the bar that steps through a tutorial. StartTutorial stores the tutorial in static state,
 * then either opens page 0 on a bar at once or leaves the index and a reset flag for the next bar
 * to pick up. At every GUI event WindowGUI polls the current page, draws the controls and turns
 * the resulting action into a SetPage call. SetPage is the one place where pages are made and
 * ended; an index without a page leaves none current, and the next WindowGUI then destroys the
 * bar.
 */
#include "tutorials/TutorialGUI.h"

#include <cmath>

#include "editor/VoxelArrayEditor.h"
#include "editor/input/TouchListener.h"
#include "engine/gui/Controls.h"
#include "engine/gui/Scopes.h"
#include "engine/scene/Engine.h"
#include "ui/ActionBarControls.h"
#include "ui/GUIUtils.h"

namespace zx {

namespace {

// The fixed height is cleared so that the height given in the options, which follows the bar,
// decides the button's size.
const gui::Style& ButtonStyle() {
    static const gui::Style style = [] {
        gui::Style s = GUIPanel::StyleSet().buttonLarge;
        s.fixedHeight = 0;
        return s;
    }();
    return style;
}

const gui::Style& TextStyle() {
    static const gui::Style style = [] {
        gui::Style s = GUIPanel::StyleSet().buttonLarge;
        s.wordWrap = true;
        s.alignment = gui::Anchor::MiddleLeft;
        s.fixedHeight = 0;
        return s;
    }();
    return style;
}

}  // namespace

void TutorialGUI::StartTutorial(const Tutorial& tutorial, SceneObject* guiObject, VoxelArrayEditor* voxelArray,
                                TouchListener* touchListener) {
    currentTutorial = tutorial;
    if (voxelArray && guiObject) {
        auto* bar = guiObject->GetComponent<TutorialGUI>();
        if (!bar) bar = &guiObject->AddComponent<TutorialGUI>();
        bar->voxelArray = Handle<VoxelArrayEditor>(*voxelArray);
        bar->touchListener = touchListener ? Handle<TouchListener>(*touchListener) : Handle<TouchListener>();
        bar->SetPage(0);
    } else {
        pageI = 0;
        resetPageFlag = true;
    }
}

void TutorialGUI::OnEnable() {
    holdOpen = true;
    stealFocus = false;
    GUIPanel::OnEnable();
}

void TutorialGUI::Start() {
    bottomPanel = Handle<GUIPanel>(*this);
    SetPage(pageI);
}

TutorialContext TutorialGUI::Context() {
    return {voxelArray.Get(), &Object(), touchListener.Get()};
}

void TutorialGUI::SetPage(int i) {
    pageI = i;
    std::unique_ptr<TutorialPage> page;
    // An index outside the tutorial makes no page: -1 is the exit button, and with 5 pages index 5
    // means the last one was passed.
    if (currentTutorial && i >= 0 && i < int(currentTutorial->size())) page = (*currentTutorial)[size_t(i)]();
    TutorialContext context = Context();
    // The old page ends before the new one starts, so its cleanup cannot touch what the new page
    // sets up.
    if (currentPage) currentPage->End(context);
    if (page) page->Start(context);
    currentPage = std::move(page);
}

Rect TutorialGUI::GetRect(Rect safeRect, Rect) {
    // Without a left panel the bar starts at the safe area's edge.
    Rect left{safeRect.x, safeRect.y, 0, 0};
    if (GUIPanel* panel = leftPanel.Get()) left = panel->panelRect;
    // A panel resting at the safe edge, or no panel, gives 0 and a bar of 1.25 button heights; one
    // 486 units further left gives -1 and exactly 1.
    float slidOut = (left.x - safeRect.x) / 486.0f;
    height = LargeButtonHeight() * (slidOut * 0.25f + 1.25f);
    return {left.XMax(), safeRect.YMax() - height, safeRect.XMax() - left.XMax(), height};
}

const gui::Style& TutorialGUI::GetStyle() {
    return gui::Style::None();
}

void TutorialGUI::WindowGUI() {
    if (resetPageFlag) {
        SetPage(pageI);
        resetPageFlag = false;
    }
    if (!currentPage) {
        tutorialHighlightID.clear();
        Destroy();
        return;
    }
    BringToFront();
    tutorialHighlightID = currentPage->GetHighlightID();
    TutorialAction action = currentPage->Update(Context());
    double now = GetEngine().time.time;
    // Tested before the buttons are drawn, so a page's own success flashes but a press of next
    // does not.
    if (action == TutorialAction::NEXT) successTime = now;
    gui::Gui& g = gui::Gui::Current();
    float sinceSuccess = float(now - successTime);
    // Red and blue climb back over one second: 0.25 s after a success the tint is {0.25, 1, 0.25,
    // 1}. Both later exits reset it to white.
    if (sinceSuccess < 1) g.backgroundColor = gui::Color{sinceSuccess, 1, sinceSuccess, 1};

    const gui::Options button{.height = height, .expandWidth = false};
    std::optional<gui::Row> row(std::in_place);
    if (gui::Button(IconSet().x, ButtonStyle(), button)) {
        row.reset();
        SetPage(-1);
        g.backgroundColor = gui::Color{1, 1, 1, 1};
        return;
    }
    if (pageI > 0 && gui::Button(IconSet().close, ButtonStyle(), button)) action = TutorialAction::BACK;
    gui::Label(currentPage->GetText(), TextStyle(), {.height = height});
    if (currentPage->ShowNextButton()) {
        bool last = currentTutorial && pageI == int(currentTutorial->size()) - 1;
        if (GUIUtils::HighlightedButton(last ? IconSet().done : IconSet().next, ButtonStyle(), true, button))
            action = TutorialAction::NEXT;
    }
    row.reset();

    if (action == TutorialAction::NEXT)
        SetPage(pageI + 1);
    else if (action == TutorialAction::BACK)
        SetPage(pageI - 1);
    g.backgroundColor = gui::Color{1, 1, 1, 1};
}

}  // namespace zx
