// Solid, Physics and Character: what turning them on and off does to the colliders and the body.
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "game/behaviors/CharacterBehavior.h"
#include "game/behaviors/MoveBehavior.h"
#include "game/behaviors/PhysicsBehavior.h"
#include "game/behaviors/PhysicsComponent.h"
#include "game/behaviors/RigidbodyMoves.h"
#include "game/behaviors/SolidBehavior.h"
#include "game/behaviors/WaterBehavior.h"
#include "physicsPlay.h"
#include "world/store/Substance.h"

namespace zx::test {
namespace {

using C = EntityBehavior::Condition;

/// Whether every voxel's collider is solid.
bool AllSolid(const Thing& t) {
    // Colliders are looked for on the children, which is where Play::Block puts them (on its chunk
    // object). A Ball or Cube carries its collider on the object itself and has no children, so it
    // would pass here without being looked at; use this with blocks only.
    for (SceneObject* chunk : t.object->Children())
        for (Collider* c : chunk->GetComponents<Collider>())
            if (c->IsTrigger()) return false;
    return true;
}

TEST(PhysicsBehaviors, WaterGoesOnlyOnSubstances) {
    Substance substance;
    StandIn ball;
    EXPECT_TRUE(WaterBehavior::objectType.rule(substance));
    EXPECT_FALSE(WaterBehavior::objectType.rule(ball));
    EXPECT_TRUE(PhysicsBehavior::objectType.rule(ball));
}

TEST(PhysicsBehaviors, MassIsVolumeTimesDensity) {
    Play play;
    Thing plain = play.Block({0, 0, 0}, {2, 2, 2});
    plain.Behave<PhysicsBehavior>().gravity = false;
    Thing dense = play.Block({5, 0, 0}, {2, 2, 2});
    auto& physics = dense.Behave<PhysicsBehavior>();
    physics.gravity = false;
    physics.density = 2;
    Thing ball = play.Ball({10, 0, 0});
    ball.Behave<PhysicsBehavior>().gravity = false;
    play.Frame();
    // Eight voxels weighing 4 means 0.5 a voxel when no density is set. With density 2 the same
    // eight give 8 * 2 = 16.
    EXPECT_FLOAT_EQ(plain.Body().Mass(), 4);
    EXPECT_FLOAT_EQ(dense.Body().Mass(), 16);
    // The ball counts as one whole cell, 1 * 0.5, rather than by the volume of its sphere.
    EXPECT_FLOAT_EQ(ball.Body().Mass(), 0.5f);
    EXPECT_EQ(plain.Get<PhysicsComponent>()->SamplePoints().size(), 8u);
    // The block spans 0 to 2, so its pivot is (1, 1, 1). The first cell's centre is (0.5, 0.5,
    // 0.5), and less the pivot that is -0.5 on each axis.
    EXPECT_EQ(plain.Get<PhysicsComponent>()->SamplePoints()[0], Vec3(-0.5f)) << "from the pivot at rest";
}

TEST(PhysicsBehaviors, PhysicsWhileOnFallsAndStopsWhereItIsWhenOff) {
    Play play;
    play.Floor(-10);
    Thing ball = play.Ball({0, 5, 0});
    ball.Sense<SwitchSensor>();
    // The switch starts off, so with condition ON the behavior is not active during the first half
    // second and the body stays as Play::Entity made it: kinematic.
    ball.Behave<PhysicsBehavior>(C::ON);
    play.Run(0.5f);
    EXPECT_TRUE(ball.Body().IsKinematic());
    EXPECT_FLOAT_EQ(ball.Position().y, 5);
    ball.Switch().Set(true);
    play.Run(0.5f);
    EXPECT_FALSE(ball.Body().IsKinematic());
    EXPECT_LT(ball.Position().y, 4.5f) << "non-solid, it falls through everything";
    ball.Switch().Set(false);
    // Gives the turn-off time to take effect before the height is read; a height taken while the
    // ball still fell would not match the one half a second later.
    play.Run(0.1f);
    float y = ball.Position().y;
    play.Run(0.5f);
    EXPECT_TRUE(ball.Body().IsKinematic());
    EXPECT_FLOAT_EQ(ball.Position().y, y);
}

TEST(PhysicsBehaviors, SolidStaysUntilTheLastSolidTurnsOff) {
    Play play;
    Thing lone = play.Block({5, 0, 0}, {1, 1, 1});
    lone.Sense<SwitchSensor>();
    lone.Behave<SolidBehavior>(C::ON);
    // Sense only stores the sensor on the entity. A frame has to run before Switch(), which
    // dereferences the SwitchComponent without a check.
    play.Frame();
    lone.Switch().Set(true);
    play.Run(0.1f);
    EXPECT_TRUE(AllSolid(lone));

    Thing both = play.Block({10, 0, 0}, {1, 1, 1});
    both.Sense<SwitchSensor>();
    both.Behave<SolidBehavior>(C::ON);
    // BOTH is active whatever the switch says, so after the switch goes off this one remains while
    // the ON behavior above ends.
    both.Behave<SolidBehavior>(C::BOTH);
    play.Frame();
    both.Switch().Set(true);
    play.Run(0.1f);
    both.Switch().Set(false);
    lone.Switch().Set(false);
    play.Run(0.1f);
    EXPECT_TRUE(AllSolid(both)) << "the always-on Solid keeps it solid";
    EXPECT_FALSE(AllSolid(lone));
}

// Both behaviors are active at first and the switch ends one of them. If Physics ends, Character
// alone keeps the body dynamic and upright. If Character ends, the body goes kinematic although
// Physics is still on, and the rotation freeze is lifted.
TEST(PhysicsBehaviors, CharacterCountsAsPhysicsButNotTheReverse) {
    struct Case {
        bool physicsOff;  // else Character goes off
        bool kinematicAfter;
    } cases[] = {{true, false}, {false, true}};
    for (const Case& c : cases) {
        Play play;
        Thing t = play.Cube({0, 0.5f, 0});
        t.Sense<SwitchSensor>();
        // OFF means active while the switch is off, so the behavior given OFF is the one that ends
        // when the switch is set below; the one given BOTH carries on.
        t.Behave<PhysicsBehavior>(c.physicsOff ? C::OFF : C::BOTH);
        t.Behave<CharacterBehavior>(c.physicsOff ? C::BOTH : C::OFF);
        t.Behave<SolidBehavior>();
        play.Floor();
        play.Run(0.2f);
        EXPECT_TRUE(RigidbodyMoves::IsCharacter(*t.object));
        t.Switch().Set(true);
        play.Run(0.2f);
        EXPECT_EQ(t.Body().IsKinematic(), c.kinematicAfter);
        EXPECT_EQ(RigidbodyMoves::IsCharacter(*t.object), c.physicsOff);
        EXPECT_EQ(t.Body().Constraints() == kFreezeRotation, c.physicsOff) << "upright only while a Character";
    }
}

class PhysicsCharacter : public ::testing::TestWithParam<float> {};

TEST_P(PhysicsCharacter, WalksOffALedgeUprightAndStopsAtAWall) {
    Play play(GetParam());
    play.Floor(1, {6, 1, 6}, -3);   // the ledge, from x = -6 to 0
    play.Floor(0, {20, 1, 6}, 10);  // the ground below
    // The wall is 1 thick around x = 6.5, so its near face is at x = 6. A walker of half width 0.5
    // therefore stops with its centre at 5.5.
    play.Wall({6.5f, 2, 0}, {1, 4, 6});
    // Ledge top 1 plus half the cube's side puts the centre at 1.5, so the walker starts resting
    // on the ledge.
    Thing walker = play.Cube({-1, 1.5f, 0});
    walker.Behave<CharacterBehavior>();
    walker.Behave<SolidBehavior>();
    auto& move = walker.Behave<MoveBehavior>();
    move.speed = 2;
    move.target = Target(Target::EAST);
    float lowest = 10;
    // From x = -1 to 5.5 is 6.5 units, a little over 3 seconds at speed 2, so 6 seconds leave time
    // to land and to push against the wall. The height is sampled every frame because the final
    // position alone would not show a walker that sank into the ground on landing and came back
    // up.
    play.Run(6, [&] { lowest = std::min(lowest, walker.Position().y); });
    EXPECT_NEAR(walker.Position().y, 0.5f, 0.05f) << "it came down to the ground";
    EXPECT_GT(lowest, 0.4f);
    EXPECT_NEAR(walker.Position().x, 5.5f, 0.05f) << "and stopped at the wall";
    EXPECT_TRUE(ApproxEqual(walker.object->Rotation(), Quat(1, 0, 0, 0))) << "upright";
}

INSTANTIATE_TEST_SUITE_P(FrameRates, PhysicsCharacter, ::testing::ValuesIn(kFrameRates));

}  // namespace
}  // namespace zx::test
