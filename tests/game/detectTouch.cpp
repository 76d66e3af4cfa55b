// Touch: which contacts count, for how long, and what a dying activator does.
#include <gtest/gtest.h>

#include "game/behaviors/PhysicsBehavior.h"
#include "game/behaviors/SolidBehavior.h"
#include "game/sensors/TouchComponent.h"
#include "game/sensors/TouchSensor.h"
#include "physicsPlay.h"

namespace zx::test {
namespace {

// Runs each test once per value in kFrameRates, with the parameter handed to Play as its frame
// rate. An expectation here must therefore hold at every rate, which is why times are compared
// with a tolerance counted in frames.
class DetectTouch : public ::testing::TestWithParam<float> {};

/// When a sensor's committed state went on and off, frame by frame.
struct Spans {
    // An end of -1 marks a span that is still open; Watch tells open from closed by the sign
    // alone.
    std::vector<std::pair<double, double>> on;  // start and end times
    int newActivators = 0;
    // Call it once a frame: it turns changes of state into spans, and newActivators adds up
    // whatever the sensor reports as new at each call.
    void Watch(Play& play, const TouchComponent& sensor) {
        bool isOn = sensor.IsOn();
        if (isOn && (on.empty() || on.back().second >= 0)) on.push_back({play.Now(), -1});
        if (!isOn && !on.empty() && on.back().second < 0) on.back().second = play.Now();
        newActivators += int(sensor.GetNewActivators().Size());
    }
};

TEST_P(DetectTouch, NonSolidBallGlidingThroughAFourVoxelTriggerKeepsItOnOnce) {
    Play play(GetParam());
    Thing trigger = play.Block({0, 0, 0}, {4, 1, 1});
    // The mask has one bit per tag: 1 << 2 admits the ball's tag 2, while the stranger's tag 3
    // would need 1 << 3.
    trigger.Sense<TouchSensor>().filter = std::make_shared<ActivatedSensor::MultipleTagFilter>(1 << 2);
    Thing ball = play.Ball({-2, 0.5f, 0.5f}, 2);
    ball.Behave<PhysicsBehavior>().gravity = false;
    Thing stranger = play.Ball({-2, 0.5f, 0.5f}, 3);  // the filter turns this one away
    stranger.Behave<PhysicsBehavior>().gravity = false;
    play.Frame();
    ball.Body().SetVelocity({2, 0, 0});
    double start = play.engine.time.fixedTime;  // it moves from the next step on
    stranger.Body().SetVelocity({2, 0, 0});
    ASSERT_TRUE(trigger.Get<TouchComponent>());

    Spans spans;
    play.Run(5, [&] { spans.Watch(play, *trigger.Get<TouchComponent>()); });

    ASSERT_EQ(spans.on.size(), 1u) << "on without a break";
    EXPECT_EQ(spans.newActivators, 1) << "and one activator, once";
    // It overlaps from x = -0.49 to x = 4.49, moving 2 a second from x = -2.
    // Three frames, but never less than the physics step that saw the change.
    double frame = std::max(1 / play.fps, 0.5f / 60);
    // The ball covers 1.51 units to the first overlap and 6.49 to the last, which at 2 a second
    // gives 0.755 s and 3.245 s. At 240 frames a second the tolerance is 3/120 s, because half a
    // sixtieth is longer than the frame.
    EXPECT_NEAR(spans.on[0].first, start + 0.755, 3 * frame);
    EXPECT_NEAR(spans.on[0].second, start + 3.245, 3 * frame);
}

TEST_P(DetectTouch, MinimumVelocityAndDirectionAreTestedWhenTheContactBegins) {
    struct Case {
        float fall;
        int8_t direction;
        bool fires;
    } cases[] = {
        {2, Target::DOWN, true},
        {0.5f, Target::DOWN, false},
        {2, Target::UP, false},
        {2, Target::NO_DIRECTION, true},
    };
    for (const Case& c : cases) {
        Play play(GetParam());
        Thing floor = play.Block({-2, -1, -2}, {4, 1, 4});
        floor.Behave<SolidBehavior>();
        auto& touch = floor.Sense<TouchSensor>();
        // With gravity near 9.81, a fall of 2 lands at about 6.3 and a fall of 0.5 at about 3.1,
        // so 5 separates the cases.
        touch.minVelocity = 5;
        touch.direction = Target(c.direction);
        Thing ball = play.Ball({0, 0.5f + c.fall, 0});
        ball.Behave<PhysicsBehavior>();
        ball.Behave<SolidBehavior>();
        bool fired = false;
        // Latches any frame in which the sensor was on, so a brief firing during the bounce or
        // landing is not missed.
        play.Run(2, [&] { fired |= floor.Get<TouchComponent>()->IsOn(); });
        EXPECT_EQ(fired, c.fires) << "fall " << c.fall << " direction " << int(c.direction);
        EXPECT_NEAR(ball.Position().y, 0.5f, 0.05f) << "it came to rest on the floor";
        // The ball now lies still, far below the minimum velocity, yet an accepted contact stays
        // on: speed matters only at the beginning.
        EXPECT_EQ(floor.Get<TouchComponent>()->IsOn(), c.fires) << "a rejected contact stays rejected";
    }
}

TEST_P(DetectTouch, AnEntityTouchingWithTwoCollidersIsOneActivatorUntilBothEnd) {
    Play play(GetParam());
    Thing pad = play.Block({0, 0, 0}, {2, 1, 1});
    pad.Sense<TouchSensor>();
    Thing ball = play.Ball({1, 0.5f, 0.5f});  // across the seam of the two voxels
    play.Run(0.2f);
    auto& sensor = *pad.Get<TouchComponent>();
    EXPECT_EQ(sensor.GetActivators().Size(), 1u);
    // Activators are counted per entity but touches per collider, so one ball over two voxels
    // gives 1 and 2.
    EXPECT_EQ(sensor.TouchingCount(), 2u);
    // With a radius of 0.5 the ball now spans x from 1.2 to 2.2, clear of the first voxel, which
    // ends at 1.
    ball.object->SetPosition({1.7f, 0.5f, 0.5f});  // leaves the first voxel only
    play.Run(0.2f);
    EXPECT_TRUE(sensor.IsOn());
    ball.object->SetPosition({5, 0.5f, 0.5f});
    play.Run(0.2f);
    EXPECT_FALSE(sensor.IsOn());
}

TEST_P(DetectTouch, ADyingActivatorIsLetGoInTheFrameItDies) {
    Play play(GetParam());
    Thing pad = play.Block({0, 0, 0}, {2, 1, 1});
    pad.Sense<TouchSensor>();
    Thing ball = play.Ball({1, 0.5f, 0.5f});
    play.Run(0.2f);
    auto& sensor = *pad.Get<TouchComponent>();
    ASSERT_TRUE(sensor.IsOn());
    // Taken while the ball is alive, so the lookup after its death does not need the component.
    Activator dead(ball.component);
    ball.component->Die();
    play.Frame();
    EXPECT_FALSE(sensor.IsOn());
    EXPECT_TRUE(sensor.GetRemovedActivators().Contains(dead)) << "it keeps its identity";
    // Running on shows that no leftover contact switches the sensor back on or stays in the count.
    play.Run(0.2f);
    EXPECT_FALSE(sensor.IsOn());
    EXPECT_EQ(sensor.TouchingCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, DetectTouch, ::testing::ValuesIn(kFrameRates));

}  // namespace
}  // namespace zx::test
