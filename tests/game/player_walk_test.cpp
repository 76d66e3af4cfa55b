// Walking, jumping and looking, as a player feels them on a floor of many chunks.
#include <cmath>
#include <cstdio>

#include "playerStage.h"

namespace zx::test {
namespace {

// Result of one walk, filled by WalkForward. distance is measured over the floor only; highest and
// lowest are offsets from the resting height, so highest is zero or more and lowest is zero or
// less.
struct Walk {
    float distance, highest, lowest;
    int footsteps;
    Vec3 end;
};

/// Walks forward for three seconds from rest and reports how far and how level.
Walk WalkForward(float fps) {
    PlayStage stage;
    // Settling comes before the readings below, because rest, start and stepsBefore are the
    // baselines that the results are measured from.
    stage.Settle();
    float rest = stage.Body().Position().y;
    Vec3 start = stage.Body().Position();
    int stepsBefore = stage.Footsteps().stepsPlayed;
    GameInput::virtJoystick = {0, 1};
    // The extremes start at the resting height, not at 0, since the loop compares absolute
    // heights; they become offsets only after the loop.
    Walk w{0, rest, rest, 0, {}};
    // Rounding keeps the simulated time at three seconds: 90 frames at 30 a second, 180 at 60 and
    // 720 at 240.
    int frames = int(std::lround(3 * fps));
    for (int i = 0; i < frames; i++) {
        stage.engine.RunFrame(1.0f / fps);
        float y = stage.Body().Position().y;
        w.highest = std::max(w.highest, y), w.lowest = std::min(w.lowest, y);
    }
    w.end = stage.Body().Position();
    // Height is left out, so that bobbing up and down cannot add to the distance.
    w.distance = glm::length(Vec2(w.end.x - start.x, w.end.z - start.z));
    w.footsteps = stage.Footsteps().stepsPlayed - stepsBefore;
    w.highest -= rest, w.lowest -= rest;
    return w;
}

// The walk at 60 frames a second is checked against fixed numbers and then serves as the yardstick
// for the slower and the faster rate.
TEST(PlayerWalk, ThreeSecondsForwardCrossesChunkSeamsLevelWithAFootstepAUnitAtAnyFrameRate) {
    Walk at60 = WalkForward(60);
    std::printf("walked %.3f in 3 s (%.3f a second), rose %.4f, sank %.4f, %d footsteps\n", at60.distance,
                at60.distance / 3, at60.highest, -at60.lowest, at60.footsteps);
    // Three seconds at the full 3.5 would give 10.5; the walk starts from rest and so covers less.
    EXPECT_NEAR(at60.distance, 9.7f, 0.4f);
    EXPECT_LT(at60.highest, 0.01f) << "no hop at the seams";
    EXPECT_GT(at60.lowest, -0.01f);
    EXPECT_NEAR(at60.end.x, 1.5f, 1e-3f) << "straight ahead";
    // One footstep a unit, give or take one: a walk of 9.7 units passes with 9 or 10 footsteps.
    EXPECT_NEAR(float(at60.footsteps), at60.distance, 1.01f);
    for (float fps : {30.0f, 240.0f}) {
        Walk w = WalkForward(fps);
        EXPECT_NEAR(w.distance, at60.distance, 0.02f) << fps << " frames a second";
        EXPECT_LT(w.highest, 0.01f) << fps;
        // The distance may differ by 0.02 between rates, but the number of footsteps must match
        // exactly.
        EXPECT_EQ(w.footsteps, at60.footsteps) << fps;
    }
}

TEST(PlayerWalk, TopSpeedIsTheWalkSpeedOnTheGroundAndTheFallSpeedInTheAir) {
    PlayStage stage;
    stage.Settle();
    GameInput::virtJoystick = {0, 1};
    float fastest = 0;
    // Two seconds of walking; the largest speed of all frames is kept, so a short peak counts as
    // well as the steady speed.
    for (int i = 0; i < 120; i++) {
        stage.engine.RunFrame(1.0f / 60);
        fastest = std::max(fastest, glm::length(stage.Body().Velocity()));
    }
    // The push stops at 3.5; one push may carry it a little past before drag takes it back.
    EXPECT_GT(fastest, 3.2f);
    EXPECT_LT(fastest, 3.5f + 0.36f);
    EXPECT_TRUE(stage.Controller().Grounded());
}

TEST(PlayerWalk, SlopeCurveHalvesThePushAt45DegreesAndStopsItAt90) {
    // Negative angles and NaN leave the push whole, and from 90 degrees on it is zero. The list
    // pins the ends and the middle of the curve.
    struct Case {
        float degrees, factor;
    } cases[] = {{-120, 1}, {-30, 1}, {0, 1}, {45, 0.5f}, {90, 0}, {130, 0}, {NAN, 1}};
    for (Case c : cases) EXPECT_NEAR(SlopeCurve(c.degrees), c.factor, 1e-5f) << c.degrees;
    // Between the pinned angles the push must still shrink as the slope gets steeper.
    EXPECT_GT(SlopeCurve(20), SlopeCurve(60));
}

/// Holds jump and walks at a platform `blocks` blocks high, two units ahead; returns the final height
/// of the body's bottom and the highest it reached on flat ground before the tower.
std::pair<float, float> JumpAtTower(int blocks) {
    PlayWorld world;
    // The platform is 6 columns wide and 8 deep, so that the body cannot pass beside it and has
    // room to stop on top.
    for (int x = -1; x <= 4; x++)
        for (int z = 4; z < 12; z++) world.towers.push_back({{x, z}, blocks});
    PlayStage stage(world);
    stage.Settle();
    float rest = stage.Body().Position().y;
    GameInput::virtJump = true;
    float peak = 0;
    // One second of jumping with the joystick still at rest, so the peak is measured on flat
    // ground and the tower plays no part in it.
    for (int i = 0; i < 60; i++) {
        stage.engine.RunFrame(1.0f / 60);
        peak = std::max(peak, stage.Body().Position().y - rest);
    }
    // Jump stays held while the walk begins, so the body can jump when it reaches the wall.
    GameInput::virtJoystick = {0, 1};
    stage.Run(3);
    // These inputs belong to GameInput, not to the stage, so they are released here; the second
    // that follows lets the body land before its height is read.
    GameInput::virtJump = false, GameInput::virtJoystick = {0, 0};
    stage.Run(1);
    // The position is 0.9 above the body's bottom: standing on one block it reads 1.9, which gives
    // 1.
    return {stage.Body().Position().y - 0.9f, peak};
}

// A peak near 1.5 clears a block of height 1 but not a wall of height 2, and the two towers show
// both outcomes.
TEST(PlayerJump, AJumpClimbsOneBlockButNotTwo) {
    auto [onOne, peak] = JumpAtTower(1);
    std::printf("jump height %.3f\n", peak);
    EXPECT_NEAR(peak, 1.5f, 0.1f);
    EXPECT_NEAR(onOne, 1, 0.05f) << "stands on the block";
    auto [atTwo, peak2] = JumpAtTower(2);
    EXPECT_NEAR(atTwo, 0, 0.05f) << "stays at the foot of the wall";
}

TEST(PlayerJump, APressInTheAirThatEndsBeforeLandingIsForgotten) {
    PlayStage stage;
    stage.Settle();
    GameInput::virtJump = true;
    stage.Run(2.0f / 60);
    GameInput::virtJump = false;
    stage.Run(0.3f);
    // The rest proves something only if the second press falls in the air, so the test ends here
    // if the body has already landed.
    ASSERT_FALSE(stage.Controller().Grounded());
    GameInput::virtJump = true;
    // The second press lasts a single frame and is released long before the landing.
    stage.Run(1.0f / 60);
    GameInput::virtJump = false;
    stage.Run(1.5f);
    // By now the body has had time to land. If the press had been remembered, the height would
    // still be changing over the next half second.
    float rest = stage.Body().Position().y;
    stage.Run(0.5f);
    EXPECT_NEAR(stage.Body().Position().y, rest, 1e-3f) << "no second jump after landing";
    EXPECT_TRUE(stage.Controller().Grounded());
}

// Heading from the forward vector, between -180 and 180: facing (0, 0, 1) gives 0 and facing (1,
// 0, 0) gives 90. Larger turns wrap, so 300 reads as -60.
float YawOf(const SceneObject& o) {
    Vec3 f = o.Rotation() * kForward;
    return std::atan2(f.x, f.z) * kRad2Deg;
}
float PitchOf(const SceneObject& o) {
    // Rounding can push f.y slightly past 1, where asin would return NaN; the clamp keeps the
    // result between -90 and 90.
    Vec3 f = o.Rotation() * kForward;
    return -std::asin(std::clamp(f.y, -1.0f, 1.0f)) * kRad2Deg;  // positive looks down
}

TEST(PlayerLook, ADragOfOneScreenHeightTurns300DegreesAndPitchStopsAtStraightUpOrDown) {
    PlayStage stage;
    stage.Settle();
    float height = stage.Controller().cam->PixelSize().y;
    ASSERT_GT(height, 0);
    Touch t;
    t.fingerId = 3;
    t.position = {300, 300};
    t.phase = TouchPhase::Began;
    stage.engine.input.FeedTouch(t);
    // The touch gets a frame of its own before it moves, so its start is handled apart from the
    // drag.
    stage.engine.RunFrame(1.0f / 60);
    // One screen height to the right in 30 moves: 300 degrees, which reads as -60.
    for (int i = 0; i < 30; i++) {
        // Each move is a thirtieth of the height, which makes 10 degrees a frame.
        t.position.x += height / 30;
        t.phase = TouchPhase::Moved;
        stage.engine.input.FeedTouch(t);
        stage.engine.RunFrame(1.0f / 60);
    }
    EXPECT_NEAR(YawOf(stage.Player()->Object()), -60, 0.5f);
    EXPECT_NEAR(PitchOf(stage.Eye()), 0, 1e-3f);

    // Far up in one frame, then far down: the camera stops at straight up and straight down,
    // with a finite rotation, and the body does not tilt.
    for (float dy : {-4 * height, 8 * height}) {
        // Screen y grows downward. The first step ends four heights above the start, the second
        // four heights below it, so the loop leaves the camera looking down for the check after
        // it.
        t.position.y += dy;
        stage.engine.input.FeedTouch(t);
        stage.engine.RunFrame(1.0f / 60);
        EXPECT_TRUE(IsFinite(stage.Eye().LocalRotation()));
        EXPECT_NEAR(std::abs(PitchOf(stage.Eye())), 90, 0.01f);
        EXPECT_NEAR((stage.Player()->Object().Rotation() * kUp).y, 1, 1e-5f);
    }
    EXPECT_GT(PitchOf(stage.Eye()), 0) << "a finger moving down looks down";
    t.phase = TouchPhase::Canceled;
    stage.engine.input.FeedTouch(t);
    stage.engine.RunFrame(1.0f / 60);
    // Once the finger is gone, no look input may be left over to turn the view further.
    EXPECT_EQ(GameInput::virtLook, Vec2(0));
}

TEST(PlayerLook, TheMouseTurnsTheViewOnlyWhileTheCursorIsLocked) {
    PlayStage stage({}, /*touch=*/false);
    stage.Settle();
    float before = YawOf(stage.Player()->Object());
    stage.engine.input.FeedMouseMove({700, 400}, {100, 0});
    stage.engine.RunFrame(1.0f / 60);
    EXPECT_NEAR(YawOf(stage.Player()->Object()), before, 1e-4f);
    GameInput::LockCursor();
    stage.engine.input.FeedMouseMove({800, 400}, {100, 0});
    stage.engine.RunFrame(1.0f / 60);
    EXPECT_NEAR(YawOf(stage.Player()->Object()), before + 20, 0.01f) << "0.1 a pixel, twice over";
    // The cursor lock is held by GameInput and not by the stage, so the test undoes it itself.
    GameInput::UnlockCursor();
}

TEST(PlayerLook, TurningWhileWalkingKeepsTheMotionAlongTheNewFacing) {
    PlayStage stage({}, /*touch=*/false);
    stage.Settle();
    stage.engine.input.FeedKey("W", true);
    stage.Run(1);
    // The key is up before the turn, so the speed checked below was gained along the old facing
    // and has been carried over to the new one.
    stage.engine.input.FeedKey("W", false);
    GameInput::LockCursor();
    // At 0.2 degrees a pixel, 450 pixels make 90 degrees.
    stage.engine.input.FeedMouseMove({900, 400}, {450, 0});  // 90 degrees to the right
    stage.engine.RunFrame(1.0f / 60);
    GameInput::UnlockCursor();
    Vec3 v = stage.Body().Velocity();
    EXPECT_GT(v.x, 2.5f);
    EXPECT_NEAR(v.z, 0, 0.05f);
}

}  // namespace
}  // namespace zx::test
