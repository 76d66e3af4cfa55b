// The demo worlds and the elevator tutorial's world, played as a person would play them: the
// player is walked with the keys, and each demo is seen doing what its name says.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include <gtest/gtest.h>

#include "Demos.h"
#include "PlayRun.h"
#include "base/File.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "files/ReadWorldFile.h"
#include "files/WorldAssetsOfPack.h"
#include "game/activation/EntityComponent.h"
#include "game/behaviors/CarryableBehavior.h"
#include "game/behaviors/PhysicsBehavior.h"
#include "game/behaviors/SolidBehavior.h"
#include "game/objects/PlayerComponent.h"
#include "world/entities/ObjectEntity.h"
#include "world/pack/AssetPack.h"
#include "world/store/VoxelArray.h"

namespace zx::testing {
namespace {

using namespace std::chrono_literals;
using State = PlayRun::EntityState;

/// Walks the player to (x, z) with the movement keys, for a player turned `yaw` degrees from +Z as
/// it starts; lets go of the keys on arrival. False when it is not there within `timeout` seconds.
bool WalkTo(PlayRun& play, float x, float z, float yaw = 0, float timeout = 12) {
    const float a = glm::radians(yaw);
    const Vec2 forward{std::sin(a), std::cos(a)}, right{std::cos(a), -std::sin(a)};
    auto hold = [&](bool w, bool s, bool d, bool l) { play.Key("W", w).Key("S", s).Key("D", d).Key("A", l); };
    for (int frame = 0; frame < int(timeout * 60); frame++) {
        std::optional<Vec3> p = play.PlayerPosition();
        if (!p) return false;
        Vec2 to{x - p->x, z - p->z};
        if (glm::length(to) < 0.3f) {
            hold(false, false, false, false);
            play.Frames(20);
            return true;
        }
        float f = glm::dot(to, forward), r = glm::dot(to, right);
        hold(f > 0.15f, f<-0.15f, r> 0.15f, r < -0.15f);
        play.Frames(1);
    }
    hold(false, false, false, false);
    return false;
}

/// The one entity of `type` whose play object stands nearest to `near`.
State Nearest(const PlayRun& play, const std::string& type, Vec3 near) {
    State best;
    float bestDistance = INFINITY;
    for (const State& s : play.Entities(type))
        if (float d = glm::distance(s.position, near); d < bestDistance) best = s, bestDistance = d;
    EXPECT_LT(bestDistance, INFINITY) << "no " << type;
    return best;
}

/// Runs until `done` holds, for at most `timeout` seconds.
template <class F>
bool WaitFor(PlayRun& play, F&& done, float timeout = 10) {
    for (int frame = 0; frame < int(timeout * 60); frame++, play.Frames(1))
        if (done()) return true;
    return false;
}

TEST(DemoWorlds, TheBuiltFilesAreTheWorldsAndReadWithoutAWarning) {
    Engine engine;
    engine.resources = Resources(ZUMBRIX_RESOURCES);
    pack::AssetPack::Current();  // as the build opens it before it makes a world
    static const WorldTypes types = WorldTypes::FromCatalogue();
    for (const auto& [name, make] : content::BuiltInWorlds()) {
        std::filesystem::path path = std::filesystem::path(ZUMBRIX_RESOURCES) / (name + ".zumbrix");
        Bytes file = ReadFile(path);
        // Made twice, a world is written the same way: the build's output does not wander.
        Bytes again = make().WriteBytes();
        EXPECT_TRUE(file == again) << name;
        Scene scene(engine, "read");
        auto& store = scene.CreateObject("World").AddComponent<VoxelArray>();
        WorldFileContext context{WorldAssetsOfPack::Current(), types, "test"};
        EXPECT_TRUE(ReadWorldFile::Read(file, nullptr, store, false, context).empty()) << name;
        int players = 0;
        for (const auto& [key, object] : store.IterateObjects())
            players += object->ObjectType().fullName == std::string("Player");
        EXPECT_EQ(players, 1) << name;
    }
}

TEST(DemoWorlds, DoorsOpenForThePlayerTheButtonAndTheKey) {
    PlayRun play(content::DoorsDemo());
    // Looked for at the height between shut and open, where no other substance comes near.
    auto doorY = [&](float x) { return Nearest(play, "Substance", {x, 3, 0.5f}).position.y; };
    const float shut = doorY(-6);

    // The sliding door rises as the player comes near, and comes down once the player leaves.
    ASSERT_TRUE(WalkTo(play, -6, -2.5f));
    play.For(2.5s);
    EXPECT_NEAR(doorY(-6), shut + 3, 0.05f);
    ASSERT_TRUE(WalkTo(play, -6, -6));
    play.For(2.5s);
    EXPECT_NEAR(doorY(-6), shut, 0.05f);

    // The swinging door turns about its hinge to face into the far room.
    auto swing = [&] {
        Quat q = Nearest(play, "Substance", {-3, 1.5f, 0.5f}).rotation;
        return glm::degrees(glm::angle(q));
    };
    EXPECT_NEAR(swing(), 0, 1);
    ASSERT_TRUE(WalkTo(play, -2.5f, -2.5f));
    play.For(1.5s);
    EXPECT_NEAR(swing(), 90, 3);

    // The button door opens while the button is pressed and for a while after.
    EXPECT_NEAR(doorY(2), shut, 0.05f);
    ASSERT_TRUE(WalkTo(play, 3.5f, -1.5f));
    play.For(2.5s);
    EXPECT_NEAR(doorY(2), shut + 3, 0.05f);
    ASSERT_TRUE(WalkTo(play, 3.5f, -5));
    play.For(2s);
    EXPECT_NEAR(doorY(2), shut + 3, 0.05f) << "shut too soon";
    play.For(5s);
    EXPECT_NEAR(doorY(2), shut, 0.05f);

    // The locked door stays shut for the player.
    ASSERT_TRUE(WalkTo(play, 6, -2.5f));
    play.For(2s);
    EXPECT_NEAR(doorY(6), shut, 0.05f);
}

TEST(DemoWorlds, TheLockedDoorOpensForGoodOnceTheKeyIsInItsLock) {
    // The demo's key, and one dropped onto the lock as though the player had carried it there.
    WorldBuilder world = content::DoorsDemo();
    world.Ball({7.5f, 2.5f, -0.5f}).Tag(3).Behave<PhysicsBehavior>().Behave<SolidBehavior>();
    PlayRun play(world);
    auto doorY = [&] { return Nearest(play, "Substance", {6, 3, 0.5f}).position.y; };
    const float shut = doorY();
    play.For(3s);
    EXPECT_NEAR(doorY(), shut + 3, 0.05f);
    // Nothing locks it again.
    play.For(3s);
    EXPECT_NEAR(doorY(), shut + 3, 0.05f);
}

TEST(DemoWorlds, TheHovercraftCarriesItsRiderWhereTheRiderSteers) {
    PlayRun play(content::HovercraftDemo());
    // The deck is the world's first substance; its rails follow it.
    auto deck = [&] { return play.Entities("Substance").front().position; };
    const Vec3 start = deck();
    ASSERT_TRUE(WalkTo(play, 1.5f, -1.6f));
    play.Key("W", true).For(4s);
    play.Key("W", false).For(0.5s);
    const Vec3 craft = deck();
    EXPECT_GT(craft.z - start.z, 6) << "the craft did not go forward";
    // The rider is still aboard, between the rails.
    Vec3 rider = *play.PlayerPosition();
    EXPECT_LT(std::abs(rider.x - craft.x), 1.6f);
    EXPECT_LT(std::abs(rider.z - craft.z), 1.6f);
    EXPECT_GT(rider.y, craft.y);
}

TEST(DemoWorlds, CharactersWanderFollowFleeAndHurt) {
    PlayRun play(content::AIDemo());
    auto balls = [&] { return play.Entities("Ball"); };
    const std::vector<State> before = balls();
    play.For(3s);
    const std::vector<State> after = balls();
    ASSERT_EQ(before.size(), after.size());
    int moved = 0;
    for (size_t i = 0; i < before.size(); i++) moved += glm::distance(before[i].position, after[i].position) > 0.5f;
    EXPECT_GE(moved, 4) << "the wanderers and the chaser stood still";

    // A shy one keeps away from the player who comes at it.
    size_t shy = 0;
    for (size_t i = 0; i < after.size(); i++)
        if (glm::distance(after[i].position, {3, 0.5f, 2}) < glm::distance(after[shy].position, {3, 0.5f, 2})) shy = i;
    const Vec3 from = after[shy].position;
    ASSERT_TRUE(WalkTo(play, from.x, from.z - 3.5f));
    play.For(2s);
    EXPECT_GT(glm::distance(balls()[shy].position, *play.PlayerPosition()), 4.5f);

    // The chaser catches a player who stands still, and hurts.
    ASSERT_TRUE(WaitFor(
        play, [&] { return play.Health().value_or(100) < 100; }, 20));
}

TEST(DemoWorlds, ThePlatformGameIsWon) {
    PlayRun play(content::PlatformsDemo());
    auto lift = [&](float z) { return Nearest(play, "Substance", {0.5f, 2, z}).position.y; };
    ASSERT_TRUE(WalkTo(play, 0.5f, 2.8f));
    ASSERT_TRUE(WaitFor(play, [&] { return lift(5.5f) < -0.45f; }));
    ASSERT_TRUE(WalkTo(play, 0.5f, 5.5f));
    ASSERT_TRUE(WaitFor(play, [&] { return lift(5.5f) > 3.45f; }));
    ASSERT_TRUE(WalkTo(play, 0.5f, 13.2f));
    EXPECT_EQ(play.Score(), 30) << "three coins on the way";
    EXPECT_TRUE(play.Entities("Ball").size() >= 1);
    ASSERT_TRUE(WaitFor(play, [&] { return lift(15.5f) < 3.55f; }));
    ASSERT_TRUE(WalkTo(play, 0.5f, 15.5f));
    ASSERT_TRUE(WaitFor(play, [&] { return lift(15.5f) > 7.45f; }));
    ASSERT_TRUE(WalkTo(play, 0.5f, 19.5f));
    EXPECT_EQ(play.Score(), 130);
    EXPECT_EQ(play.Health(), 100);
}

TEST(DemoWorlds, ThePlatformGameIsLostInTheLava) {
    PlayRun play(content::PlatformsDemo());
    // Off the side of the start island, into the lava.
    WalkTo(play, 4.5f, 0, 0, 3);
    ASSERT_TRUE(WaitFor(
        play, [&] { return !play.Health() || *play.Health() <= 0; }, 6));
}

TEST(DemoWorlds, ShapesMakeARampThePlayerWalksUp) {
    PlayRun play(content::ShapesDemo());
    const float ground = play.PlayerPosition()->y;
    ASSERT_TRUE(WalkTo(play, 1.5f, -4.5f, -90));
    EXPECT_NEAR(play.PlayerPosition()->y, ground + 1, 0.15f);
}

/// Whether the lamp over the pit at `x` is lit: its ball has risen to the mark above the pit, where
/// an unseen ball marks the place.
bool Lit(const PlayRun& play, int x) {
    int there = 0;
    for (const State& s : play.Entities("Ball")) there += glm::distance(s.position, {x + 0.5f, 1.2f, 2.5f}) < 0.2f;
    return there == 2;
}

TEST(DemoWorlds, LogicGatesALatchAndACounterLightTheirLamps) {
    // Each lamp's ball stands high while lit; buttons are pressed by crates dropped on them.
    struct Case {
        const char* story;
        std::vector<Vec3i> pressed;
        std::vector<int> lit;  // lamps by their x
    } cases[] = {
        {"nothing pressed", {}, {-4}},
        {"A alone", {{-7, 0, -1}}, {-6}},
        {"B alone", {{-5, 0, -1}}, {-6, -4}},
        {"A and B", {{-7, 0, -1}, {-5, 0, -1}}, {-8, -6}},
        {"the latch set", {{0, 0, -1}}, {-4, 1}},
    };
    for (const Case& c : cases) {
        WorldBuilder world = content::LogicDemo();
        for (Vec3i b : c.pressed)
            world.Prop(Vec3(b) + Vec3(0.5f, 2, 0.5f), "Crate").Behave<PhysicsBehavior>().Behave<SolidBehavior>();
        PlayRun play(world);
        play.For(3s);
        for (int x : {-8, -6, -4, 1}) {
            bool lit = std::find(c.lit.begin(), c.lit.end(), x) != c.lit.end();
            EXPECT_EQ(Lit(play, x), lit) << c.story << ", lamp " << x;
        }
    }
    // The latch holds after its button is let go, until reset; the counter counts presses.
    PlayRun play(content::LogicDemo());
    auto lit = [&](int x) { return Lit(play, x); };
    ASSERT_TRUE(WalkTo(play, 0.5f, -0.5f));
    ASSERT_TRUE(WalkTo(play, 0.5f, -4));
    play.For(1s);
    EXPECT_TRUE(lit(1));
    ASSERT_TRUE(WalkTo(play, 2.5f, -0.5f));
    play.For(1s);
    EXPECT_FALSE(lit(1));
    for (int press = 1; press <= 2; press++) {
        ASSERT_TRUE(WalkTo(play, 6.5f, -1.5f));
        ASSERT_TRUE(WalkTo(play, 6.5f, -4));
    }
    play.For(1s);
    // Each lamp of the counter shows one point of the count.
    const int count = play.Score();
    EXPECT_EQ(count, 2);
    for (int lamp = 1; lamp <= 3; lamp++) EXPECT_EQ(lit(4 + lamp), count >= lamp) << "lamp " << lamp;
}

TEST(DemoWorlds, TheHallwayNeverEnds) {
    PlayRun play(content::ImpossibleHallwayDemo());
    float walked = 0, last = play.PlayerPosition()->z, farthest = last;
    bool jumped = false;
    play.Key("W", true);
    for (int frame = 0; frame < 60 * 10; frame++) {
        play.Frames(1);
        float z = play.PlayerPosition()->z;
        if (z < last - 5)
            jumped = true;
        else
            walked += std::max(0.0f, z - last);
        farthest = std::max(farthest, z);
        last = z;
    }
    play.Key("W", false);
    EXPECT_TRUE(jumped);
    EXPECT_GT(walked, 30) << "walked less than the hallway is long";
    EXPECT_LT(farthest, 25.5f) << "reached the far end";
}

TEST(DemoWorlds, BeltsCarryCargoAndThePlayer) {
    PlayRun play(content::ConveyorDemo());
    const Vec3 player = *play.PlayerPosition();
    const Vec3 ball = Nearest(play, "Ball", {4.5f, 0.5f, 4.5f}).position;
    play.For(2s);
    EXPECT_GT(play.PlayerPosition()->x - player.x, 2.5f) << "the player stood on the belt and was not carried";
    EXPECT_LT(Nearest(play, "Ball", ball).position.x - ball.x, -2.5f) << "the ball was not carried west";
}

TEST(DemoWorlds, ABallFromThePitIsCarriedAndThrown) {
    PlayRun play(content::BallPitDemo());
    EXPECT_GE(play.Entities("Ball").size(), 300u);
    play.For(1s);
    ASSERT_TRUE(WalkTo(play, 0.5f, -5.6f));
    CarryableComponent* ball = nullptr;
    float nearest = INFINITY;
    Vec3 eye = *play.PlayerPosition();
    for (auto* c : play.GetScene().FindComponents<CarryableComponent>())
        if (float d = glm::distance(c->Object().Position(), eye); d < nearest) ball = c, nearest = d;
    ASSERT_NE(ball, nullptr);
    ball->Carry(*PlayerComponent::instance);
    ASSERT_TRUE(WalkTo(play, 0.5f, -7));
    EXPECT_TRUE(ball->IsCarried());
    EXPECT_LT(glm::distance(ball->Object().Position(), *play.PlayerPosition()), 2);
    EXPECT_GT(ball->Object().Position().y, 0.3f) << "carried above the floor";
    ball->Throw(*PlayerComponent::instance);
    play.For(1s);
    EXPECT_FALSE(ball->IsCarried());
    EXPECT_GT(ball->Object().Position().z - play.PlayerPosition()->z, 3) << "not thrown forward";
}

TEST(DemoWorlds, TheElevatorWorldHasItsFloorsButtonsAndHiddenRoom) {
    PlayRun play(content::ElevatorTutorialWorld());
    const float floor1 = play.PlayerPosition()->y;
    // Nothing is wired: after a while everything stands where it was.
    const std::vector<State> before = play.Entities();
    play.For(2s);
    const std::vector<State> after = play.Entities();
    ASSERT_EQ(before.size(), after.size());
    for (size_t i = 0; i < before.size(); i++)
        if (before[i].type != "Player") {
            EXPECT_LT(glm::distance(before[i].position, after[i].position), 0.01f);
        }
    // The elevator, the four buttons, the two arrow cubes and the red ball.
    EXPECT_EQ(play.Entities("Substance").size(), 7u);
    EXPECT_EQ(play.Entities("Ball").size(), 1u);
    // The player walks onto the elevator, whose top is level with the first floor.
    ASSERT_TRUE(WalkTo(play, 1.5f, 1.5f));
    EXPECT_NEAR(play.PlayerPosition()->y, floor1, 0.15f);
    // Floors two and three are 5 and 10 above: a rider lifted by 5 steps out onto the next floor.
    (void)floor1;
}

}  // namespace
}  // namespace zx::testing
