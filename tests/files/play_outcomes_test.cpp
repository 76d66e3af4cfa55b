// Whole stories played in a real play scene, from a world file, at 30, 60 and 240 frames a
// second: the outcomes must agree at every rate, within a few frames.
#include <algorithm>
#include <chrono>
#include <cmath>

#include <gtest/gtest.h>

#include "PlayRun.h"
#include "WorldBuilder.h"
#include "engine/gui/GuiSystem.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "fakePlatform.h"
#include "game/activation/EntityComponent.h"
#include "game/behaviors/CharacterBehavior.h"
#include "game/behaviors/CloneBehavior.h"
#include "game/behaviors/ForceBehavior.h"
#include "game/behaviors/HurtHealBehavior.h"
#include "game/behaviors/JoystickBehavior.h"
#include "game/behaviors/MoveBehavior.h"
#include "game/behaviors/PhysicsBehavior.h"
#include "game/behaviors/ScoreBehavior.h"
#include "game/behaviors/SolidBehavior.h"
#include "game/behaviors/WaterBehavior.h"
#include "game/play/PauseGUI.h"
#include "game/player/FootstepSounds.h"
#include "game/player/GameInput.h"
#include "game/sensors/CheckScoreSensor.h"
#include "game/sensors/InputThresholdSensor.h"
#include "game/sensors/MotionSensor.h"
#include "game/sensors/PulseSensor.h"
#include "game/sensors/TapSensor.h"
#include "game/sensors/ToggleSensor.h"
#include "game/sensors/TouchSensor.h"

