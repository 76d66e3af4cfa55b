// The tutorial bar as a user meets it: pages in order, back and next, a page that moves on by
// itself with a green flash, the exit, and the highlight id the panels read.
#include <gtest/gtest.h>

#include "tutorials/TutorialGUI.h"
#include "ui/FadeGUI.h"
#include "ui/panelStage.h"

namespace zx::testing {
namespace {

/// A page that counts its starts and ends, and moves on by itself once `done` is set.
struct WaitingPage final : TutorialPage {
    // Static because the tutorial makes the page itself and the tests never hold it. The values
    // outlive a test, so SetUp resets them.
    static inline int starts = 0, ends = 0;
    static inline bool done = false;
    void Start(const TutorialContext&) override { starts++; }
    void End(const TutorialContext&) override { ends++; }
    TutorialAction Update(const TutorialContext&) override {
        return done ? TutorialAction::NEXT : TutorialAction::NONE;
    }
    std::string GetText() override { return "Wait for it"; }
    std::string GetHighlightID() override { return "paint"; }
};

/// Controls are found by their icon's name.
std::string Icon(const char* field) {
    // The result of Find is used unchecked, so the field must name an icon of the set.
    return GUIPanel::IconSet().Find(field)->icon;
}

// The list holds functions that make pages, not pages, so entering a page again can build a new
// one. The tests know the pages by their index: 0 and 2 wait for a tap, 1 waits for `done`.
Tutorial ThreePages() {
    return {
        [] { return std::make_unique<SimpleTutorialPage>("First page"); },
        [] { return std::make_unique<WaitingPage>(); },
        [] { return std::make_unique<SimpleTutorialPage>("Last page", "bevel"); },
    };
}

struct TutorialBar : ::testing::Test {
    PanelStage stage;
    // A handle and not a reference, because the tests still ask after the bar once it has closed
    // itself; Get then returns null.
    Handle<TutorialGUI> bar;  // none once the bar has closed itself

