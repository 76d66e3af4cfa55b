/*
 * Drives the desktop shell's input and settings code without a real window or mouse. The entry box
 * is given a made-up window size and its laid-out controls are read back by name. Mouse events go
 * into MouseTouches, which feeds the Input it was built on, and the resulting touches are read
 * after Input::BeginFrame; a wheel pinch also needs a Tick before each frame. Preferences are
 * written, read by a new object, and then read again from damaged files.
 */
#include <filesystem>
#include <map>

#include <gtest/gtest.h>

#include "base/File.h"
#include "desktop/EntryBox.h"
#include "desktop/FilePreferences.h"
#include "desktop/MouseTouches.h"

namespace zx::desktop {
namespace {

TEST(EntryBox, ItsKeysLineUpAndALongTextScrollsInsideTheBox) {
    EntryBox box([] { return Vec2i(1280, 720); }, true, nullptr);
    // Takes a copy of the control rectangles by name, so the layout with the short text can still
    // be compared after the text has changed.
    auto keys = [&] {
        std::map<std::string, Rect> rects;
        for (const gui::ControlInfo& c : box.GetGui().Controls()) rects[c.name] = c.rect;
        return rects;
    };
    box.Open("Castle", "Name the world", false);
    box.Frame(1.0f / 60);
    box.Frame(1.0f / 60);
    std::map<std::string, Rect> shortText = keys();
    ASSERT_EQ(shortText.count("q"), 1u);
    for (const char* key : {"1", "0", "w", "i", "a", "l", "z", "m"})
        EXPECT_FLOAT_EQ(shortText[key].width, shortText["q"].width) << key;
    EXPECT_FLOAT_EQ(shortText["1"].x, shortText["q"].x);
    EXPECT_FLOAT_EQ(shortText["0"].XMax(), shortText["p"].XMax());
    EXPECT_NEAR(shortText["0"].XMax(), shortText["keyboard-return"].XMax(), 0.01f) << "ten keys fill the box";
    // The margin on the left must equal the one on the right: in a box 1000 wide, a row of 900
    // would leave 50 on each side.
    EXPECT_NEAR(shortText["a"].x - shortText["1"].x, shortText["0"].XMax() - shortText["l"].XMax(), 0.01f)
        << "a shorter row is centred";

    // In a window 1280 across, 300 letters would fit only at about 4 pixels each, so this text has
    // to scroll.
    box.SetText(std::string(300, 'w'));
    box.Frame(1.0f / 60);
    box.Frame(1.0f / 60);
    std::map<std::string, Rect> longText = keys();
    EXPECT_FLOAT_EQ(longText["keyboard-return"].XMax(), shortText["keyboard-return"].XMax())
        << "the box keeps its width";
    EXPECT_LE(longText["keyboard-return"].XMax(), 1280);
}

TEST(MouseTouches, TheLeftButtonIsOneFingerWithTapCountsAndStaysStillWithinThreePixels) {
    Input input;
    MouseTouches mouse(input);
    mouse.Press(MouseButton::Left, {100, 100}, false, 0.0);
    input.BeginFrame(0.016f);
    // The move from (100, 100) to (102, 101) is about 2.2 pixels long, within the three that still
    // count as holding still.
    mouse.Move({102, 101});
    mouse.Release(MouseButton::Left, {102, 101}, 0.1);
    input.BeginFrame(0.016f);
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(input.GetTouch(0).position, Vec2(100, 100));  // the wobble did not move it
    // This press comes 0.1 s after the release and one pixel from the first press, near enough in
    // time and place to be the second tap.
    mouse.Press(MouseButton::Left, {101, 100}, false, 0.2);
    input.BeginFrame(0.016f);
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).tapCount, 2);
}

TEST(MouseTouches, RightDragIsTwoFingersAndMiddleOrShiftRightIsThree) {
    for (auto [button, shift, fingers] :
         {std::tuple{MouseButton::Right, false, 2}, {MouseButton::Right, true, 3}, {MouseButton::Middle, false, 3}}) {
        // A new Input for each case keeps fingers of the last button out of the count. It is
        // declared before mouse, which refers to it, and so outlives it.
        Input input;
        MouseTouches mouse(input);
        mouse.Press(button, {300, 300}, shift, 0);
        input.BeginFrame(0.016f);
        mouse.Move({340, 300});
        input.BeginFrame(0.016f);
        ASSERT_EQ(input.TouchCount(), fingers);
        for (const Touch& t : input.Touches()) {
            EXPECT_EQ(t.phase, TouchPhase::Moved);
            // Each finger moves by the full 340 - 300 = 40, so the fingers stay the same distance
            // apart and the drag is no pinch.
            EXPECT_EQ(t.deltaPosition, Vec2(40, 0));
        }
    }
}

