// Whole stories played in a real play scene, from a world file, at 30, 60 and 240 frames a
// second: the outcomes must agree at every rate, within a few frames.
#include <algorithm>
#include <chrono>
#include <cmath>

#include <gtest/gtest.h>

#include "PlayRun.h"
#include "WorldBuilder.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "game/activation/EntityComponent.h"
#include "game/behaviors/CharacterBehavior.h"
#include "game/behaviors/ForceBehavior.h"
#include "game/behaviors/HurtHealBehavior.h"
#include "game/behaviors/MoveBehavior.h"
#include "game/behaviors/PhysicsBehavior.h"
#include "game/behaviors/ScoreBehavior.h"
#include "game/behaviors/SolidBehavior.h"
#include "game/behaviors/WaterBehavior.h"
#include "game/player/FootstepSounds.h"
#include "game/player/GameInput.h"
#include "game/sensors/CheckScoreSensor.h"
#include "game/sensors/MotionSensor.h"
#include "game/sensors/PulseSensor.h"
#include "game/sensors/TouchSensor.h"

namespace zx::testing {
namespace {

using namespace std::chrono_literals;
using Condition = EntityBehavior::Condition;

class PlayOutcomes : public ::testing::TestWithParam<float> {
protected:
    float Fps() const { return GetParam(); }
    /// Three frames of the slowest rate: how far apart the rates may land in time.
    static constexpr float kFrames = 3.0f / 30;
};

std::string RateName(const ::testing::TestParamInfo<float>& info) {
    return std::to_string(int(info.param)) + "fps";
}

/// The floor of FloorWithPlayer without its player.
WorldBuilder Floor() {
    WorldBuilder world;
    world.Type(VoxelArray::WorldType::OUTDOOR).Sky("sky5X1").Ambient(1);
    world.Box({-8, -1, -8}, {7, -1, 7}, Paint::Pack("Dirt")).Top(Paint::Pack("Grass"));
    return world;
}

TEST_P(PlayOutcomes, WalkingForwardThreeSecondsCrossesSeamsWithoutAHopAndAFootstepAUnit) {
    WorldBuilder world = FloorWithPlayer();
    PlayRun play(world, Fps());
    // The on-screen joystick pushed all the way forward, from a standstill. (The keyboard's axis
    // eases in over a third of a second and would cost half a unit.)
    play.GetEngine().input.touchSupported = true;
    play.For(1s);
    GameInput::virtJoystick = {0, 1};
    Vec3 start = *play.PlayerPosition();
    FootstepSounds* feet = play.GetScene().FindComponent<FootstepSounds>();
    ASSERT_TRUE(feet);
    int stepsBefore = feet->stepsPlayed;
    float highest = start.y, lowest = start.y;
    for (int i = 0; i < int(std::lround(3 * Fps())); i++) {
        play.Frames(1);
        highest = std::max(highest, play.PlayerPosition()->y);
        lowest = std::min(lowest, play.PlayerPosition()->y);
    }
    GameInput::virtJoystick = {0, 0};
    Vec3 end = *play.PlayerPosition();
    EXPECT_NEAR(end.z - start.z, 9.7f, 0.3f);
    EXPECT_NEAR(end.x, start.x, 0.01f) << "straight ahead";
    EXPECT_LT(highest - start.y, 0.01f) << "no hop at the seams";
    EXPECT_LT(start.y - lowest, 0.01f);
    EXPECT_NEAR(float(feet->stepsPlayed - stepsBefore), end.z - start.z, 1.01f) << "a footstep a unit";
}

TEST_P(PlayOutcomes, APulsedPlatformGoesOutAndComesHomeWithItsRider) {
    WorldBuilder world = Floor();
    world.Substance({-1, 0, -5}, {1, 0, -3}, Paint::Pack("Plaster"))
        .Sense<PulseSensor>([](PulseSensor& s) { s.onTime = 2, s.offTime = 2; })
        .Behave<SolidBehavior>()
        .Behave<MoveBehavior>([](MoveBehavior& m) { m.target = Target(Target::EAST), m.speed = 1; })
        .When(Condition::ON)
        .Behave<MoveBehavior>([](MoveBehavior& m) { m.target = Target(Target::WEST), m.speed = 1; })
        .When(Condition::OFF);
    world.Player({0.5f, 1, -3.5f});  // on the platform
    PlayRun play(world, Fps());
    auto platform = [&] { return play.Entities("Substance").at(0).position; };
    auto rider = [&] { return *play.PlayerPosition(); };
    Vec3 home = platform();
    play.For(1s);  // the rider has landed
    Vec3 platform1 = platform(), rider1 = rider();
    play.For(1s);
    EXPECT_NEAR(platform().x - home.x, 2, kFrames + 0.02f);
    EXPECT_NEAR(platform().y, home.y, 0.01f);
    EXPECT_NEAR(rider().x - rider1.x, platform().x - platform1.x, 0.05f) << "the rider moves the same, not double";
    play.For(2s);
    EXPECT_NEAR(platform().x, home.x, kFrames + 0.02f);
    EXPECT_NEAR(rider().x - rider1.x, platform().x - platform1.x, 0.05f);
    EXPECT_NEAR(rider().y - platform().y, rider1.y - platform1.y, 0.02f) << "it rides on top";
}

TEST_P(PlayOutcomes, HurtingASecondInATriggerStepsTheHealthToDeathOrToTheMinimum) {
    struct Case {
        std::pair<float, float> range;
        std::optional<float> health[4];  // at 0.5, 1.5, 2.5 and 3.5 s; none: dead
    } cases[] = {
        {{0, 200}, {70, 40, 10, std::nullopt}},
        {{25, 200}, {70, 40, 25, 25}},
    };
    for (const Case& c : cases) {
        WorldBuilder world = FloorWithPlayer();
        world.Substance({-1, 0, -5}, {1, 2, -3}, Paint::Pack("GLASS"))
            .Sense<TouchSensor>()
            .Behave<HurtHealBehavior>([&](HurtHealBehavior& h) { h.rate = 1, h.healthRange = c.range; })
            .OnActivators();
        PlayRun play(world, Fps());
        for (int i = 0; i < 4; i++) {
            play.For(i == 0 ? 0.5s : 1s);
            EXPECT_EQ(play.Health(), c.health[i]) << "at " << i + 0.5 << " s, minimum " << c.range.first;
        }
    }
}

TEST_P(PlayOutcomes, ThreeCoinsOpenADoorAtThirtyOnTheThirdNotTheSecond) {
    WorldBuilder world = FloorWithPlayer();
    // The door: the only entity with a Check Score sensor.
    world.Substance({-4, 0, 4}, {-4, 1, 4}, Paint::Pack("Plaster"))
        .Sense<CheckScoreSensor>([](CheckScoreSensor& s) { s.threshold = 30; })
        .Behave<SolidBehavior>()
        .When(Condition::OFF);
    // Three coins, each taken by a ball that falls through it, one after another.
    const float heights[] = {2, 8, 20};
    for (int i = 0; i < 3; i++) {
        world.Trigger({2 + 2 * i, 0, 0})
            .Behave<ScoreBehavior>()
            .When(Condition::ON)
            .Behave<HurtHealBehavior>([](HurtHealBehavior& h) { h.amount = -100; })
            .When(Condition::ON);
        world.Ball({2.5f + 2 * i, heights[i], 0.5f}).Behave<PhysicsBehavior>();
    }
    PlayRun play(world, Fps());
    auto doorOpen = [&] {
        for (EntityComponent* c : play.GetScene().FindComponents<EntityComponent>())
            if (c->GetSensorComponent() && dynamic_cast<CheckScoreComponent*>(c->GetSensorComponent()))
                return c->IsOn();
        ADD_FAILURE() << "no door";
        return false;
    };
    int frames = 0;
    while (play.Score() < 20 && frames++ < 4 * Fps()) play.Frames(1);
    ASSERT_EQ(play.Score(), 20);
    play.For(0.3s);
    EXPECT_EQ(play.Score(), 20);
    EXPECT_FALSE(doorOpen()) << "two coins are not enough";
    while (play.Score() < 30 && frames++ < 4 * Fps()) play.Frames(1);
    ASSERT_EQ(play.Score(), 30);
    play.For(kFrames * 1s);
    EXPECT_TRUE(doorOpen());
    play.For(1s);
    EXPECT_EQ(play.Score(), 30);
    EXPECT_EQ(play.Entities("Substance").size(), 1u) << "the coins are gone, the door stays";
}

TEST_P(PlayOutcomes, ABallGlidingThroughAFourVoxelTriggerKeepsItOnAndScoresOnceForItsTag) {
    WorldBuilder world = FloorWithPlayer();
    world.Substance({0, 0, 0}, {3, 0, 0}, Paint::Pack("GLASS"))
        .Sense<TouchSensor>(
            [](TouchSensor& s) { s.filter = std::make_shared<ActivatedSensor::MultipleTagFilter>(1 << 3); })
        .Behave<ScoreBehavior>()
        .OnActivators();
    auto glide = [](MoveBehavior& m) { m.target = Target(Target::EAST), m.speed = 2; };
    world.Ball({-2.5f, 0, 0.5f}).Tag(3).Behave<MoveBehavior>(glide);
    world.Ball({-4.5f, 0, 0.5f}).Tag(2).Behave<MoveBehavior>(glide);  // filtered out
    PlayRun play(world, Fps());
    auto triggerOn = [&] { return play.Entities("Substance").at(0).on; };
    int switches = 0;
    bool was = false;
    for (int i = 0; i < int(6 * Fps()); i++) {
        play.Frames(1);
        bool on = triggerOn();
        switches += on != was;
        was = on;
    }
    EXPECT_EQ(switches, 2) << "on once, off once, without a break";
    EXPECT_EQ(play.Score(), 10);
}

TEST_P(PlayOutcomes, InAPoolALightBallFloatsAQuarterAboveTheLevelAHeavyOneSinksAndThePlayerSwims) {
    WorldBuilder world = Floor();
    world.Room({-3, -4, -3}, {2, 3, 2}, Paint::Pack("Plaster"));
    world.Substance({-3, -4, -3}, {2, -1, 2}, Paint::Pack("GLASS")).Behave<WaterBehavior>();
    world.Ball({-1.5f, 1, -1.5f}).Behave<PhysicsBehavior>().Behave<SolidBehavior>();  // density 0.5
    world.Ball({1.5f, 1, 1.5f})
        .Behave<PhysicsBehavior>([](PhysicsBehavior& p) { p.density = 2; })
        .Behave<SolidBehavior>();
    world.Player({-1.5f, -4, 1.5f});  // on the bottom
    PlayRun play(world, Fps());
    play.GetEngine().input.touchSupported = true;
    play.For(1s);
    CharacterComponent* swimmer = play.GetScene().FindComponent<CharacterComponent>();
    ASSERT_TRUE(swimmer);
    EXPECT_TRUE(swimmer->underWater);
    float bottom = play.PlayerPosition()->y;
    GameInput::virtJump = true;  // held: a stroke up at each step under water
    play.For(3s);
    GameInput::virtJump = false;
    EXPECT_GT(play.PlayerPosition()->y, bottom + 1.5f) << "the player swims up";
    EXPECT_LT(play.PlayerPosition()->y, 3) << "and does not fly out";
    play.For(36s);
    double sum = 0;
    int n = 0;
    for (int i = 0; i < int(2 * Fps()); i++) {
        play.Frames(1);
        sum += play.Entities("Ball").at(0).position.y, n++;
    }
    std::vector<PlayRun::EntityState> balls = play.Entities("Ball");
    ASSERT_EQ(balls.size(), 2u);
    EXPECT_NEAR(sum / n, 0.25, 0.05) << "the light ball, about the level at 0";
    EXPECT_TRUE(std::isfinite(balls[0].position.y));
    EXPECT_LT(balls[1].position.y, -3) << "the heavy ball lies on the bottom";
}

TEST_P(PlayOutcomes, AForceOnEightVoxelsWithoutGravity) {
    using Mode = ForceBehavior::ForceBehaviorMode;
    struct Case {
        const char* story;
        Mode mode;
        bool ignoreMass;
        float speedAt2s;
    } cases[] = {
        {"impulse", Mode::IMPULSE, false, 2.5f},
        {"impulse ignoring mass", Mode::IMPULSE, true, 10},
        {"continuous", Mode::CONTINUOUS, false, 5},
    };
    for (const Case& c : cases) {
        WorldBuilder world = FloorWithPlayer();
        world.Substance({4, 2, 4}, {5, 3, 5}, Paint::Pack("Plaster"))
            .Sense<MotionSensor>()
            .Behave<PhysicsBehavior>([](PhysicsBehavior& p) { p.gravity = false; })
            .Behave<ForceBehavior>(
                [&](ForceBehavior& f) { f.mode = c.mode, f.ignoreMass = c.ignoreMass, f.target = Target(Target::UP); });
        PlayRun play(world, Fps());
        auto y = [&] { return play.Entities("Substance").at(0).position.y; };
        play.For(1.9s);
        float before = y();
        play.For(0.2s);
        EXPECT_NEAR((y() - before) / 0.2f, c.speedAt2s, 0.08f * c.speedAt2s) << c.story;
        EXPECT_TRUE(play.Entities("Substance").at(0).on) << c.story << ": the Motion sensor trips";
    }
}

TEST_P(PlayOutcomes, ATouchWithAMinimumSpeedDownFiresForABallThatFellTwoNotHalfAUnit) {
    struct Case {
        float fall;
        int score;
    } cases[] = {{2, 10}, {0.5f, 0}};
    for (const Case& c : cases) {
        WorldBuilder world = FloorWithPlayer();
        world.Trigger({2, 0, 2})
            .Sense<TouchSensor>([](TouchSensor& s) { s.minVelocity = 5, s.direction = Target(Target::DOWN); })
            .Behave<ScoreBehavior>()
            .OnActivators();
        world.Ball({2.5f, 1 + c.fall, 2.5f}).Behave<PhysicsBehavior>();  // its bottom meets the top at 1
        EXPECT_EQ(PlayRun(world, Fps()).For(2s).Score(), c.score) << "a fall of " << c.fall;
    }
}

TEST_P(PlayOutcomes, ACharacterWithMoveWalksOffALedgeUprightAndStopsAtAWall) {
    WorldBuilder world = FloorWithPlayer();
    world.Box({-4, 0, 2}, {-1, 0, 3}, Paint::Pack("Plaster"));  // the ledge, one high
    world.Box({3, 0, 0}, {3, 2, 5}, Paint::Pack("Plaster"));    // the wall
    world.Ball({-2.5f, 1, 2.5f})
        .Behave<CharacterBehavior>()
        .Behave<SolidBehavior>()
        .Behave<MoveBehavior>([](MoveBehavior& m) { m.target = Target(Target::EAST), m.speed = 1.5f; });
    PlayRun play(world, Fps());
    auto ball = [&]() -> SceneObject& {
        for (EntityComponent* c : play.GetScene().FindComponents<EntityComponent>())
            if (c->entity && c->entity->ObjectType().fullName == "Ball") return c->Object();
        throw std::runtime_error("no ball");
    };
    float lowestUp = 1;
    for (int i = 0; i < int(8 * Fps()); i++) {
        play.Frames(1);
        lowestUp = std::min(lowestUp, (ball().Rotation() * Vec3(0, 1, 0)).y);
    }
    Vec3 at = ball().Position();
    EXPECT_NEAR(at.x, 2.5f, 0.05f) << "against the wall, which begins at 3";
    EXPECT_NEAR(at.y, 0.5f, 0.05f) << "down on the floor";
    EXPECT_NEAR(at.z, 2.5f, 0.05f);
    EXPECT_GT(lowestUp, 0.999f) << "upright all the way";
}

INSTANTIATE_TEST_SUITE_P(Rates, PlayOutcomes, ::testing::Values(30.0f, 60.0f, 240.0f), RateName);

}  // namespace
}  // namespace zx::testing
