// Water: floating and sinking by density, staying in the water across its voxels, and staying
// finite for large bodies.
#include <gtest/gtest.h>

#include "game/behaviors/PhysicsBehavior.h"
#include "game/behaviors/PhysicsComponent.h"
#include "game/behaviors/SolidBehavior.h"
#include "game/behaviors/WaterBehavior.h"
#include "physicsPlay.h"

namespace zx::test {
namespace {

class PhysicsWater : public ::testing::TestWithParam<float> {};

/// A pool four deep from y = 0 to 4 on a floor, as a water substance with one trigger per voxel.
Thing Pool(Play& play, Vec3i size = {4, 4, 4}) {
    play.Floor(0);
    Thing water = play.Block({-size.x / 2, 0, -size.z / 2}, size);
    water.Behave<WaterBehavior>();
    return water;
}

TEST_P(PhysicsWater, ALightBallFloatsAQuarterAboveTheLevelAndAHeavyOneSinks) {
    Play play(GetParam());
    Pool(play);
    Thing light = play.Ball({-1, 4.5f, -1});
    light.Behave<PhysicsBehavior>().density = 0.5f;
    light.Behave<SolidBehavior>();
    Thing heavy = play.Ball({1, 4.5f, 1});
    heavy.Behave<PhysicsBehavior>().density = 2;
    heavy.Behave<SolidBehavior>();

    play.Run(40);  // the drag is light: a floating ball bobs a long while
    double sum = 0;
    int n = 0;
    play.Run(2, [&] { sum += light.Position().y, n++; });
    EXPECT_NEAR(sum / n, 4.25, 0.03) << "√k = 0.5: a quarter of the ball's cell under water";
    EXPECT_NEAR(light.Position().y, 4.25, 0.1);
    EXPECT_TRUE(light.Get<PhysicsComponent>()->underWater);
    EXPECT_NEAR(heavy.Position().y, 0.5f, 0.05f) << "on the bottom";
}

TEST(PhysicsWater, ABlockThatEnteredAndMovedBeforeItsPhysicsStartedFloatsAsIfItJustArrived) {
    Play play;
    Pool(play);
    Thing block = play.Block({10, 10, 10}, {1, 1, 1});
    block.Sense<SwitchSensor>();
    block.Behave<PhysicsBehavior>(EntityBehavior::Condition::ON);
    block.Behave<SolidBehavior>(EntityBehavior::Condition::ON);
    play.Run(0.2f);
    block.object->SetPosition({0.5f, 4, 0.5f});  // into the water, while still kinematic
    play.Run(0.2f);
    block.Switch().Set(true);
    play.Run(40);
    double sum = 0;
    int n = 0;
    play.Run(2, [&] { sum += block.Position().y, n++; });
    EXPECT_NEAR(sum / n, 4.25, 0.03);
}

TEST(PhysicsWater, ABodyIsInTheWaterWhileItOverlapsAnyOfItsVoxels) {
    Play play;
    Thing water = play.Block({0, 0, 0}, {3, 1, 1});
    water.Behave<WaterBehavior>();
    Thing ball = play.Ball({-1, 0.5f, 0.5f});
    ball.Behave<PhysicsBehavior>().gravity = false;
    play.Frame();
    auto& physics = *ball.Get<PhysicsComponent>();
    // Into the first voxel, across into the second, back out of the second: still in the first.
    for (float x : {0.5f, 1.0f, 0.6f}) {
        ball.object->SetPosition({x, 0.5f, 0.5f});
        play.Run(0.1f);
        EXPECT_TRUE(physics.Water()) << x;
        EXPECT_FLOAT_EQ(physics.GetWaterLevel(x, 0), 1);
    }
    ball.object->SetPosition({-2, 0.5f, 0.5f});
    play.Run(0.1f);
    EXPECT_FALSE(physics.Water());
    EXPECT_EQ(physics.GetWaterLevel(0, 0), PhysicsComponent::NO_WATER);
}

TEST(PhysicsWater, TheLevelMovesUpAndDownWithTheWater) {
    Play play;
    Thing water = play.Block({0, 0, 0}, {2, 2, 2});
    water.Behave<WaterBehavior>();
    play.Frame();
    auto& w = *water.Get<WaterComponent>();
    EXPECT_FLOAT_EQ(w.GetWaterLevel(0, 0), 2);
    water.object->SetPosition(water.Position() + Vec3(5, 1, -3));
    EXPECT_FLOAT_EQ(w.GetWaterLevel(100, 100), 3);
}

TEST(PhysicsWater, ALargeSubmergedBlockStaysFinite) {
    Play play;
    play.Floor(0, {40, 1, 40});
    Thing water = play.Block({-10, 0, -10}, {20, 20, 20}, true);
    water.Behave<WaterBehavior>();
    Thing block = play.Block({-6, 2, -6}, {12, 12, 12}, true);
    block.Behave<PhysicsBehavior>().density = 0.9f;
    block.Behave<SolidBehavior>();
    float fastest = 0;
    play.Run(5, [&] { fastest = std::max(fastest, glm::length(block.Body().Velocity())); });
    EXPECT_TRUE(IsFinite(block.Position()));
    EXPECT_LT(fastest, 5) << "drag over 1728 points never overshoots";
    EXPECT_GT(block.Position().y, 8) << "it rose, being lighter than water";
}

INSTANTIATE_TEST_SUITE_P(FrameRates, PhysicsWater, ::testing::ValuesIn(kFrameRates));

}  // namespace
}  // namespace zx::test