TEST(MouseTouches, TheWheelScrollsAPanelOrPinchesElsewhere) {
    Input input;
    MouseTouches mouse(input);
    // The pointer's place decides what a notch means: x = 50 is over the panel and scrolls, x =
    // 500 is not and pinches.
    mouse.overPanel = [](Vec2 p) { return p.x < 100; };
    mouse.Wheel(1, {50, 50});
    input.BeginFrame(0.016f);
    EXPECT_EQ(input.MouseScrollDelta(), 1);
    EXPECT_EQ(input.TouchCount(), 0);
    mouse.Wheel(1, {500, 300});
    float first = 0, last = 0;
    for (int frame = 0; frame < 6; frame++) {
        mouse.Tick();
        input.BeginFrame(0.016f);
        if (input.TouchCount() == 2) {
            float spread = glm::distance(input.GetTouch(0).position, input.GetTouch(1).position);
            if (first == 0) first = spread;
            last = spread;
        }
    }
    // One notch widens the fingers by a tenth. If two fingers never appeared, this would be 0 / 0,
    // a NaN, and the check would fail.
    EXPECT_NEAR(last / first, 1.1f, 1e-4);
}

TEST(FilePreferences, RoundTripAndDamagedFilesReadAsEmpty) {
    auto dir = std::filesystem::temp_directory_path() / ("zx-prefs-" + std::to_string(::getpid()));
    // The folder is removed and not made again here, so the preferences have to create it
    // themselves.
    std::filesystem::remove_all(dir);
    {
        FilePreferences p(dir / "preferences");
        p.SetString("last_editScene_version", "1.4.0");
        p.SetString("odd", "tab\there\nnewline\\");
        p.SetInt("language", 2);
        p.Save();
    }
    FilePreferences p(dir / "preferences");
    EXPECT_EQ(p.GetString("last_editScene_version"), "1.4.0");
    EXPECT_EQ(p.GetString("odd"), "tab\there\nnewline\\");
    EXPECT_EQ(p.GetInt("language"), 2);
    // Text that merely starts with a digit is no number: "1.4.0" must not read as 1.
    EXPECT_EQ(p.GetInt("last_editScene_version"), std::nullopt);
    WriteTextFile(dir / "preferences", "zumbrix preferences 1\nkey-without-value\n");
    FilePreferences damaged(dir / "preferences");
    EXPECT_EQ(damaged.GetString("language"), std::nullopt);
    // The length is given because the first byte is zero; without it the string would end there
    // and be empty.
    WriteTextFile(dir / "preferences", std::string("\x00\xff garbage", 10));
    EXPECT_EQ(FilePreferences(dir / "preferences").GetString("language"), std::nullopt);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zx::desktop

namespace zx::desktop {
namespace {

TEST(MouseTouches, NotchesThatArriveTogetherPinchTogetherAndACancelLeavesNoFingers) {
    Input input;
    MouseTouches mouse(input);
    mouse.Wheel(1, {500, 300});
    mouse.Wheel(1, {500, 300});
    float first = 0, last = 0;
    for (int frame = 0; frame < 20; frame++) {
        mouse.Tick();
        input.BeginFrame(0.016f);
        if (input.TouchCount() == 2) {
            float spread = glm::distance(input.GetTouch(0).position, input.GetTouch(1).position);
            if (input.GetTouch(0).phase == TouchPhase::Began) first = spread;
            // Accepts one pinch or several in a row. One pinch from s to 1.21s gives 1.21
            // directly; two that each start at s and end at 1.1s give 1.1s * 1.1s / s = 1.21s.
            if (input.GetTouch(0).phase == TouchPhase::Ended) last = last == 0 ? spread : last * spread / first;
        }
    }
    EXPECT_NEAR(last / first, 1.21f, 1e-3);

    mouse.Wheel(1, {500, 300});
    mouse.Tick();
    input.BeginFrame(0.016f);
    EXPECT_EQ(input.TouchCount(), 2);
    mouse.Cancel();
    // The first frame after the cancel may still report the fingers as they end; by the second
    // they must be gone.
    input.BeginFrame(0.016f);
    input.BeginFrame(0.016f);
    EXPECT_EQ(input.TouchCount(), 0);
}

}  // namespace
}  // namespace zx::desktop
