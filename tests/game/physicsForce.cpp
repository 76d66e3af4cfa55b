// Force: once per turn-on or every step, with or without mass.
#include <gtest/gtest.h>

#include "game/behaviors/ForceBehavior.h"
#include "game/behaviors/PhysicsBehavior.h"
#include "physicsPlay.h"

namespace zx::test {
namespace {

using Mode = ForceBehavior::ForceBehaviorMode;

class PhysicsForce : public ::testing::TestWithParam<float> {};

TEST_P(PhysicsForce, PushesEightVoxelsAsTheModeSays) {
    struct Case {
        Mode mode;
        bool ignoreMass;
        float speedAfter2s;
    } cases[] = {
        {Mode::IMPULSE, false, 2.5f},  // 10 against a mass of 4
        {Mode::IMPULSE, true, 10},
        {Mode::CONTINUOUS, false, 5},  // 2.5 a second, for 2 seconds
        {Mode::CONTINUOUS, true, 20},
    };
    for (const Case& c : cases) {
        Play play(GetParam());
        Thing block = play.Block({0, 0, 0}, {2, 2, 2});
        // Without gravity, the velocity read at the end comes from the force alone.
        block.Behave<PhysicsBehavior>().gravity = false;
        auto& force = block.Behave<ForceBehavior>();
        force.mode = c.mode;
        force.ignoreMass = c.ignoreMass;
        play.Run(2);
        Vec3 v = block.Body().Velocity();
        // The tolerance is three frames' worth of the average gain per second, plus 0.01. For 20
        // after 2 seconds at 30 fps that is 20 * 3 / 30 / 2 + 0.01 = 1.01. The rate is capped at
        // 60, so 240 fps is held to the same 0.51 as 60 fps.
        EXPECT_NEAR(v.y, c.speedAfter2s, c.speedAfter2s * 3 / std::min(60.0f, play.fps) / 2 + 0.01f)
            << int(c.mode) << " ignoring mass " << c.ignoreMass;
        EXPECT_NEAR(glm::length(Vec2(v.x, v.z)), 0, 1e-4f) << "straight up";
    }
}

TEST(PhysicsForce, AnImpulseFiresAtEachTurnOnAndStopsTheBodyFirstWhenAsked) {
    Play play;
    Thing ball = play.Ball({0, 0, 0});
    ball.Behave<PhysicsBehavior>().gravity = false;
    ball.Sense<SwitchSensor>();
    auto& force = ball.Behave<ForceBehavior>(EntityBehavior::Condition::ON);
    force.mode = Mode::IMPULSE;
    force.ignoreMass = true;
    force.strength = 3;
    force.target = Target(Target::EAST);
    play.Run(0.2f);
    EXPECT_EQ(ball.Body().Velocity(), Vec3(0)) << "off: nothing";
    for (int turn = 1; turn <= 2; turn++) {
        ball.Switch().Set(true);
        play.Run(0.2f);
        // An impulse fires on the change to on, so the switch must go off before the next
        // Set(true) can count as a new turn-on.
        ball.Switch().Set(false);
        play.Run(0.2f);
        // Turning off leaves the velocity alone and the mass is ignored, so the impulses add up: 3
        // after the first turn, 6 after the second.
        EXPECT_NEAR(ball.Body().Velocity().x, 3 * turn, 1e-3f);
    }
    // The ball is still moving at 6. A third impulse would bring it to 9, so ending at 3 shows
    // that the old velocity was cleared before the push, not after it.
    force.stopObjectFirst = true;
    ball.Switch().Set(true);
    play.Run(0.2f);
    EXPECT_NEAR(ball.Body().Velocity().x, 3, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, PhysicsForce, ::testing::ValuesIn(kFrameRates));

}  // namespace
}  // namespace zx::test
