/*
 * Checks what a Target yields when read from a scene object: a direction, a distance, a match with
 * a given direction and a display name. The fixture holds one play scene with an observer object
 * and makes crates whose position comes from a play component. Tests build a target from a
 * direction code or a crate, then turn the observer or destroy the component and read the same
 * target again. A zero vector stands for having no direction, and a random code gives it too until
 * PickRandom has been called.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/scene/Engine.h"
#include "entity_fixtures.h"

namespace zx::test {
namespace {

class TargetTest : public EntityTest {
protected:
    // Members are initialised in the order declared: scene takes engine and self is created by
    // scene, so these three must keep this order.
    Engine engine;
    Scene scene{engine, "play"};
    SceneObject& self = scene.CreateObject("self");

    /// A crate whose play object stands at `position`.
    Crate& PlacedCrate(Vec3 position) {
        // Each crate has its own heap block, so the reference returned here and the pointers held
        // by tests stay valid when a later call grows the vector.
        auto& crate = crates.emplace_back(std::make_unique<Crate>());
        SceneObject& o = scene.CreateObject("crate");
        o.SetPosition(position);
        crate->component = &o.AddComponent<EntityPlayComponent>();
        return *crate;
    }
    std::vector<std::unique_ptr<Crate>> crates;
};

void ExpectNear(Vec3 actual, Vec3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-5f) << what;
}

TEST_F(TargetTest, DirectionCodesAreTheFaceNumbers) {
    struct Case {
        int code;
        Vec3 world;
        Vec3 localTurned;  // the same code with LOCAL_BIT, on an object turned 90 degrees right
    };
    // A turn of 90 degrees takes +Z to +X and +X to -Z, so local NORTH becomes (1, 0, 0) and local
    // EAST (0, 0, -1). UP and DOWN lie on the axis of the turn and keep their values.
    const std::vector<Case> cases = {
        {Target::WEST, {-1, 0, 0}, {0, 0, 1}},   {Target::EAST, {1, 0, 0}, {0, 0, -1}},
        {Target::DOWN, {0, -1, 0}, {0, -1, 0}},  {Target::UP, {0, 1, 0}, {0, 1, 0}},
        {Target::SOUTH, {0, 0, -1}, {-1, 0, 0}}, {Target::NORTH, {0, 0, 1}, {1, 0, 0}},
    };
    // The loop uses the named constants and would still pass if they were renumbered, so the two
    // ends of the range are pinned here.
    ASSERT_EQ(Target::WEST, 0);
    ASSERT_EQ(Target::NORTH, 5);
    for (const Case& c : cases) {
        self.SetRotation(Quat(1, 0, 0, 0));
        ExpectNear(Target(c.code).DirectionFrom(self), c.world, "world " + std::to_string(c.code));
        ExpectNear(Target(c.code | Target::LOCAL_BIT).DirectionFrom(self), c.world,
                   "local, unturned " + std::to_string(c.code));
        self.SetRotation(EulerToQuat({0, 90, 0}));
        ExpectNear(Target(c.code).DirectionFrom(self), c.world, "world, turned " + std::to_string(c.code));
        ExpectNear(Target(c.code | Target::LOCAL_BIT).DirectionFrom(self), c.localTurned,
                   "local, turned " + std::to_string(c.code));
    }
    ExpectNear(Target(Target::NO_DIRECTION).DirectionFrom(self), Vec3(0), "none");
    ExpectNear(Target(Target::RANDOM | Target::LOCAL_BIT).DirectionFrom(self), Vec3(0), "local random");
}

TEST_F(TargetTest, RandomPicksAHorizontalDirectionFromTheGivenSource) {
    Target target(Target::RANDOM);
    ExpectNear(target.DirectionFrom(self), Vec3(0), "before a pick");

    // Both sources start from the same seed and serve one pick per round, so they stay in step; an
    // extra draw on one side would upset the later comparisons.
    Random random(7), same(7);
    std::vector<Vec3> picks;
    for (int i = 0; i < 8; i++) {
        target.PickRandom(random);
        Vec3 d = target.DirectionFrom(self);
        EXPECT_EQ(d.y, 0.0f);
        EXPECT_NEAR(glm::length(d), 1.0f, 1e-5f);
        picks.push_back(d);

        Target replay(Target::RANDOM);
        replay.PickRandom(same);
        EXPECT_EQ(replay.randomDirection, d);  // the same source gives the same picks
    }
    EXPECT_NE(picks[0], picks[1]);

    Target up(Target::UP);
    up.PickRandom(random);
    EXPECT_EQ(up.randomDirection, Vec3(0));
}

TEST_F(TargetTest, EntityTargetsAimAtThePlayComponent) {
    Crate& near = PlacedCrate({3, 0, 4});
    // The offset (3, 0, 4) has length 5, which gives the unit direction (0.6, 0, 0.8).
    Target target(&near);
    ExpectNear(target.DirectionFrom(self), {0.6f, 0, 0.8f}, "direction");
    EXPECT_FLOAT_EQ(target.DistanceFrom(self), 5);
    EXPECT_TRUE(target.MatchesDirection(self, {1, 0, 1}));
    EXPECT_FALSE(target.MatchesDirection(self, {-1, 0, 0}));

    // Standing on the target gives no direction, which matches every direction.
    Crate& here = PlacedCrate({0, 0, 0});
    ExpectNear(Target(&here).DirectionFrom(self), Vec3(0), "same place");
    EXPECT_TRUE(Target(&here).MatchesDirection(self, {0, -1, 0}));

    // An entity with no live component is nowhere, though it still exists in the editor's sense.
    near.component->Object().Destroy();
    EXPECT_EQ(target.entityRef.GetEntity(), &near);
    ExpectNear(target.DirectionFrom(self), Vec3(0), "no component");
    // A target without a place is at distance 0, whereas a fixed direction is infinitely far away.
    EXPECT_EQ(target.DistanceFrom(self), 0.0f);
    EXPECT_TRUE(target.MatchesDirection(self, {0, 0, 1}));
}

TEST_F(TargetTest, DirectionsAreNeverReached) {
    EXPECT_EQ(Target(Target::UP).DistanceFrom(self), std::numeric_limits<float>::infinity());
    EXPECT_EQ(Target(Target::RANDOM).DistanceFrom(self), std::numeric_limits<float>::infinity());
    EXPECT_EQ(Target(Target::NO_DIRECTION).DistanceFrom(self), 0.0f);

    Target up(Target::UP);
    EXPECT_TRUE(up.MatchesDirection(self, {0, 1, 0}));
    // These vectors are not of unit length, so the match has to go by angle; the limit lies
    // between the two cases.
    EXPECT_TRUE(up.MatchesDirection(self, {0.9f, 1, 0}));   // 42 degrees off
    EXPECT_FALSE(up.MatchesDirection(self, {1.1f, 1, 0}));  // 48 degrees off
    EXPECT_TRUE(up.MatchesDirection(self, {0, 0, 0}));
    EXPECT_TRUE(Target(Target::NO_DIRECTION).MatchesDirection(self, {0, -1, 0}));
}

struct Translated : GUIStringSet {
    std::string_view West() const override { return "Oeste"; }
    std::string TargetLocalDirection(std::string_view d) const override { return std::string(d) + " local"; }
};

TEST_F(TargetTest, TargetsNameThemselvesInTheGivenTextSet) {
    struct Case {
        int code;
        const char* english;
    };
    const std::vector<Case> cases = {
        {Target::WEST, "West"},         {Target::NORTH | Target::LOCAL_BIT, "Local North"},
        {Target::RANDOM, "Random"},     {Target::RANDOM | Target::LOCAL_BIT, "Local Random"},
        {Target::NO_DIRECTION, "None"}, {7, "None"},
    };
    for (const Case& c : cases) EXPECT_EQ(Target(c.code).ToString(GUIStringSet()), c.english) << c.code;
    EXPECT_EQ(Target(Target::WEST | Target::LOCAL_BIT).ToString(Translated()), "Oeste local");

    Crate& crate = PlacedCrate({1, 0, 0});
    crate.tag = 3;
    EXPECT_EQ(Target(&crate).ToString(GUIStringSet()), "★ Wooden crate");
}

}  // namespace
}  // namespace zx::test
