// Opening, stacking, focus, dimming and closing of panels, by touch and by the back key.
#include <gtest/gtest.h>

#include "engine/gui/Controls.h"
#include "engine/gui/Scopes.h"
#include "panelStage.h"
#include "ui/DialogGUI.h"
#include "ui/FadeGUI.h"
#include "ui/GUIUtils.h"
#include "ui/OverflowMenuGUI.h"

namespace zx::testing {
namespace {

// A square panel at a place of its choosing, with one button.
class BoxPanel : public GUIPanel {
public:
    // Read through GetRect, so a test may move the panel after opening it and then run a frame.
    // The default covers x 100 to 500 and y 100 to 400.
    Rect rect{100, 100, 400, 300};
    std::string caption = "Press";
    int clicks = 0;
    // Optional, and not owned. OnDestroy writes through it, so the counter must live longer than
    // the panel, including panels that go when the stage ends.
    int* destroyed = nullptr;

protected:
    Rect GetRect(Rect, Rect) override { return rect; }
    void WindowGUI() override {
        if (gui::Button(caption)) clicks++;
    }
    void OnDestroy() override {
        if (destroyed) ++*destroyed;
    }
};

class HeldPanel : public BoxPanel {
protected:
    void OnEnable() override {
        // Set before the base class is enabled, so the panel is already held when the base does
        // its part.
        holdOpen = true;
        BoxPanel::OnEnable();
    }
};

class Bar : public LeftPanelGUI {
protected:
    Rect GetRect(Rect safe, Rect) override { return {safe.x, safe.y, 200, safe.height}; }
    void WindowGUI() override { gui::Label("bar"); }
};

// Draws a wide button turned a quarter about its own centre.
class TurnedPanel : public BoxPanel {
protected:
    void WindowGUI() override {
        gui::MatrixScope kept(gui::Gui::Current().matrix);
        // The button's centre is (50 + 200 / 2, 50 + 40 / 2) = (150, 70), the very point it turns
        // about. It therefore stays in place and swaps its width and height.
        RotateAboutPoint({150, 70}, 90, Vec2(1));
        gui::Button({50, 50, 200, 40}, "Turned");
    }
};

class Top : public TopPanelGUI {
protected:
    void WindowGUI() override { gui::Label("top"); }
};

// Panel rectangles are in GUI units and taps in pixels; this converts the first into the second.
Vec2 Pixel(Vec2 units) {
    return units * GUIPanel::scaleFactor;
}

TEST(PanelStack, OpensOnTopAndTapsOutsideCloseOnlyThePanelsAboveTheOneTouched) {
    PanelStage stage;
    auto& bottom = stage.Open<BoxPanel>();
    auto& middle = stage.Open<BoxPanel>();
    middle.rect = {700, 100, 400, 300};
    auto& top = stage.Open<BoxPanel>();
    top.rect = {1300, 100, 400, 300};
    // A handle turns false once its panel is destroyed. The references would dangle after the
    // taps, so the checks use the handles.
    Handle<GUIPanel> b(bottom), m(middle), t(top);
    stage.Frame();
    EXPECT_EQ(GUIPanel::OpenPanels(), (std::vector<GUIPanel*>{&bottom, &middle, &top}));

    // The middle panel covers x 700 to 1100 and y 100 to 400. The tap hits it, closes the panel
    // above it and spares the one below, although it is outside that one as well.
    stage.Tap(Pixel({900, 250}));  // on the middle panel
    EXPECT_TRUE(b && m);
    EXPECT_FALSE(t);

    // All three panels end at y = 400, so a tap at 900 is outside each of them and closes what is
    // left.
    stage.Tap(Pixel({1500, 900}));  // on no panel
    EXPECT_FALSE(b || m);
    EXPECT_TRUE(GUIPanel::OpenPanels().empty());
}

TEST(PanelStack, OnlyTheTopmostFocusStealingPanelAndThoseAboveItAreFocusedAndUndimmed) {
    PanelStage stage;
    auto& below = stage.Open<BoxPanel>();
    auto& dialog = stage.Open<BoxPanel>();
    dialog.rect = {700, 100, 400, 300};
    auto& menu = stage.Open<OverflowMenuGUI>();
    menu.items = {{"Item", gui::Icon("play"), [] {}, false}};
    stage.Frame();
    // The menu is on top but does not steal focus, so the dialog is the topmost panel that does.
    // The dialog and the menu above it are focused, and the box below is dimmed.
    EXPECT_FALSE(below.IsFocused());
    EXPECT_TRUE(dialog.IsFocused());
    EXPECT_TRUE(menu.IsFocused());

    // A dimmed panel is drawn disabled: its button is reported so and does not click.
    stage.Frame();
    bool found = false;
    // Both boxes have a button named "Press". The lower box ends at x = 500 and the other starts
    // at 700, so the limit of 600 picks the dimmed one.
    for (const auto& c : stage.system.gui.Controls())
        if (c.name == "Press" && c.rect.x < Pixel({600, 0}).x) {
            found = true;
            EXPECT_FALSE(c.enabled);
        }
    // Without this the loop could match nothing and the test would still pass.
    EXPECT_TRUE(found);
}

TEST(PanelStack, TheBackKeyClosesEveryFocusedPanelNotHeldOpenOnce) {
    int destroyed = 0;  // outlives the stage, whose end destroys the panels that count
    PanelStage stage;
    auto& below = stage.Open<BoxPanel>();
    below.destroyed = &destroyed;
    auto& held = stage.Open<HeldPanel>();
    held.destroyed = &destroyed;
    auto& dialog = stage.Open<BoxPanel>();
    dialog.destroyed = &destroyed;
    auto& menu = stage.Open<OverflowMenuGUI>();
    menu.items = {{"Item", gui::Icon("play"), [] {}, false}};
    Handle<GUIPanel> b(below), h(held), d(dialog), m(menu);
    stage.Frame();

    stage.PressKey("Escape");
    EXPECT_FALSE(d || m);
    // The dialog and the menu were the focused ones, and of these two the dialog alone has a
    // counter. A count of 2 or more would mean that a panel further down had closed as well or
    // that one was destroyed twice.
    EXPECT_EQ(destroyed, 1);
    // What became focused by that release stays: one release, one closing.
    EXPECT_TRUE(b && h);
    stage.Frame(3);
    EXPECT_TRUE(b && h);
}

TEST(PanelStack, ATapOnTheBackdropClosesNothingAndLeavesThePanelsBelowFocused) {
    PanelStage stage;
    auto& dialog = stage.Open<BoxPanel>();
    auto& fade = stage.Open<FadeGUI>();
    Handle<GUIPanel> d(dialog), f(fade);
    stage.Frame();
    EXPECT_TRUE(dialog.IsFocused());
    // The same point on no box closes everything in the first test. Here the fade lies there and
    // takes the tap, so the dialog under it stays.
    stage.Tap(Pixel({1500, 900}));
    EXPECT_TRUE(d && f);
    EXPECT_TRUE(dialog.IsFocused());
    stage.Frame();
    // Makes sure that the loop below has at least one control to check.
    ASSERT_TRUE(stage.Shows("Press"));
    for (const auto& c : stage.system.gui.Controls()) EXPECT_TRUE(c.enabled) << c.name;
}

TEST(PanelStack, PanelsClosingEachOtherWhileWalkedEachCloseOnce) {
    int destroyed = 0;  // outlives the stage, whose end destroys the panels that count
    PanelStage stage;
    // Each dialog closes the other from its handler, and both are dismissed by the same tap.
    auto& first = stage.Open<DialogGUI>();
    auto& second = stage.Open<DialogGUI>();
    Handle<DialogGUI> a(first), b(second);
    first.yesButtonText = second.yesButtonText = "OK";
    // The handle is captured by value and tested before use, since the other dialog may already be
    // gone when this runs. The count is taken first and shows how often the handler was called.
    first.yesButtonHandler = [b, &destroyed] {
        ++destroyed;
        if (b) b->Destroy();
    };
    second.yesButtonHandler = [a, &destroyed] {
        ++destroyed;
        if (a) a->Destroy();
    };
    stage.Frame();
    stage.Tap({5, 5});
    EXPECT_FALSE(a || b);
    // One tap dismisses both dialogs while each handler also destroys the other. Each handler must
    // still run exactly once, giving 2.
    EXPECT_EQ(destroyed, 2);
    stage.Frame(2);
    EXPECT_TRUE(GUIPanel::OpenPanels().empty());
}

TEST(PanelStack, APanelOpenedOrRaisedByAHandlerSurvivesTheTapThatOpenedIt) {
    PanelStage stage;
    auto& below = stage.Open<BoxPanel>();
    Handle<GUIPanel> next, b(below);
    auto& dialog = DialogGUI::ShowMessageDialog(*GUIPanel::GUIObject(), "Saved.");
    // Runs in the middle of the tap, while the open panels are being handled. It adds a dialog and
    // then raises the box above it; the rest of that tap must not count as a tap outside either of
    // them.
    dialog.yesButtonHandler = [&next, b] {
        next = Handle<GUIPanel>(DialogGUI::ShowMessageDialog(*GUIPanel::GUIObject(), "Again?"));
        if (b) b->BringToFront();
    };
    stage.Frame();
    stage.TapControl("OK");
    ASSERT_TRUE(next);
    EXPECT_TRUE(b);
    stage.Frame(2);
    EXPECT_TRUE(next && b);
    EXPECT_TRUE(stage.ShowsText("Again?"));
    EXPECT_EQ(GUIPanel::OpenPanels().back(), b.Get());  // raised after the new one opened
}

TEST(PanelStack, TheTitleRowsDoneButtonClosesThePanel) {
    PanelStage stage;
    auto& panel = stage.Open<BoxPanel>();
    panel.title = "Settings";
    panel.showCloseButton = true;
    Handle<GUIPanel> p(panel);
    stage.Frame();
    EXPECT_TRUE(stage.ShowsText("Settings"));
    // The tap must hit a control with this name: when there is none, looking it up fails the test
    // by itself.
    stage.TapControl("Done");
    EXPECT_FALSE(p);
}

TEST(PanelStack, ASecondLeftBarHidesTheFirstAndClosingItBringsItBackAtTheBottom) {
    PanelStage stage;
    auto& first = stage.Open<Bar>();
    stage.Frame();
    auto& dialog = stage.Open<BoxPanel>();
    auto& second = stage.Open<Bar>();
    stage.Frame();
    // The slot holds one left bar. The first is switched off rather than destroyed, so its
    // reference stays valid, and it leaves the list of open panels.
    EXPECT_EQ(GUIPanel::leftPanel.Get(), &second);
    EXPECT_FALSE(first.IsActive());
    EXPECT_EQ(GUIPanel::OpenPanels(), (std::vector<GUIPanel*>{&dialog, &second}));

    second.Destroy();
    // Checked without a frame in between: the slot and the order are restored within Destroy
    // itself. The first bar returns beneath the dialog, not on top of it.
    EXPECT_EQ(GUIPanel::leftPanel.Get(), &first);
    EXPECT_EQ(GUIPanel::OpenPanels(), (std::vector<GUIPanel*>{&first, &dialog}));
}

TEST(PanelStack, ATopBarSitsRightOfTheLeftBarOrAtTheSafeEdgeWithoutOne) {
    PanelStage stage;
    auto& top = stage.Open<Top>();
    stage.Frame(2);
    EXPECT_FLOAT_EQ(top.panelRect.x, GUIPanel::scaledSafeArea.x);
    auto& bar = stage.Open<Bar>();
    stage.Frame(2);
    // The left edge moves to the end of the bar while the right edge stays at the safe area, so
    // the top bar gets narrower instead of being pushed off the screen.
    EXPECT_FLOAT_EQ(top.panelRect.x, bar.panelRect.XMax());
    EXPECT_FLOAT_EQ(top.panelRect.XMax(), GUIPanel::scaledSafeArea.XMax());
    // A bar that set itself in a slot and is gone reads as none.
    bar.Destroy();
    stage.Frame();
    EXPECT_FALSE(GUIPanel::leftPanel);
}

TEST(PanelStack, WhenTheSceneEndsPanelsGoFirstAndTheirHooksLoadNothing) {
    PanelStage stage;
    // Registered so that a load requested by the handler would name a real scene and show up as
    // pending.
    stage.engine.RegisterScene("other", [](Scene&) {});
    bool called = false;
    auto& dialog = stage.Open<DialogGUI>();
    dialog.yesButtonText = "OK";
    dialog.yesButtonHandler = [&] {
        called = true;
        Engine::Current().LoadScene("other");
    };
    stage.Open<Bar>();
    stage.Frame();
    // Loads the scene that is already running, which ends the old one with a dialog and a bar
    // still open. Ending is not an answer: the handler stays silent, no other scene is pending,
    // and the new scene starts without panels.
    stage.engine.LoadSceneNow("panels");
    EXPECT_FALSE(called);
    EXPECT_EQ(stage.engine.CurrentScene()->Name(), "panels");
    EXPECT_TRUE(stage.engine.PendingScene().empty());
    EXPECT_TRUE(GUIPanel::OpenPanels().empty());
}

TEST(PanelStack, ContentTurnsAboutAPointOfThePanel) {
    PanelStage stage;
    stage.Open<TurnedPanel>();
    stage.Frame(2);
    Rect turned = stage.Control("Turned");
    // The panel's corner at (100, 100) plus the turning point inside it gives (250, 170) in GUI
    // units.
    Vec2 centre = Pixel(Vec2(100, 100) + Vec2(150, 70));
    EXPECT_NEAR(turned.Center().x, centre.x, 0.5f);
    EXPECT_NEAR(turned.Center().y, centre.y, 0.5f);
    // The 200 x 40 button is reported as 40 wide and 200 high, so the recorded rectangle follows
    // the matrix and taps can find the turned button.
    EXPECT_NEAR(turned.width, Pixel(Vec2(40)).x, 0.5f);
    EXPECT_NEAR(turned.height, Pixel(Vec2(200)).x, 0.5f);
}

TEST(GUIUtils, CentresAndClampsRectangles) {
    struct Case {
        float w, h, maxW, maxH;
        Rect expected;
    } cases[] = {
        {2000, 50, 1280, -1, {-540, 75, 1280, 50}},
        {300, 200, 300, 200, {-50, 0, 300, 200}},
        {300, 200, -1, -1, {-50, 0, 300, 200}},
    };
    for (const Case& c : cases) {
        // In the first case the width of 2000 is cut to 1280 and then centred: 100 - 1280 / 2 =
        // -540. A maximum of -1 sets no limit, and a size equal to its maximum is left as it is.
        Rect r = GUIUtils::CenterRect(100, 100, c.w, c.h, c.maxW, c.maxH);
        EXPECT_EQ(r.x, c.expected.x);
        EXPECT_EQ(r.width, c.expected.width);
        EXPECT_EQ(r.height, c.expected.height);
    }
    // Centres across only: y is taken as the top edge and stays 10, where centring a height of 50
    // on it would give -15.
    EXPECT_EQ(GUIUtils::HorizCenterRect(100, 10, 2000, 50, 1280).y, 10);
    EXPECT_EQ(GUIUtils::PadContent("OK", gui::Icon("check")).text, "  OK");
    EXPECT_EQ(GUIUtils::MenuContent("Resume", gui::Icon("play")).image.icon, "play");
    // Without an icon the text is indented by four spaces.
    EXPECT_EQ(GUIUtils::MenuContent("Resume", {}).text, "    Resume");
}

TEST(GUIUtils, ShowDisabledTwiceDisablesThenFades) {
    gui::Gui gui;
    // The checks sit inside the frame because that is where the calls change the GUI's state. The
    // first call leaves the opacity alone; the second finds the GUI already disabled and halves
    // it.
    gui.RunFrame({}, [&] {
        GUIUtils::ShowDisabled();
        EXPECT_FALSE(gui.enabled);
        EXPECT_EQ(gui.color.a, 1);
        GUIUtils::ShowDisabled();
        EXPECT_EQ(gui.color.a, 0.5f);
    });
}

}  // namespace
}  // namespace zx::testing
