// The logic sensors as small stories: each reads its inputs as they stood at the end of the
// previous frame, so every hop adds a frame, and the clocks fall on the first frame at or after
// a due time.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "game/behaviors/ScoreCounter.h"
#include "game/sensors/CheckScoreSensor.h"
#include "game/sensors/DelaySensor.h"
#include "game/sensors/InputThresholdSensor.h"
#include "game/sensors/PulseSensor.h"
#include "game/sensors/RandomPulseSensor.h"
#include "game/sensors/ToggleSensor.h"
#include "logicStory.h"

namespace zx::test {
namespace {

// Stands for a damaged time value: every ordering comparison with it is false, so code that only
// rejects periods of zero or less would let it through.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

/// An input that the story switches by hand.
StoryEntity& Switch(Story& story) {
    // Without a body, inputs can share one place far below the scene and never touch each other or
    // anything else.
    StoryEntity& e = story.Box({0, -50, 0}, Body::None);
    e.Sense<HandSensor>();
    return e;
}
// Switching off removes just the activator named, so pass the same one that switched it on; an
// input holding several stays on until the last is removed. The change shows only after the input
// commits it in the next frame.
void Set(StoryEntity& input, bool on, Activator a = kEmptyActivator) {
    if (on)
        input.Hand().AddActivator(a);
    else
        input.Hand().RemoveActivator(a);
}

TEST(LogicPulse, AlternatesWithItsTimesAndStaysOffWithoutAPeriod) {
    struct Case {
        bool startOn;
        float offTime, onTime;
        std::vector<std::pair<double, bool>> samples;  // game time, expected state
    } cases[] = {
        {true, 2, 1, {{0.5, true}, {1.5, false}, {2.9, false}, {3.5, true}, {4.5, false}}},
        {false, 2, 1, {{0.5, false}, {1.9, false}, {2.5, true}, {3.5, false}, {5.5, true}}},
        {true, 0, 0, {{0.5, false}, {3, false}}},
        {true, -1, 0.5f, {{0.2, false}, {1, false}}},
        {true, kNaN, 1, {{0.5, false}, {2, false}}},
    };
    // With 2 off and 1 on, starting on, the sensor is on until 1, off until 3 and on until 4,
    // hence true at 0.5 and 3.5. Starting off, it is on from 2 to 3 and from 5 to 6. Periods of
    // zero, below zero or NaN stay off even with startOn set.
    for (const Case& c : cases) {
        Story story;
        StoryEntity& e = story.Box({0, 0, 0}, Body::None);
        auto pulse = e.Sense<PulseSensor>();
        pulse->startOn = c.startOn, pulse->offTime = c.offTime, pulse->onTime = c.onTime;
        for (auto [time, on] : c.samples) {
            // Runs only the gap since the last sample, so the sample times of a case must rise.
            story.Run(time - story.Now());
            EXPECT_EQ(e.Play().IsOn(), on) << c.offTime << "/" << c.onTime << " at " << time;
        }
    }
}

TEST(LogicPulse, WithAnInputRunsWholeCyclesAndPausesOffWhenACycleEndsWithTheInputOff) {
    // The period of 0 goes through the same steps and must never come on, nor hang in the catch-up
    // at the end.
    for (float period : {2.0f, 0.0f}) {
        Story story;
        StoryEntity& input = Switch(story);
        StoryEntity& e = story.Box({0, 0, 0}, Body::None);
        auto pulse = e.Sense<PulseSensor>();
        // Equal halves of 1 s: the input comes on at 1, so the cycle is on until about 2 and off
        // until about 3. The checks fall at 1.5, at 2.5 and, after the cycle has run out, at 4.5.
        pulse->offTime = pulse->onTime = period / 2;
        pulse->input = EntityReference(&input);
        story.Run(1);
        EXPECT_FALSE(e.Play().IsOn()) << "waits for its input";
        Set(input, true);
        story.Run(0.5);
        EXPECT_EQ(e.Play().IsOn(), period > 0);
        Set(input, false);  // in mid-cycle: the cycle goes on
        story.Run(1);
        EXPECT_FALSE(e.Play().IsOn()) << "in the off half";
        story.Run(2);
        EXPECT_FALSE(e.Play().IsOn()) << "paused";
        Set(input, true);
        story.Run(0.5);
        EXPECT_EQ(e.Play().IsOn(), period > 0) << "a new cycle";
        // A long pause of the game clock catches up at once instead of looping.
        story.engine.RunFrame(1);
        story.Run(0.1);
    }
}

TEST(LogicToggle, OneTapAsBothInputsGoesOnOffOn) {
    Story story;
    StoryEntity& tap = Switch(story);
    StoryEntity& e = story.Box({0, 0, 0}, Body::None);
    auto toggle = e.Sense<ToggleSensor>();
    // With one entity as both inputs, they always change together, so each tap has to flip the
    // state instead of setting or clearing it.
    toggle->onInput = toggle->offInput = EntityReference(&tap);
    story.Frame();
    for (bool expected : {true, false, true}) {
        Set(tap, true);
        story.Frame();  // the tap commits
        story.Frame();  // the toggle reads it and commits
        EXPECT_EQ(e.Play().IsOn(), expected);
        Set(tap, false);
        // Long enough for the release to commit and be read, which shows that letting go does not
        // flip the toggle again.
        story.Run(0.3);
        EXPECT_EQ(e.Play().IsOn(), expected) << "holds after the tap";
    }
}

TEST(LogicToggle, TheOffInputAloneClearsAndTheOnInputAloneSetsWithItsActivators) {
    Story story;
    StoryEntity& on = Switch(story);
    StoryEntity& off = Switch(story);
    StoryEntity& visitor = story.Box({5, 0, 0}, Body::None);
    StoryEntity& e = story.Box({0, 0, 0}, Body::None);
    auto toggle = e.Sense<ToggleSensor>();
    toggle->startOn = true;
    toggle->onInput = EntityReference(&on);
    toggle->offInput = EntityReference(&off);
    story.Frame();
    // Neither input is on, so the start state simply holds.
    EXPECT_TRUE(e.Play().IsOn());
    Set(off, true);
    story.Run(0.1);
    EXPECT_FALSE(e.Play().IsOn());
    Set(on, true, Activator(visitor.Play()));  // both on: flips on with the on input's activators
    story.Run(0.1);
    EXPECT_TRUE(e.Play().IsOn());
    EXPECT_TRUE(e.Play().GetActivators().Contains(Activator(visitor.Play())));
    // Names the visitor, since that is the activator the input holds; removing the empty one would
    // leave the input on.
    Set(on, false, Activator(visitor.Play()));
    story.Run(0.1);
    EXPECT_FALSE(e.Play().IsOn()) << "the off input left alone clears it";
    Set(off, false);
    Set(on, true);
    story.Run(0.1);
    EXPECT_TRUE(e.Play().IsOn());
    // Only the empty activator is left: the visitor from the earlier turn-on must not linger once
    // the toggle has been cleared and set anew.
    EXPECT_EQ(e.Play().GetActivators().Size(), 1u);
}

TEST(LogicThreshold, CountsInputsThatAreOnAndTheirActivators) {
    struct Case {
        int threshold;
        std::vector<std::pair<bool, bool>> inputs;  // negative, on
        bool on;
    } cases[] = {
        {1, {}, false},
        {0, {}, true},
        {-1, {{true, true}, {true, true}, {false, true}}, true},  // total -1
        {0, {{true, true}, {true, true}, {false, true}}, false},
        {2, {{false, true}, {false, false}, {false, true}}, true},
    };
    // Each input that is on adds 1, or -1 if negative, and the sensor is on when the total reaches
    // the threshold. Two negative and one positive give -1, which meets -1 but not 0; with no
    // inputs the total is 0, which meets 0 but not 1.
    for (const Case& c : cases) {
        Story story;
        StoryEntity& e = story.Box({0, 0, 0}, Body::None);
        auto threshold = e.Sense<InputThresholdSensor>();
        threshold->threshold = c.threshold;
        for (auto [negative, on] : c.inputs) {
            StoryEntity& input = Switch(story);
            InputThresholdSensor::Input in(&input);
            in.negative = negative;
            threshold->inputs.push_back(in);
            story.Frame();
            Set(input, on);
        }
        story.Run(0.1);
        EXPECT_EQ(e.Play().IsOn(), c.on) << c.threshold << " with " << c.inputs.size() << " inputs";
    }

    // An activator reported by a positive and a negative input counts zero; the same entity
    // twice among the inputs counts twice.
    Story story;
    StoryEntity& plus = Switch(story);
    StoryEntity& minus = Switch(story);
    StoryEntity& a = story.Box({5, 0, 0}, Body::None);
    StoryEntity& b = story.Box({6, 0, 0}, Body::None);
    StoryEntity& e = story.Box({0, 0, 0}, Body::None);
    auto threshold = e.Sense<InputThresholdSensor>();
    threshold->threshold = 2;
    // The same input listed twice adds 2 to the total, and 2 for each activator it reports.
    threshold->inputs = {InputThresholdSensor::Input(&plus), InputThresholdSensor::Input(&plus),
                         InputThresholdSensor::Input(&minus)};
    threshold->inputs[2].negative = true;
    story.Frame();
    Set(plus, true, Activator(a.Play()));
    Set(plus, true, Activator(b.Play()));
    Set(minus, true, Activator(a.Play()));
    story.Run(0.1);
    EXPECT_FALSE(e.Play().IsOn()) << "2 - 1 is below 2";
    // Changed while the story runs: the sensor must use the new value without being made again.
    // The total is still 2 - 1 = 1, which now reaches it.
    threshold->threshold = 1;
    story.Run(0.1);
    ASSERT_TRUE(e.Play().IsOn());
    auto& component = *e.Object().GetComponent<InputThresholdComponent>();
    EXPECT_EQ(component.GetInputActivatorCount(Activator(a.Play())), 1);  // +2 - 1
    EXPECT_EQ(component.GetInputActivatorCount(Activator(b.Play())), 2);
    Set(minus, false, Activator(a.Play()));
    Set(minus, true, Activator(b.Play()));
    // The repeated add must not count again: b stands at 2 - 1 = 1 and stays, whereas 2 - 2 would
    // drop it.
    Set(minus, true, Activator(b.Play()));
    story.Run(0.1);
    EXPECT_TRUE(e.Play().GetActivators().Contains(Activator(a.Play())));
    EXPECT_TRUE(e.Play().GetActivators().Contains(Activator(b.Play())));  // 2 - 1
    // The story gave neither input the empty activator, yet the sensor reports it beside a and b
    // while it is on.
    EXPECT_TRUE(e.Play().GetActivators().Contains(kEmptyActivator));
}

TEST(LogicDelay, FollowsItsInputAfterItsTimes) {
    // Both times 0: only the lag of one hop.
    {
        Story story;
        StoryEntity& input = Switch(story);
        StoryEntity& e = story.Box({0, 0, 0}, Body::None);
        e.Sense<DelaySensor>()->input = EntityReference(&input);
        story.Frame();
        Set(input, true);
        story.Frame();
        // The input has only just committed its change in this frame; the delay sees it in the
        // next, even with both times at 0.
        EXPECT_FALSE(e.Play().IsOn());
        story.Frame();
        EXPECT_TRUE(e.Play().IsOn());
    }
    // Start on with an off time of 3 and an input that stays off.
    {
        Story story;
        StoryEntity& input = Switch(story);
        StoryEntity& e = story.Box({0, 0, 0}, Body::None);
        auto delay = e.Sense<DelaySensor>();
        delay->input = EntityReference(&input);
        delay->startOn = true;
        delay->offTime = 3;
        // The off time counts from the start of play, as the input is off from the beginning:
        // still on at 2.9 and off by 3.1.
        story.Run(2.9);
        EXPECT_TRUE(e.Play().IsOn());
        story.Run(0.2);
        EXPECT_FALSE(e.Play().IsOn());
    }
    // An activator that leaves before its on time never arrives; one that stays arrives late
    // and leaves late.
    Story story;
    StoryEntity& input = Switch(story);
    StoryEntity& quick = story.Box({5, 0, 0}, Body::None);
    StoryEntity& slow = story.Box({6, 0, 0}, Body::None);
    StoryEntity& e = story.Box({0, 0, 0}, Body::None);
    auto delay = e.Sense<DelaySensor>();
    delay->input = EntityReference(&input);
    delay->onTime = 1, delay->offTime = 0.5f;
    story.Frame();
    Set(input, true, Activator(quick.Play()));
    Set(input, true, Activator(slow.Play()));
    story.Run(0.5);
    // The quick one leaves at 0.5, half-way through its on time of 1, so its arrival is cancelled
    // and not merely put off. At 0.9 nothing has arrived yet; by 1.1 the slow one has.
    Set(input, false, Activator(quick.Play()));
    story.Run(0.4);
    EXPECT_FALSE(e.Play().IsOn());
    story.Run(0.2);
    // The empty activator follows the input's own state with the same delay.
    EXPECT_EQ(e.Play().GetActivators().ToVector(), (std::vector<Activator>{Activator(slow.Play()), kEmptyActivator}));
    Set(input, false, Activator(slow.Play()));
    // The off time of 0.5 has 0.1 left here, so the sensor is still on; the next 0.2 takes it past
    // the end.
    story.Run(0.4);
    EXPECT_TRUE(e.Play().IsOn());
    story.Run(0.2);
    EXPECT_FALSE(e.Play().IsOn());
}

TEST(LogicRandomPulse, FlipsEverySecondWithFixedRangesAndNeverFasterThanThirtyTimesASecond) {
    Story story;
    StoryEntity& e = story.Box({0, 0, 0}, Body::None);
    auto pulse = e.Sense<RandomPulseSensor>();
    // A range with equal ends leaves nothing to chance, so the flips can be timed exactly.
    pulse->offTimeRange = pulse->onTimeRange = {1, 1};
    std::vector<double> flips;
    bool was = false;
    for (int i = 0; i < 4 * 60; i++) {
        story.Frame();
        // The first frame is skipped because was starts as false without having been read from the
        // sensor; a sensor that begins on would otherwise count as a flip.
        if (i > 0 && e.Play().IsOn() != was) flips.push_back(story.Now());
        was = e.Play().IsOn();
    }
    ASSERT_GE(flips.size(), 3u);
    EXPECT_LE(flips[0], 1.0 + 2.0 / 60);
    // Each gap may be off by a frame and a half, since a flip can only fall on a frame.
    for (size_t i = 1; i < flips.size(); i++) EXPECT_NEAR(flips[i] - flips[i - 1], 1.0, 1.5 / 60);

    Story fast(240);
    StoryEntity& f = fast.Box({0, 0, 0}, Body::None);
    auto quick = f.Sense<RandomPulseSensor>();
    // Times of 1 to 10 ms are all shorter than a thirtieth of a second, so the rate limit alone
    // decides. The 240 frames make one second, hence about 30 flips; without the limit there would
    // be far more.
    quick->offTimeRange = quick->onTimeRange = {0.001f, 0.01f};
    int count = 0;
    was = false;
    for (int i = 0; i < 240; i++) {
        fast.Frame();
        if (i > 0 && f.Play().IsOn() != was) ++count;
        was = f.Play().IsOn();
    }
    EXPECT_GE(count, 28);
    EXPECT_LE(count, 31);
}

TEST(LogicCheckScore, ComparesThePlayersScoreBothEndsIncluded) {
    struct Case {
        CheckScoreSensor::AboveOrBelow compare;
        int score;
        bool on;
    } cases[] = {
        {CheckScoreSensor::AboveOrBelow::ABOVE, 100, true},
        {CheckScoreSensor::AboveOrBelow::ABOVE, 99, false},
        {CheckScoreSensor::AboveOrBelow::BELOW, 100, true},
        {CheckScoreSensor::AboveOrBelow::BELOW, 101, false},
    };
    for (const Case& c : cases) {
        Story story;
        story.Box({0, -20, 0}, Body::None).Object().AddComponent<ScoreCounter>().score = c.score;
        StoryEntity& e = story.Box({0, 0, 0}, Body::None);
        // The threshold keeps its default; the cases place it at 100, with a score equal to it
        // passing in both directions.
        e.Sense<CheckScoreSensor>()->compare = c.compare;
        story.Run(0.1);
        EXPECT_EQ(e.Play().IsOn(), c.on) << c.score;
    }
    Story story;  // no player
    StoryEntity& e = story.Box({0, 0, 0}, Body::None);
    // A missing player is not a score of 0: that would lie above -5 and could switch the sensor
    // on.
    e.Sense<CheckScoreSensor>()->threshold = -5;
    story.Run(0.1);
    EXPECT_FALSE(e.Play().IsOn());
}

}  // namespace
}  // namespace zx::test
