/*
 * Feeds raw key, mouse and touch events to an Input and reads the state it shows frame by frame.
 * Fed events wait until BeginFrame takes them in, and it may hold some back for a later frame, so
 * a test feeds first, begins a frame and then reads. TapCounter is tested by itself, with
 * positions and times passed in by hand.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include "engine/input/TapCounter.h"

namespace zx {
namespace {

TEST(Input, APressAndAReleaseNeverFallInTheSameFrame) {
    Input input;
    input.FeedKey("Space", true);
    // Both events come before the first frame. The release is held back for the second, or a quick
    // tap would never be seen as a press.
    input.FeedKey("Space", false);
    input.BeginFrame(1 / 60.f);
    EXPECT_TRUE(input.GetButtonDown("Jump"));
    EXPECT_FALSE(input.GetButtonUp("Jump"));
    input.BeginFrame(1 / 60.f);
    EXPECT_TRUE(input.GetButtonUp("Jump"));
    EXPECT_FALSE(input.GetButton("Jump"));

    Touch t;
    t.phase = TouchPhase::Began;
    input.FeedTouch(t);
    t.phase = TouchPhase::Ended;
    input.FeedTouch(t);
    input.BeginFrame(1 / 60.f);
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    input.BeginFrame(1 / 60.f);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    // An ended touch is shown for one frame and is gone at the next.
    input.BeginFrame(1 / 60.f);
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST(Input, KeyboardAxesEaseAndMouseAxesCountATenthAPixel) {
    Input input;
    input.FeedKey("W", true);
    input.BeginFrame(0.1f);
    EXPECT_FLOAT_EQ(input.GetAxisRaw("Vertical"), 1);
    // The raw axis jumps to 1 while the eased one gains 3 a second: 0.1 s gives 0.3. Five more
    // frames would make 1.8, which is held at 1.
    EXPECT_NEAR(input.GetAxis("Vertical"), 0.3f, 1e-5);
    for (int i = 0; i < 5; i++) input.BeginFrame(0.1f);
    EXPECT_FLOAT_EQ(input.GetAxis("Vertical"), 1);
    // The second argument is the movement: 20 and -10 give 2 and 1, with the sign of y turned.
    input.FeedMouseMove({10, 10}, {20, -10});
    input.BeginFrame(0.1f);
    EXPECT_FLOAT_EQ(input.GetAxis("Mouse X"), 2);
    EXPECT_FLOAT_EQ(input.GetAxis("Mouse Y"), 1);
    EXPECT_THROW(input.GetAxis("Sideways"), std::invalid_argument);
}

TEST(Input, PausedFramesTakeNoInput) {
    Input input;
    input.FeedKey("P", true);
    // The press arrives in a paused frame and is dropped, not kept: the next ordinary frame does
    // not show it either.
    input.BeginFrame(0.1f, true);
    EXPECT_FALSE(input.GetButton("Pause"));
    input.BeginFrame(0.1f);
    EXPECT_FALSE(input.GetButton("Pause"));
}

TEST(TapCounter, CountsTapsCloseInTimeAndPlace) {
    TapCounter taps;
    EXPECT_EQ(taps.Began({100, 100}, 0.0), 1);
    taps.Ended({100, 100}, 0.05, false);
    EXPECT_EQ(taps.Began({105, 103}, 0.3), 2);
    taps.Ended({105, 103}, 0.35, false);
    EXPECT_EQ(taps.Began({105, 103}, 0.75), 1);  // too late
    taps.Ended({105, 103}, 0.8, false);
    EXPECT_EQ(taps.Began({160, 103}, 0.9), 1);  // too far
    taps.Ended({160, 103}, 0.95, true);
    EXPECT_EQ(taps.Began({160, 103}, 1.0), 1);  // the last touch was a drag
    taps.SetDpi(0);                             // takes 160
    // At 160 dots per inch 4 mm is about 25 pixels, so the 40 pixels from 160 to 200 count as the
    // same place only at the higher density.
    taps.SetDpi(400);                           // 4 mm is 63 pixels here
    taps.Ended({160, 103}, 1.05, false);
    EXPECT_EQ(taps.Began({200, 103}, 1.1), 2);
}

}  // namespace
}  // namespace zx

namespace zx {
namespace {

TEST(Input, WhatIsReleasedDuringAPauseIsLetGoAndALostEndNeverJamsLaterTouches) {
    Input input;
    input.FeedKey("W", true);
    input.BeginFrame(0.016f);
    // The release comes in a paused frame. Unlike a press it must still take effect, or the key
    // would stay held after the pause.
    input.FeedKey("W", false);
    input.BeginFrame(0.016f, true);
    input.BeginFrame(0.016f);
    EXPECT_FALSE(input.GetKey("W"));

    Touch t;
    t.position = {10, 10};
    input.FeedTouch(t);
    input.BeginFrame(0.016f);
    t.position = {50, 50};
    // A new touch begins while the old one is still open. The old one is shown as Canceled first,
    // and the new one begins a frame later at its own position.
    input.FeedTouch(t);  // the first touch's end was lost
    input.BeginFrame(0.016f);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Canceled);
    input.BeginFrame(0.016f);
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(input.GetTouch(0).position, Vec2(50, 50));
}

TEST(Input, AReleaseAndANewPressOfOneKeyFallInSuccessiveFrames) {
    Input input;
    input.FeedKey("Space", true);
    input.BeginFrame(0.016f);
    input.FeedKey("Space", false);
    // Release and press wait together, but each gets its own frame, so neither hides the other.
    input.FeedKey("Space", true);
    input.BeginFrame(0.016f);
    EXPECT_TRUE(input.GetButtonUp("Jump"));
    EXPECT_FALSE(input.GetButtonDown("Jump"));
    input.BeginFrame(0.016f);
    EXPECT_TRUE(input.GetButtonDown("Jump"));
}

}  // namespace
}  // namespace zx
