// Drag-scrolling and the fling: a vertical slide scrolls and presses nothing, a horizontal one
// never scrolls, and a released slide keeps going and slows down.
#include <gtest/gtest.h>

#include "engine/gui/Controls.h"
#include "engine/gui/Scopes.h"
#include "panelStage.h"

namespace zx::testing {
namespace {

// A list taller than its panel, of buttons that count their clicks.
class ListPanel : public GUIPanel {
public:
    // One counter for all forty buttons, so a stray press on a different item is noticed too.
    int clicks = 0;

protected:
    // Fixed in GUI units and independent of the screen, so distances in the tests can be plain
    // numbers.
    Rect GetRect(Rect, Rect) override { return {200, 100, 800, 1000}; }
    void WindowGUI() override {
        // The view works on the panel's own scroll field, the one the tests read and set.
        gui::ScrollView view(scroll, {}, {.expandHeight = true});
        for (int i = 0; i < 40; i++)
            if (gui::Button("Item " + std::to_string(i))) clicks++;
    }
};

// The stage is declared before the list because opening a panel needs the running scene. Two
// frames then pass, so that the buttons have been recorded before a test asks where they are.
struct Scrolling : ::testing::Test {
    PanelStage stage;
    ListPanel& list = stage.Open<ListPanel>();
    Scrolling() { stage.Frame(2); }
    // Touches are fed in pixels, but scroll and its velocity are in GUI units.
    Vec2 Px(Vec2 units) const { return units * GUIPanel::scaleFactor; }
};

TEST_F(Scrolling, ADragThatStartsOnAButtonScrollsAndPressesNothing) {
    Vec2 from = stage.Control("Item 3").Center();
    stage.Down(from);
    // The finger moves up by 40 units a frame, 400 in all, and the scroll must follow by the full
    // 400: the distance needed to recognise a slide is not lost.
    for (int i = 1; i <= 10; i++) stage.Move(from - Px({0, 40.0f * float(i)}));
    EXPECT_NEAR(list.scroll.y, 400, 0.01);
    stage.Up(from - Px({0, 400}));
    EXPECT_EQ(list.clicks, 0);
    // A tap still presses.
    stage.Frame(120);
    // Two seconds of frames let the fling die out first; otherwise the scroll could still change
    // during the tap.
    float settled = list.scroll.y;
    // "Item 3" may have left the view by now, so the control recorded last is tapped instead.
    stage.TapControl(stage.system.gui.Controls().back().name);
    EXPECT_EQ(list.clicks, 1);
    EXPECT_EQ(list.scroll.y, settled);
}

TEST_F(Scrolling, AShortDragBelowTheThresholdIsStillAPress) {
    Vec2 from = stage.Control("Item 3").Center();
    stage.Drag(from, from - Px({0, 20}), 2);
    EXPECT_EQ(list.clicks, 1);
    EXPECT_EQ(list.scroll.y, 0);
}

TEST_F(Scrolling, ASidewaysSlideNeverTurnsVertical) {
    Vec2 from = stage.Control("Item 3").Center();
    stage.Down(from);
    // The first 40 units settle the direction. The 300 units upwards that follow are far more than
    // a vertical slide needs, yet must not change it.
    stage.Move(from + Px({40, 0}));
    EXPECT_TRUE(list.horizontalSlide);
    stage.Move(from + Px({40, -300}));
    EXPECT_FALSE(list.verticalSlide);
    stage.Up(from + Px({40, -300}));
    EXPECT_EQ(list.scroll.y, 0);
}

TEST_F(Scrolling, AReleasedSlideFlingsAndSlowsByTheDecayEachFrame) {
    Vec2 from = stage.Control("Item 10").Center();
    stage.Drag(from, from - Px({0, 300}), 6);  // 50 units a frame: 3000 a second
    // The frame of the release already applies the decay once, hence one factor on the 3000.
    EXPECT_NEAR(list.scrollVelocity.y, 3000 * GUIPanel::FLING_DECAY, 1);
    float before = list.scroll.y, speed = list.scrollVelocity.y;
    stage.Frame();
    // A frame moves the list by the speed it started with, a sixtieth of a second's worth; the
    // decay shows in the speed left for the next frame.
    EXPECT_NEAR(list.scroll.y - before, speed / 60, 0.01);
    EXPECT_NEAR(list.scrollVelocity.y, speed * GUIPanel::FLING_DECAY, 0.01);
    // A touch on the panel stops it dead.
    stage.Down(stage.Control("Item 12").Center());
    EXPECT_EQ(list.scrollVelocity.y, 0);
}

TEST_F(Scrolling, AFlingTowardsTheTopStopsThere) {
    list.scroll.y = 100;
    // Lets the buttons be recorded at their scrolled places before one is looked up.
    stage.Frame();
    Vec2 from = stage.Control("Item 3").Center();
    // Pulls 300 units towards a top that is 100 away, so both the drag and the fling after it push
    // against the limit.
    stage.Drag(from, from + Px({0, 300}), 3);
    stage.Frame(30);
    EXPECT_EQ(list.scroll.y, 0);
}

TEST_F(Scrolling, TwoFingersEndASlide) {
    Vec2 from = stage.Control("Item 3").Center();
    stage.Down(from);
    stage.Move(from - Px({0, 100}));
    EXPECT_TRUE(list.verticalSlide);
    Touch second;
    second.fingerId = 2;
    second.position = from + Px({100, 0});
    stage.engine.input.FeedTouch(second);
    // The first finger is still down here: the second touch alone has to end the slide.
    stage.Frame();
    EXPECT_FALSE(list.panelSlide || list.verticalSlide);
}

}  // namespace
}  // namespace zx::testing
