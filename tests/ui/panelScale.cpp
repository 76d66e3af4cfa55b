// The GUI unit: how large panels are on each kind of screen, and taps that land exactly at any
// display scale.
#include <gtest/gtest.h>

#include "engine/gui/Controls.h"
#include "panelStage.h"
#include "ui/DialogGUI.h"

namespace zx::testing {
namespace {

platform::ScreenMetrics Screen(int w, int h, float dpi) {
    platform::ScreenMetrics m;
    m.width = w, m.height = h, m.dpi = dpi;
    m.safeArea = {0, 0, float(w), float(h)};
    return m;
}

TEST(GUIScale, FollowsTheInchOnTallTouchScreensAndTheHeightOnSmallOnes) {
    struct Case {
        int w, h;
        float dpi, override;
        float scale;
    } cases[] = {
        {900, 1600, 400, 0, 1},                // 4 inches: 400 units an inch
        {1920, 1080, 480, 0, 1},               // 2.25 inches: 1080 units high
        {1920, 1080, 0, 0, 1},                 // unknown density: 1080 units high
        {1280, 720, 480, 500, 720.0f / 1080},  // an override of 500 is ignored ...
        {1280, 720, 480, 501, 720.0f / 501},   // ... 501 is used
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(ComputeGUIScale(Screen(c.w, c.h, c.dpi), true, c.override).scaleFactor, c.scale)
            << c.w << "x" << c.h << " at " << c.dpi;
}

TEST(GUIScale, WithAMouseTheGuiIs1440HighAndNeverUnder1640Wide) {
    struct Case {
        int w, h;
        Vec2 units;
    } cases[] = {
        {1280, 720, {2560, 1440}},
        {1920, 1080, {2560, 1440}},
        {2400, 1080, {3200, 1440}},
        {1600, 1440, {1640, 1476}},
    };
    for (const Case& c : cases) {
        GUIScale s = ComputeGUIScale(Screen(c.w, c.h, 96), false, 0);
        EXPECT_NEAR(s.screenArea.width, c.units.x, 0.01) << c.w << "x" << c.h;
        EXPECT_NEAR(s.screenArea.height, c.units.y, 0.01) << c.w << "x" << c.h;
    }
}

TEST(GUIScale, MapsTheSafeAreaAndKeepsTheLastScaleForAnEmptyScreen) {
    platform::ScreenMetrics m = Screen(2400, 1080, 96);
    m.safeArea = {60, 30, 2280, 1020};
    GUIScale s = ComputeGUIScale(m, false, 0);
    EXPECT_FLOAT_EQ(s.safeArea.x, 80);
    EXPECT_FLOAT_EQ(s.safeArea.y, 40);
    EXPECT_FLOAT_EQ(s.safeArea.width, 3040);
    GUIScale kept = ComputeGUIScale(Screen(2400, 0, 96), false, 0, s);
    EXPECT_EQ(kept.scaleFactor, s.scaleFactor);
    EXPECT_EQ(kept.safeArea.x, s.safeArea.x);
}

// The same dialog at each display scale: its button is found where it is reported, and a tap
// one pixel outside it misses.
TEST(GUIScale, TapsHitExactlyAtEveryDisplayScale) {
    for (float percent : {100.0f, 125.0f, 150.0f, 200.0f}) {
        SCOPED_TRACE(percent);
        Vec2i size(int(1280 * percent / 100), int(720 * percent / 100));
        PanelStage stage(size, false, 96 * percent / 100);
        bool answered = false;
        auto& dialog = DialogGUI::ShowMessageDialog(*GUIPanel::GUIObject(), "Saved.");
        dialog.yesButtonHandler = [&] { answered = true; };
        stage.Frame(2);
        Rect ok = stage.Control("OK");
        EXPECT_NEAR(ok.height, 63 * GUIPanel::scaleFactor, 8 * GUIPanel::scaleFactor);
        Vec2 justOutside(ok.XMax() + 1, ok.Center().y);
        stage.Down(justOutside);
        stage.Up(justOutside);
        EXPECT_FALSE(answered);
        stage.Tap({ok.XMax() - 1, ok.YMax() - 1});
        EXPECT_TRUE(answered);
    }
}

}  // namespace
}  // namespace zx::testing