    void SetUp() override {
        WaitingPage::starts = WaitingPage::ends = 0;
        WaitingPage::done = false;
        // Outside the editor: the bar that the edit scene carries starts the tutorial.
        TutorialGUI::StartTutorial(ThreePages(), nullptr, nullptr, nullptr);
        bar = Handle<TutorialGUI>(stage.Open<TutorialGUI>());
        stage.Frame(2);
    }
    void TearDown() override {
        // Both are static and would carry over into the next test; after the exit, for instance,
        // pageI is left at -1.
        TutorialGUI::currentTutorial.reset();
        TutorialGUI::pageI = 0;
    }
};

TEST_F(TutorialBar, WalksThePagesWithBackAndNext) {
    EXPECT_TRUE(stage.ShowsText("First page"));
    // The back button wears the icon named "close"; the exit is the one named "x".
    EXPECT_FALSE(stage.Shows(Icon("close"))) << "no back button on the first page";
    EXPECT_TRUE(stage.Shows(Icon("next")));

    stage.TapControl(Icon("next"));
    EXPECT_EQ(TutorialGUI::pageI, 1);
    EXPECT_TRUE(stage.ShowsText("Wait for it"));
    EXPECT_FALSE(stage.Shows(Icon("next"))) << "a waiting page has no next button";
    EXPECT_EQ(tutorialHighlightID, "paint");

    stage.TapControl(Icon("close"));  // back
    EXPECT_EQ(TutorialGUI::pageI, 0);
    // Going back ends the page just as moving on would. Entering it a second time then brings the
    // starts from 1 to 2.
    EXPECT_EQ(WaitingPage::ends, 1);
    stage.TapControl(Icon("next"));
    EXPECT_EQ(WaitingPage::starts, 2) << "a page entered again is made afresh";
}

TEST_F(TutorialBar, APageThatIsSatisfiedMovesOnAndFlashes) {
    stage.TapControl(Icon("next"));
    WaitingPage::done = true;
    stage.Frame(2);
    EXPECT_EQ(TutorialGUI::pageI, 2);
    EXPECT_TRUE(stage.ShowsText("Last page"));
    // The tolerance allows for the time that passes between the page's success and the end of the
    // two frames.
    EXPECT_NEAR(bar->successTime, stage.engine.time.time, 0.1) << "the success is timed for the flash";
    EXPECT_TRUE(stage.Shows(Icon("done"))) << "the last page's next button is done";

    stage.TapControl(Icon("done"));
    stage.Frame();
    EXPECT_EQ(bar.Get(), nullptr);
    // The id is a global that outlives the bar, so closing has to empty it or a control would stay
    // highlighted.
    EXPECT_EQ(tutorialHighlightID, "");
}

TEST_F(TutorialBar, ExitEndsTheTutorialAtOnce) {
    stage.TapControl(Icon("x"));
    stage.Frame();
    EXPECT_EQ(TutorialGUI::pageI, -1);
    EXPECT_EQ(bar.Get(), nullptr);
    EXPECT_EQ(tutorialHighlightID, "");
}

TEST(TutorialHighlightTint, TintsOnlyTheNamedControl) {
    PanelStage stage;
    tutorialHighlightID = "pan";
    // Set at the end of the drawing callback. Without it the test would pass even if the panel
    // were never drawn and no expectation ran.
    bool checked = false;
    struct Probe final : GUIPanel {
        std::function<void()> body;
        Rect GetRect(Rect safe, Rect) override { return {safe.x, safe.y, 10, 10}; }
        void WindowGUI() override { body(); }
    };
    auto& probe = stage.Open<Probe>();
    // Set before the first frame, because WindowGUI calls it and calling an empty std::function
    // throws.
    probe.body = [&] {
        gui::Gui& current = gui::Gui::Current();
        // Three different channels, so that an untouched tint can be told from the highlight,
        // whose green and blue are equal.
        current.backgroundColor = gui::Color{0.2f, 0.3f, 0.4f, 1};
        TutorialHighlight("paint");
        EXPECT_FLOAT_EQ(current.backgroundColor.g, 0.3f) << "another id leaves the tint alone";
        TutorialHighlight("pan");
        EXPECT_FLOAT_EQ(current.backgroundColor.r, 1);
        // The strength of the tint is left open: green may be anything from 0.5 up, as long as
        // blue matches it.
        EXPECT_GE(current.backgroundColor.g, 0.5f);
        EXPECT_FLOAT_EQ(current.backgroundColor.g, current.backgroundColor.b);
        ClearHighlight();
        // Clearing sets green to 1 and does not bring back the 0.3 from before the highlight.
        EXPECT_FLOAT_EQ(current.backgroundColor.g, 1);
        checked = true;
    };
    stage.Frame();
    EXPECT_TRUE(checked);
    tutorialHighlightID.clear();
}

TEST(FullScreenPage, RemovesOnlyItsOwnBackdrop) {
    PanelStage stage;
    // Opened before the page's own backdrop, so a page that simply removed the first FadeGUI it
    // found would take this one and fail below.
    auto& other = stage.Open<FadeGUI>();
    FullScreenTutorialPage page("Look", "no-such-picture", 800, 450);
    TutorialContext context{nullptr, GUIPanel::GUIObject(), nullptr};
    page.Start(context);
    stage.Frame();
    auto fades = GUIPanel::GUIObject()->GetComponents<FadeGUI>();
    // One is the test's own and one the page's, which appears even though the picture's name is
    // made up.
    EXPECT_EQ(fades.size(), 2u);
    page.End(context);
    stage.Frame();
    EXPECT_FALSE(other.Destroyed()) << "a backdrop the page did not make stays";
    EXPECT_EQ(GUIPanel::GUIObject()->GetComponents<FadeGUI>().size(), 1u);
}

}  // namespace
}  // namespace zx::testing
