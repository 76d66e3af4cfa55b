// Carrying: picking up into the carrying place, throwing, and dropping against a wall. The
// player is stood in for by a kinematic capsule 2 high; the touch control that decides what a
// tap picks up is not part of these stories.
#include <gtest/gtest.h>

#include "game/behaviors/CarryableBehavior.h"
#include "game/behaviors/PhysicsBehavior.h"
#include "game/behaviors/SolidBehavior.h"
#include "physicsPlay.h"

namespace zx::test {
namespace {

// The parameter is the frame rate given to Play, so the parameterized stories must hold at the
// rates listed in kFrameRates.
class CarryCarryable : public ::testing::TestWithParam<float> {};

struct Carrying {
    // Members are built in the order of declaration, and the player and the cube are made from
    // play, so it has to stay first.
    Play play;
    Thing player;
    Thing cube;
    explicit Carrying(float fps, float density = 0.5f, float distance = 2)
        : play(fps), player(play.Player({0, 1, 0})), cube(play.Cube({0, 0.5f, distance})) {
        play.Floor(0);
        // Makes the player's capsule solid instead of a mere trigger.
        player.object->GetComponent<Collider>()->SetTrigger(false);
        auto& physics = cube.Behave<PhysicsBehavior>();
        physics.density = density;
        cube.Behave<SolidBehavior>();
        cube.Behave<CarryableBehavior>();
        // Gives the behaviors time to become components and the cube time to settle; Carryable()
        // dereferences its lookup, so it must not be used before this.
        play.Run(0.2f);
    }
    CarryableComponent& Carryable() { return *cube.Get<CarryableComponent>(); }
    /// Walks and turns the player there over a second, a step at a time.
    void Walk(Vec3 to, float yaw = 0) {
        Vec3 from = player.Position();
        Quat start = player.object->Rotation(), end = AngleAxis(yaw, {0, 1, 0});
        // Moves from the captured start rather than from the current position, so errors don't add
        // up: walking 3 units takes 60 steps of 0.05.
        for (int i = 1; i <= 60; i++) {
            float t = float(i) / 60;
            player.Body().MovePosition(glm::mix(from, to, t));
            player.Body().MoveRotation(glm::slerp(start, end, t));
            play.Run(1 / 60.0f);
        }
    }
    // In the player's own frame the carrying place is a fixed point, so the same expectation
    // serves after walking and turning.
    Vec3 InPlayerFrame() { return player.object->InverseTransformPoint(cube.Position()); }
};

TEST_P(CarryCarryable, APickedUpCubeGlidesIntoTheCarryingPlaceWhateverItsDensity) {
    for (float density : {0.5f, 10.0f}) {
        Carrying c(GetParam(), density);
        c.Carryable().Carry(*c.player.component);
        EXPECT_TRUE(c.Carryable().IsCarried());
        c.play.Run(0.1f);
        // The cube starts 2 ahead and ends at 1.35. Being beyond 1.4 after a tenth of a second
        // shows that it glides there and doesn't jump.
        EXPECT_GT(c.InPlayerFrame().z, 1.4f) << "still on its way";
        c.play.Run(0.4f);
        // 0.1 - 1 (half the capsule) + 0.5 (the cube's bottom) up, 0.85 + 0.5 (its near side) ahead.
        EXPECT_NEAR(glm::distance(c.InPlayerFrame(), Vec3(0, -0.4f, 1.35f)), 0, 0.02f) << "density " << density;
        EXPECT_TRUE(c.Carryable().IsCarried());

        c.Walk({3, 1, 0});  // it comes along
        c.play.Run(0.2f);
        EXPECT_NEAR(glm::distance(c.InPlayerFrame(), Vec3(0, -0.4f, 1.35f)), 0, 0.02f);
    }
}

TEST_P(CarryCarryable, AThrowAddsItsSpeedAlongTheFacingTiltedUp) {
    Carrying c(GetParam());
    auto& carryable = c.Carryable();
    carryable.behavior->throwSpeed = 10;
    carryable.Carry(*c.player.component);
    c.play.Run(0.5f);
    c.Walk({0, 1, 0}, 90);  // now facing +X
    c.play.Run(0.2f);
    ASSERT_TRUE(carryable.IsCarried());
    // The cube may still be moving with the player, so only the change in velocity is compared.
    Vec3 before = c.cube.Body().Velocity();
    carryable.Throw(*c.player.component);
    EXPECT_FALSE(carryable.IsCarried());
    c.play.engine.RunFrame(1 / 60.0f);  // one step
    Vec3 change = c.cube.Body().Velocity() - before;
    // The pair 9.06 and 4.23 is a speed of 10 tilted up by 25 degrees: 10 cos 25 = 9.06 along X
    // and 10 sin 25 = 4.23 up. One step of gravity takes off 9.81 / 60 = 0.16.
    EXPECT_NEAR(change.x, 9.06f, 0.05f);
    EXPECT_NEAR(change.y, 4.23f - 9.81f / 60, 0.05f) << "less the step's gravity";
    EXPECT_NEAR(change.z, 0, 0.05f);

    before = c.cube.Body().Velocity();
    carryable.Throw(*c.player.component);  // no longer carried: pushed all the same
    c.play.engine.RunFrame(1 / 60.0f);
    EXPECT_NEAR(c.cube.Body().Velocity().x - before.x, 9.06f, 0.05f);
}

TEST_P(CarryCarryable, WalkedIntoAWallItDropsAndCanBePickedUpAgain) {
    Carrying c(GetParam());
    // The wall is 0.5 thick around z = 4, so its near face is at 3.75. With the player at z = 3
    // the carrying place would be at 4.35, which the cube can't reach, and falling behind makes it
    // drop.
    c.play.Wall({0, 2, 4}, {6, 4, 0.5f});
    c.Carryable().Carry(*c.player.component);
    c.play.Run(0.5f);
    ASSERT_TRUE(c.Carryable().IsCarried());
    c.Walk({0, 1, 3});
    EXPECT_FALSE(c.Carryable().IsCarried()) << "the wall held it back";
    EXPECT_LT(c.cube.Position().z, 3.75f);
    c.Walk({0, 1, 0});
    // Lets the dropped cube come to rest before it is picked up a second time.
    c.play.Run(1);
    c.Carryable().Carry(*c.player.component);
    c.play.Run(0.5f);
    EXPECT_TRUE(c.Carryable().IsCarried());
}

// A plain test in the parameterized suite's name: it runs once, at Play's default rate.
TEST(CarryCarryable, TurningTheBehaviorOffDropsTheBody) {
    Play play;
    play.Floor(0);
    Thing player = play.Player({0, 1, 0});
    Thing cube = play.Cube({0, 0.5f, 2});
    cube.Sense<SwitchSensor>();
    cube.Behave<PhysicsBehavior>();
    cube.Behave<SolidBehavior>();
    cube.Behave<CarryableBehavior>(EntityBehavior::Condition::OFF);
    play.Run(0.2f);
    auto& carryable = *cube.Get<CarryableComponent>();
    carryable.Carry(*player.component);
    play.Run(0.5f);
    ASSERT_TRUE(carryable.IsCarried());
    // The behavior's condition is OFF, so it works while the switch is off, and turning the switch
    // on is what disables it.
    cube.Switch().Set(true);
    play.Run(1);
    EXPECT_FALSE(carryable.IsCarried());
    EXPECT_NEAR(cube.Position().y, 0.5f, 0.02f) << "it fell to the floor";
    carryable.Drop();  // not carried: nothing
}

INSTANTIATE_TEST_SUITE_P(FrameRates, CarryCarryable, ::testing::ValuesIn(kFrameRates));

}  // namespace
}  // namespace zx::test