namespace zx::testing {
namespace {

using namespace std::chrono_literals;
using Condition = EntityBehavior::Condition;

// Plays each story at the frame rate handed in as the test parameter and holds it to the same
// numbers at 30, 60 and 240 frames a second. A test first builds a world, then gives it with
// `Fps()` to a `PlayRun`, which advances play by seconds or by single frames. Stories are told in
// seconds and loops turn them into frame counts, so 3 s is 90, 180 or 720 frames. On-screen input
// lives in static `GameInput` members that outlast a `PlayRun`, so a test that pushes one puts it
// back to rest.
class PlayOutcomes : public ::testing::TestWithParam<float> {
protected:
    float Fps() const { return GetParam(); }
    /// Three frames of the slowest rate: how far apart the rates may land in time.
    static constexpr float kFrames = 3.0f / 30;
};

std::string RateName(const ::testing::TestParamInfo<float>& info) {
    // The cast to int matters: `std::to_string` on the float would give "30.000000", and
    // GoogleTest does not accept a dot in a parameter name.
    return std::to_string(int(info.param)) + "fps";
}

/// The floor of FloorWithPlayer without its player.
WorldBuilder Floor() {
    WorldBuilder world;
    world.Type(VoxelArray::WorldType::OUTDOOR).Sky("sky5X1").Ambient(1);
    // The cells lie at y -1, so the surface to stand on is at y 0. 16 by 16 cells reach from -8 to
    // 8 on x and z, since a cell numbered 7 ends at 8.
    world.Box({-8, -1, -8}, {7, -1, 7}, Paint::Pack("Dirt")).Top(Paint::Pack("Grass"));
    return world;
}

TEST_P(PlayOutcomes, WalkingForwardThreeSecondsCrossesSeamsWithoutAHopAndAFootstepAUnit) {
    WorldBuilder world = FloorWithPlayer();
    PlayRun play(world, Fps());
    // The on-screen joystick pushed all the way forward, from a standstill. (The keyboard's axis
    // eases in over a third of a second and would cost half a unit.)
    play.GetEngine().input.touchSupported = true;
    // A second of play before the start is measured, so that coming to rest on the floor is not
    // counted as a change of height.
    play.For(1s);
    GameInput::virtJoystick = {0, 1};
    Vec3 start = *play.PlayerPosition();
    FootstepSounds* feet = play.GetScene().FindComponent<FootstepSounds>();
    ASSERT_TRUE(feet);
    int stepsBefore = feet->stepsPlayed;
    float highest = start.y, lowest = start.y;
    // One frame at a time, because a hop may last only a frame or two and would be missed by
    // comparing the heights at the start and the end.
    for (int i = 0; i < int(std::lround(3 * Fps())); i++) {
        play.Frames(1);
        highest = std::max(highest, play.PlayerPosition()->y);
        lowest = std::min(lowest, play.PlayerPosition()->y);
    }
    GameInput::virtJoystick = {0, 0};
    Vec3 end = *play.PlayerPosition();
    // From z -3.5 this ends near z 6.2, still on the floor, which stops at z 8. A longer walk
    // would need a larger floor.
    EXPECT_NEAR(end.z - start.z, 9.7f, 0.3f);
    EXPECT_NEAR(end.x, start.x, 0.01f) << "straight ahead";
    EXPECT_LT(highest - start.y, 0.01f) << "no hop at the seams";
    EXPECT_LT(start.y - lowest, 0.01f);
    // Steps are whole and the distance is not, so the count may be off by up to one: for 9.7 units
    // both 9 and 10 steps pass.
    EXPECT_NEAR(float(feet->stepsPlayed - stepsBefore), end.z - start.z, 1.01f) << "a footstep a unit";
}

TEST_P(PlayOutcomes, ByTheKeysTheWalkCrossesSeamsLevelAndClimbsARampWithoutAHop) {
    using BT = VoxelEdge::BevelType;
    using BS = VoxelEdge::BevelSize;
    WorldBuilder world = Floor();
    // Three seconds on the level, over the chunk seams at z -4 and 0; then a ramp at 45 degrees,
    // one voxel column a unit, from the floor at z 3 up to 4 at z 7, over the seams at z 4 and
    // y 4, and a landing.
    for (int z = 3; z <= 6; z++)
        world.Box({-1, 0, z}, {1, z - 3, z}, Paint::Pack("Plaster"))
            .Bevel(VoxelEdge(BT::FLAT, BS::FULL), BevelEdges::Top);
    // The top is at y 4, where the last ramp column ends. The landing runs on past the floor's
    // edge at z 8, so the player still has ground underfoot when the loop stops there.
    world.Box({-1, 0, 7}, {1, 3, 12}, Paint::Pack("Plaster"));
    // The start is far back so that the sample at three seconds falls before the ramp: -7.5 + 9.2
    // is about z 1.7, and the ramp begins at z 3.
    world.Player({0.5f, 0, -7.5f});
    PlayRun play(world, Fps());
    play.For(1s);
    FootstepSounds* feet = play.GetScene().FindComponent<FootstepSounds>();
    ASSERT_TRUE(feet);
    const Vec3 start = *play.PlayerPosition();
    const int stepsBefore = feet->stepsPlayed;
    // Above the surface under the player: level before the ramp, on it one up for one along.
    float flatLow = INFINITY, flatHigh = -INFINITY, rampLow = INFINITY, rampHigh = -INFINITY;
    // Stays empty if the walk ends before three seconds are up; the assertion after the loop
    // reports that before the value is read.
    std::optional<Vec3> atThree;
    int stepsAtThree = 0;
    play.Key("W", true);
    // The walk normally ends at z 8. The limit of 20 seconds only keeps a player who is stuck, say
    // at the foot of the ramp, from holding the test forever.
    for (int i = 0; i < int(std::lround(20 * Fps())) && play.PlayerPosition()->z < 8; i++) {
        play.Frames(1);
        const Vec3 p = *play.PlayerPosition();
        // `i + 1` is the number of frames already played at this point: at 30 frames a second the
        // sample is taken at i = 89, after 90 frames.
        if (i + 1 == int(std::lround(3 * Fps()))) atThree = p, stepsAtThree = feet->stepsPlayed - stepsBefore;
        // Heights between z 2 and 3.5, and beyond 6.5, go into neither range. There the player
        // passes from level to slope or from slope to landing, and the change of height is no hop.
        if (p.z < 2) {
            flatLow = std::min(flatLow, p.y - start.y), flatHigh = std::max(flatHigh, p.y - start.y);
        } else if (p.z > 3.5f && p.z < 6.5f) {
            // On a slope of 45 degrees y rises as much as z, so y - z stays constant: going from z
            // 4 to z 5 adds 1 to both. The spread of that difference is therefore the size of a
            // hop.
            rampLow = std::min(rampLow, p.y - p.z), rampHigh = std::max(rampHigh, p.y - p.z);
        }
    }
    play.Key("W", false);
    ASSERT_TRUE(atThree);
    // The keys ease in over a third of a second: about half a unit short of the 9.7 of the
    // on-screen joystick.
    EXPECT_NEAR(atThree->z - start.z, 9.2f, 0.3f);
    EXPECT_NEAR(float(stepsAtThree), atThree->z - start.z, 1.01f) << "a footstep a unit";
    EXPECT_LT(flatHigh - flatLow, 0.01f) << "no hop at the seams on the level";
    EXPECT_LT(rampHigh - rampLow, 0.03f) << "no hop at the seams on the ramp";
    EXPECT_NEAR(play.PlayerPosition()->y, 4 + start.y, 0.05f) << "up on the landing";
}

TEST_P(PlayOutcomes, APulsedPlatformGoesOutAndComesHomeWithItsRider) {
    WorldBuilder world = Floor();
    // Two seconds on at one unit a second take it 2 east, and two seconds off bring it back. The
    // two moves need opposite conditions; if both ran together they would work against each other.
    world.Substance({-1, 0, -5}, {1, 0, -3}, Paint::Pack("Plaster"))
        .Sense<PulseSensor>([](PulseSensor& s) { s.onTime = 2, s.offTime = 2; })
        .Behave<SolidBehavior>()
        .Behave<MoveBehavior>([](MoveBehavior& m) { m.target = Target(Target::EAST), m.speed = 1; })
        .When(Condition::ON)
        .Behave<MoveBehavior>([](MoveBehavior& m) { m.target = Target(Target::WEST), m.speed = 1; })
        .When(Condition::OFF);
    world.Player({0.5f, 1, -3.5f});  // on the platform
    PlayRun play(world, Fps());
    // The state is asked for anew at each call, so these two lambdas give the positions of the
    // current frame.
    auto platform = [&] { return play.Entities("Substance").at(0).position; };
    auto rider = [&] { return *play.PlayerPosition(); };
    Vec3 home = platform();
    play.For(1s);  // the rider has landed
    // The rider's movement is measured from here and not from the start, as landing shifts it a
    // little. The platform is already about 1 east of home at this moment.
    Vec3 platform1 = platform(), rider1 = rider();
    play.For(1s);
    EXPECT_NEAR(platform().x - home.x, 2, kFrames + 0.02f);
    EXPECT_NEAR(platform().y, home.y, 0.01f);
    // Both should have gone 1 east in this second. A rider carried twice, once by contact and once
    // by the platform's own movement, would show 2.
    EXPECT_NEAR(rider().x - rider1.x, platform().x - platform1.x, 0.05f) << "the rider moves the same, not double";
    play.For(2s);
    EXPECT_NEAR(platform().x, home.x, kFrames + 0.02f);
    // Measured over the three seconds since landing: the platform went from 1 east back to home,
    // so both differences are about -1.
    EXPECT_NEAR(rider().x - rider1.x, platform().x - platform1.x, 0.05f);
    EXPECT_NEAR(rider().y - platform().y, rider1.y - platform1.y, 0.02f) << "it rides on top";
}

TEST_P(PlayOutcomes, FootstepsOnACarriedPlatformSoundOfTheFaceUnderfoot) {
    // Stone below and brick on top: the feet hear the brick, also once the platform has carried
    // them three units from where it was built.
    WorldBuilder world = Floor();
    world.Substance({-2, 0, -6}, {2, 1, 6}, Paint::Pack("StoneBlocks"))
        .Behave<SolidBehavior>()
        .Behave<MoveBehavior>([](MoveBehavior& m) { m.target = Target(Target::EAST), m.speed = 1; });
    // Only the upper of the two layers, y 1, is repainted. The face underfoot at y 2 is then brick
    // while the layer under it stays stone, so a lookup in the wrong layer gives another sound.
    world.Repaint({-2, 1, -6}, {2, 1, 6}, Paint::Pack("BrickRed"));
    world.Player({0.5f, 2, -4.5f});
    // Declared ahead of `play`, so it is destroyed after it and is there for the whole run.
    FakePlatform platform(std::filesystem::temp_directory_path());  // the player hears the pack's surfaces
    PlayRun play(world, Fps());
    play.GetEngine().input.touchSupported = true;
    // Three seconds at one unit a second: the platform is now 3 east of the cells it was built in,
    // and a lookup that ignored the movement would search the wrong place.
    play.For(3s);
    FootstepSounds* feet = play.GetScene().FindComponent<FootstepSounds>();
    ASSERT_TRUE(feet);
    const int stepsBefore = feet->stepsPlayed;
    GameInput::virtJoystick = {0, 1};
    play.For(1s);
    GameInput::virtJoystick = {0, 0};
    EXPECT_GE(feet->stepsPlayed - stepsBefore, 2);
    EXPECT_EQ(feet->lastKind, pack::MaterialSound::CONCRETE);
    // The joystick pushes north only, so the change in x comes from the platform: 0.5 + 4 after
    // four seconds.
    EXPECT_GT(play.PlayerPosition()->x, 3) << "carried east";
}

TEST_P(PlayOutcomes, ATappedButtonLiftsThePlatformAndItsRiderFiveThroughAThresholdAndAPulse) {
    struct Case {
        const char* story;
        int buttonZ;  // the button's cell straight ahead of the eye, which is at z 0.5
        bool solid;
        float rise;
    } cases[] = {
        {"a solid button 1.5 away", 2, true, 5},
        {"a solid button 3.5 away, out of reach", 4, true, 0},
        {"a button that is not solid", 2, false, 0},
    };
    // Each case gets a world and a run of its own, so a platform raised by one story does not
    // affect the next.
    for (const Case& c : cases) {
        WorldBuilder world = Floor();
        // Two buttons at eye height, either of which lets the pulse run one cycle, five seconds
        // up at a unit a second; the second button stands to the side and is never tapped.
        EntityReference buttons[2];
        for (int i = 0; i < 2; i++) {
            // The buttons are at x 0 and x 4, and the player at x 0.5 faces the first. Standing at
            // y 1 puts the eye at 2.6, inside the button's cell, which spans y 2 to 3.
            auto button = world.Substance({4 * i, 2, c.buttonZ}, {4 * i, 2, c.buttonZ}, Paint::Pack("GLASS"));
            button.Sense<TapSensor>();
            if (c.solid) button.Behave<SolidBehavior>();
            buttons[i] = button.Ref();
        }
        // Joins the two buttons into one signal, which the pulse below takes as its input. It must
        // exist before the platform, which needs its reference.
        auto any = world.HiddenSubstance({6, 0, 6}, {6, 0, 6}, Paint::Pack("GLASS"));
        any.Sense<InputThresholdSensor>([&](InputThresholdSensor& s) {
            for (const EntityReference& b : buttons) {
                InputThresholdSensor::Input input;
                input.entityRef = b;
                s.inputs.push_back(input);
            }
        });
        world.Substance({-1, 0, -1}, {1, 0, 1}, Paint::Pack("Plaster"))
            .Sense<PulseSensor>([&](PulseSensor& s) { s.onTime = 5, s.offTime = 1, s.input = any.Ref(); })
            .Behave<SolidBehavior>()
            .Behave<MoveBehavior>([](MoveBehavior& m) { m.target = Target(Target::UP), m.speed = 1; })
            .When(Condition::ON);
        world.Player({0.5f, 1, 0.5f});  // on the platform, facing the buttons
        PlayRun play(world, Fps());
        // Entry 3 is the platform because two buttons and the hidden substance are built before
        // it. Adding a substance ahead of it shifts this index.
        auto platform = [&] { return play.Entities("Substance").at(3).position.y; };
        const float home = platform();
        play.For(1s);
        const float rider = play.PlayerPosition()->y;
        // A pulse that ran without its input would have lifted the platform by about 1 in this
        // second.
        EXPECT_NEAR(platform(), home, 1e-4f) << c.story << ": still until tapped";
        play.Tap();
        // Long enough to expose a second cycle: the platform rises for 5 s, rests for 1 s, and a
        // pulse starting again would have added about one more unit by now.
        play.For(7s);
        EXPECT_NEAR(platform() - home, c.rise, 0.05f) << c.story;
        EXPECT_NEAR(play.PlayerPosition()->y - rider, c.rise, 0.05f) << c.story << ": the rider goes up with it";
    }
}

TEST_P(PlayOutcomes, EachTapOfAButtonTogglesOnceAndScoresOnceHoweverLongItIsHeld) {
    for (bool touch : {false, true}) {
        WorldBuilder world = FloorWithPlayer();  // the player at (0.5, 0, -3.5), eye at 1.6, facing north
        auto button = world.Substance({0, 1, -1}, {0, 1, -1}, Paint::Pack("GLASS"));
        button.Sense<TapSensor>()
            .Behave<SolidBehavior>()
            .Behave<ScoreBehavior>([](ScoreBehavior& s) { s.amount = 1; })
            .When(Condition::ON)
            .OnActivators();
        // The same button is both the on and the off input, so each press flips the state,
        // whichever it was. A press counted twice would flip it back and show as no change.
        world.HiddenSubstance({6, 0, 6}, {6, 0, 6}, Paint::Pack("GLASS")).Sense<ToggleSensor>([&](ToggleSensor& s) {
            s.onInput = s.offInput = button.Ref();
        });
        PlayRun play(world, Fps());
        play.GetEngine().input.touchSupported = touch;
        // Entry 0 is the button and entry 1 the hidden toggle, in the order they were built.
        auto toggled = [&] { return play.Entities("Substance").at(1).on; };
        play.For(0.5s);
        ASSERT_FALSE(toggled());
        struct Press {
            float hold;
            // The expected state after release. It alternates from off, so each press must count
            // exactly once for the whole row to hold.
            bool on;
        } presses[] = {{0.1f, true}, {1.5f, false}, {0.05f, true}};
        int score = 0;
        for (Press p : presses) {
            // The holds range from 0.05 s, one or two frames at the slowest rate, to 1.5 s, which
            // is 45 frames there. The half second afterwards lets the release take effect before
            // the next press.
            play.Tap(p.hold * 1s).For(0.5s);
            const char* by = touch ? "a finger" : "the mouse";
            EXPECT_EQ(toggled(), p.on) << "after a tap by " << by << " held " << p.hold << " s";
            EXPECT_EQ(play.Score(), ++score) << "after a tap by " << by << " held " << p.hold << " s";
        }
    }
}

TEST_P(PlayOutcomes, HurtingASecondInATriggerStepsTheHealthToDeathOrToTheMinimum) {
    struct Case {
        // The lowest and highest health the hurting may lead to. The second case meets the lower
        // bound: 40 - 30 would be 10, so health stops at 25 and stays there instead of reaching
        // death.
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
        gui::GuiSystem drawn(play.GetEngine(), nullptr);  // the pause bar, laid out without a screen
        const PauseGUI* bar = play.GetScene().FindComponent<PauseGUI>();
        ASSERT_TRUE(bar);
        for (int i = 0; i < 4; i++) {
            // The samples fall halfway between two hurts, which come at about 0, 1, 2 and 3 s. A
            // few frames' difference between the rates cannot move a sample across a hurt.
            play.For(i == 0 ? 0.5s : 1s);
            EXPECT_EQ(play.Health(), c.health[i]) << "at " << i + 0.5 << " s, minimum " << c.range.first;
            EXPECT_EQ(bar->ShowsDied(), !c.health[i]) << "the bar says \"you died :(\" once the player is gone";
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
    // Each coin removes itself with a hurt of 100 when taken. The rising start heights make the
    // balls arrive one by one, and the third has to take more than 0.3 s longer than the second
    // for the check at 20 points to hold.
    for (int i = 0; i < 3; i++) {
        world.Trigger({2 + 2 * i, 0, 0})
            .Behave<ScoreBehavior>()
            .When(Condition::ON)
            .Behave<HurtHealBehavior>([](HurtHealBehavior& h) { h.amount = -100; })
            .When(Condition::ON);
        world.Ball({2.5f + 2 * i, heights[i], 0.5f}).Behave<PhysicsBehavior>();
    }
    PlayRun play(world, Fps());
    // On means open, since the door is solid only while its sensor is off. It is found by its
    // sensor and not by an index, because the coins leave the scene during play.
    auto doorOpen = [&] {
        for (EntityComponent* c : play.GetScene().FindComponents<EntityComponent>())
            if (c->GetSensorComponent() && dynamic_cast<CheckScoreComponent*>(c->GetSensorComponent()))
                return c->IsOn();
        // `ADD_FAILURE` and not an assertion, as GoogleTest's fatal assertions return without a
        // value and this lambda must return a bool.
        ADD_FAILURE() << "no door";
        return false;
    };
    // Shared by both waiting loops and not reset, so the two waits together may take about four
    // seconds of play.
    int frames = 0;
    while (play.Score() < 20 && frames++ < 4 * Fps()) play.Frames(1);
    ASSERT_EQ(play.Score(), 20);
    play.For(0.3s);
    EXPECT_EQ(play.Score(), 20);
    EXPECT_FALSE(doorOpen()) << "two coins are not enough";
    while (play.Score() < 30 && frames++ < 4 * Fps()) play.Frames(1);
    ASSERT_EQ(play.Score(), 30);
    // The sensor gets three frames of the slowest rate, 0.1 s, to notice the score.
    play.For(kFrames * 1s);
    EXPECT_TRUE(doorOpen());
    play.For(1s);
    // A further second shows that the taken coins add nothing more.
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
    // With a radius of 0.5 and a speed of 2, the ball touches the trigger after 1 s and leaves its
    // far side at x 4 after 3.5 s. It crosses the voxel boundaries at x 1, 2 and 3 on the way,
    // where contact could break.
    world.Ball({-2.5f, 0, 0.5f}).Tag(3).Behave<MoveBehavior>(glide);
    // Follows one second behind its twin, so the two overlap in the trigger. If it were let in,
    // the trigger would stay on longer but still switch only twice; it is the score, 20 instead of
    // 10, that would tell.
    world.Ball({-4.5f, 0, 0.5f}).Tag(2).Behave<MoveBehavior>(glide);  // filtered out
    PlayRun play(world, Fps());
    auto triggerOn = [&] { return play.Entities("Substance").at(0).on; };
    int switches = 0;
    bool was = false;
    for (int i = 0; i < int(6 * Fps()); i++) {
        play.Frames(1);
        bool on = triggerOn();
        // Counts changes in either direction. A gap of one frame at a voxel boundary would add
        // two.
        switches += on != was;
        was = on;
    }
    EXPECT_EQ(switches, 2) << "on once, off once, without a break";
    EXPECT_EQ(play.Score(), 10);
}

TEST_P(PlayOutcomes, InAPoolALightBallFloatsAQuarterAboveTheLevelAHeavyOneSinksAndThePlayerSwims) {
    WorldBuilder world = Floor();
    world.Room({-3, -4, -3}, {2, 3, 2}, Paint::Pack("Plaster"));
    // The water fills cells -4 to -1, so its level is at y 0 and the bottom at y -4.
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
    // A long wait for the light ball's bobbing to die down before its height is measured.
    play.For(36s);
    double sum = 0;
    int n = 0;
    for (int i = 0; i < int(2 * Fps()); i++) {
        play.Frames(1);
        // Averaged over two seconds, so that what is left of the bobbing cancels out. Dividing by
        // the number of samples, 60 to 480, makes the result comparable between rates.
        sum += play.Entities("Ball").at(0).position.y, n++;
    }
    std::vector<PlayRun::EntityState> balls = play.Entities("Ball");
    ASSERT_EQ(balls.size(), 2u);
    EXPECT_NEAR(sum / n, 0.25, 0.05) << "the light ball, about the level at 0";
    EXPECT_TRUE(std::isfinite(balls[0].position.y));
    // Lying on the bottom at -4, a ball of radius 0.5 has its centre at about -3.5.
    EXPECT_LT(balls[1].position.y, -3) << "the heavy ball lies on the bottom";
}

TEST_P(PlayOutcomes, AForceOnEightVoxelsWithoutGravity) {
    using Mode = ForceBehavior::ForceBehaviorMode;
    struct Case {
        const char* story;
        Mode mode;
        bool ignoreMass;
        // The three speeds agree with a strength of 10 on a mass of 4: 10 / 4 gives 2.5, ignoring
        // the mass gives 10, and a steady 2.5 a second gives 5 after two seconds.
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
        // The mean speed from 1.9 s to 2.1 s. Under a steady force it equals the speed in the
        // middle, at 2 s, so one formula serves both the impulse and the continuous force.
        EXPECT_NEAR((y() - before) / 0.2f, c.speedAt2s, 0.08f * c.speedAt2s) << c.story;
        EXPECT_TRUE(play.Entities("Substance").at(0).on) << c.story << ": the Motion sensor trips";
    }
}

TEST_P(PlayOutcomes, ATouchWithAMinimumSpeedDownFiresForABallThatFellTwoNotHalfAUnit) {
    struct Case {
        float fall;
        int score;
    } cases[] = {{2, 10}, {0.5f, 0}};
    // With a gravity of 9.81, a fall of 2 arrives at about 6.3 and a fall of 0.5 at about 3.1, on
    // either side of the minimum of 5. The slower ball passes 5 after some 1.3 units, when it is
    // already inside, so the speed on entry has to decide.
    for (const Case& c : cases) {
        WorldBuilder world = FloorWithPlayer();
        world.Trigger({2, 0, 2})
            .Sense<TouchSensor>([](TouchSensor& s) { s.minVelocity = 5, s.direction = Target(Target::DOWN); })
            .Behave<ScoreBehavior>()
            .OnActivators();
        world.Ball({2.5f, 1 + c.fall, 2.5f}).Behave<PhysicsBehavior>();  // its bottom meets the top at 1
        // The temporary run lives until the end of this statement, long enough for the score to be
        // read.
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
    // Fetches the scene object itself, since the test reads its rotation. The throw covers the
    // case without a ball, where there is nothing to return a reference to.
    auto ball = [&]() -> SceneObject& {
        for (EntityComponent* c : play.GetScene().FindComponents<EntityComponent>())
            if (c->entity && c->entity->ObjectType().fullName == "Ball") return c->Object();
        throw std::runtime_error("no ball");
    };
    float lowestUp = 1;
    // The ledge ends at x 0 and contact with the wall comes after 5 units, some 3.3 s at 1.5 a
    // second. The rest of the 8 s checks that pushing on against the wall neither tips the ball
    // nor shifts it.
    for (int i = 0; i < int(8 * Fps()); i++) {
        play.Frames(1);
        // The height of the turned up vector is the cosine of the tilt: 1 is upright, and the
        // limit of 0.999 allows about 2.6 degrees. Keeping the lowest value catches a passing
        // wobble too.
        lowestUp = std::min(lowestUp, (ball().Rotation() * Vec3(0, 1, 0)).y);
    }
    Vec3 at = ball().Position();
    EXPECT_NEAR(at.x, 2.5f, 0.05f) << "against the wall, which begins at 3";
    EXPECT_NEAR(at.y, 0.5f, 0.05f) << "down on the floor";
    EXPECT_NEAR(at.z, 2.5f, 0.05f);
    EXPECT_GT(lowestUp, 0.999f) << "upright all the way";
}

TEST_P(PlayOutcomes, ASubstanceClonedToABallHasItsCopyCentredOnTheBallAlsoAfterItMoved) {
    WorldBuilder world = FloorWithPlayer();
    auto block = world.Substance({0, 0, 0}, {1, 1, 1}, Paint::Pack("Plaster"));  // its pivot at (1, 1, 1)
    auto ball = world.Ball({-4.5f, 2.5f, 4.5f});
    // Another entity moves the block 3 east in its first second and clones it to the ball before
    // and after: the copies carry nothing that moves them.
    world.HiddenSubstance({6, 0, 6}, {6, 0, 6}, Paint::Pack("GLASS"))
        .Sense<PulseSensor>([](PulseSensor& s) { s.onTime = 1, s.offTime = 100; })
        .Behave<MoveBehavior>(
            [&](MoveBehavior& m) { m.targetEntity = block.Ref(), m.target = Target(Target::EAST), m.speed = 3; })
        .When(Condition::ON)
        .Behave<CloneBehavior>([&](CloneBehavior& c) { c.targetEntity = block.Ref(), c.target = ball.Ref(); })
        .When(Condition::OFF);
    PlayRun play(world, Fps());
    play.For(2s);
    // The ball has no behaviors, so this is also where it was when both copies were made.
    const Vec3 target = play.Entities("Ball").at(0).position;
    // The block's play object comes first; its copies play the same entity.
    std::vector<SceneObject*> blocks;
    std::shared_ptr<Entity> blockEntity;
    // Takes the first substance found, which is the block; the hidden one was built after it.
    // Collecting waits for a second pass, when the entity to compare with is known.
    for (EntityComponent* c : play.GetScene().FindComponents<EntityComponent>())
        if (c->entity && c->entity->ObjectType().fullName == std::string("Substance") && !blockEntity)
            blockEntity = c->entity;
    for (EntityComponent* c : play.GetScene().FindComponents<EntityComponent>())
        if (c->entity == blockEntity) blocks.push_back(&c->Object());
    ASSERT_EQ(blocks.size(), 3u) << "the block and a copy at each switch-on";
    EXPECT_NEAR(blocks[0]->Position().x, 1 + 3, kFrames * 3 + 0.01f) << "the block moved 3 east";
    for (size_t i = 1; i < blocks.size(); i++) {
        // Turned inside out, so that the first collider taken in sets both corners.
        Bounds bounds{Vec3(INFINITY), Vec3(-INFINITY)};
        // A lambda cannot name itself, so it is passed along as `self` to walk the children. The
        // return type has to be written out, as it cannot be deduced while the body already calls
        // it.
        auto cover = [&](auto& self, const SceneObject& o) -> void {
            for (Collider* collider : o.GetComponents<Collider>()) {
                bounds.Encapsulate(collider->WorldBounds().min);
                bounds.Encapsulate(collider->WorldBounds().max);
            }
            for (const SceneObject* child : o.Children()) self(self, *child);
        };
        cover(cover, *blocks[i]);
        EXPECT_LT(glm::distance(blocks[i]->Position(), target), 1e-4f) << "copy " << i;
        // Tested apart from the position above, since an object may stand at the ball while its
        // voxels keep an offset. For the copy made after the move such an offset could be the 3
        // units the block had gone.
        EXPECT_LT(glm::distance(bounds.Center(), target), 1e-4f) << "copy " << i << ": its voxels round the ball";
        EXPECT_NEAR(bounds.Size().x, 2, 1e-4f);
    }
}

TEST_P(PlayOutcomes, AJoystickWithoutAFacingOfItsOwnMovesAlongThePlayersFacing) {
    for (bool touch : {false, true}) {
        WorldBuilder world = Floor();
        world.Player({-4.5f, 0, -4.5f}, 90);  // facing east
        // It floats at y 3 with no physics, so the joystick alone moves it and any change in
        // height is an error.
        world.Substance({0, 3, 0}, {1, 3, 1}, Paint::Pack("Plaster")).Behave<JoystickBehavior>([](JoystickBehavior& j) {
            j.speed = 2;
        });
        PlayRun play(world, Fps());
        play.GetEngine().input.touchSupported = touch;
        const Vec3 start = play.Entities("Substance").at(0).position;
        if (touch)
            GameInput::virtJoystick = {0, 1};
        else
            play.Key("W", true);
        // At speed 2 the on-screen joystick gives 2 units. Keys that ease in evenly over a third
        // of a second lose half of that time: 2 * (1 - 1/6) is 1.67.
        play.For(1s);
        GameInput::virtJoystick = {0, 0};
        play.Key("W", false);
        const Vec3 moved = play.Entities("Substance").at(0).position - start;
        // The keys ease in over a third of a second; the on-screen joystick is there at once.
        EXPECT_NEAR(moved.x, touch ? 2 : 1.67f, touch ? 0.05f : 0.15f) << (touch ? "on-screen joystick" : "keys");
        EXPECT_NEAR(moved.z, 0, 1e-3f) << "east, the way the player faces, not north";
        EXPECT_NEAR(moved.y, 0, 1e-3f);
    }
}

// `kFrames` is reckoned from the slowest rate here, 30; adding a slower one means widening it.
INSTANTIATE_TEST_SUITE_P(Rates, PlayOutcomes, ::testing::Values(30.0f, 60.0f, 240.0f), RateName);

}  // namespace
}  // namespace zx::testing
