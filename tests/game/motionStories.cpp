// The motion behaviors as small stories on bodies, at several frame rates: physics steps are
// fixed, so the outcome must not depend on how often frames come.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/physics/SphereCollider.h"
#include "game/behaviors/JoystickBehavior.h"
#include "game/behaviors/LookAtBehavior.h"
#include "game/behaviors/MoveBehavior.h"
#include "game/behaviors/MoveWithBehavior.h"
#include "game/behaviors/RigidbodyMoves.h"
#include "game/behaviors/ScaleBehavior.h"
#include "game/behaviors/SpinBehavior.h"
#include "game/behaviors/TeleportBehavior.h"
#include "game/sensors/PulseSensor.h"
#include "logicStory.h"

namespace zx::test {
namespace {

using Condition = EntityBehavior::Condition;
// NaN compares unequal to itself and to every number, so one that leaks into a position or
// rotation fails an exact check instead of slipping through.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Adds one more behavior with each call and replaces none, so two calls on one entity give two
// moves that act together. The returned pointer lets a test change the behavior later.
std::shared_ptr<MoveBehavior> Move(StoryEntity& e, int direction, float speed = 1, Condition c = Condition::BOTH) {
    auto move = e.Behave<MoveBehavior>(c);
    move->target = Target(direction);
    move->speed = speed;
    return move;
}

// The parameter is the frame rate. Tests that use it must build their Story from it and scale any
// tolerance that depends on frame length.
class MotionAtFrameRates : public ::testing::TestWithParam<float> {};

TEST_P(MotionAtFrameRates, APulsedPlatformGoesOutAndComesHomeAndCarriesItsRider) {
    float fps = GetParam();
    // That is 0.1 at 30 frames a second, 0.05 at 60 and 0.0125 at 240.
    float slack = 3 / fps;  // three frames of lag, in time or, at a unit a second, in distance
    Story story(fps);
    StoryEntity& platform = story.Box({0, 0, 0}, Body::Kinematic, {4, 0.5f, 4});
    auto pulse = platform.Sense<PulseSensor>();
    // The times checked below put the on half first: east from 0 to 2 seconds, west from 2 to 4,
    // then east again until the loop ends at 4.5.
    pulse->offTime = pulse->onTime = 2;
    Move(platform, Target::EAST, 1, Condition::ON);
    Move(platform, Target::WEST, 1, Condition::OFF);
    // The platform's top is at 0.25 and the rider's underside at 0.51 - 0.25 = 0.26, so it starts
    // 0.01 clear and settles rather than starting inside the platform.
    StoryEntity& rider = story.Box({0, 0.51f, 0}, Body::Dynamic, {1, 0.5f, 1});

    // Sampled every frame: the platform's farthest point and when it was reached, then its
    // nearest point to home and when; the rider's place at both moments.
    float riderStart = rider.Object().Position().x;
    // The starting values lie outside the platform's path, so the first sample that counts
    // replaces them.
    float peak = -1, trough = 9, riderAtPeak = 0, riderAtTrough = 0;
    double peakTime = 0, troughTime = 0;
    while (story.Now() < 4.5) {
        story.Frame();
        float x = platform.Object().Position().x, r = rider.Object().Position().x - riderStart;
        if (x > peak) peak = x, peakTime = story.Now(), riderAtPeak = r;
        // Without the wait until 3 seconds the start, also near 0, would win as the trough. The
        // strict comparisons keep the first moment at which an extreme is reached.
        if (story.Now() > 3 && x < trough) trough = x, troughTime = story.Now(), riderAtTrough = r;
    }
    EXPECT_NEAR(peak, 2, slack);
    EXPECT_NEAR(peakTime, 2, slack);
    EXPECT_NEAR(trough, 0, slack);
    EXPECT_NEAR(troughTime, 4, slack);
    EXPECT_NEAR(platform.Object().Position().y, 0, 1e-4f) << "a body driven by motion keeps its other axes";
    // The rider is carried by friction alone, out and home with the platform and never twice as
    // far. At the sudden turn it slides on for about v² / (2 μ g) = 0.34 before it is caught.
    EXPECT_NEAR(riderAtPeak, peak, 0.15f);
    // In the formula above v is 2, since the platform swaps +1 for -1 under a rider still going
    // +1. The slip at the start has v = 1, a quarter of the distance or about 0.085, which is why
    // 0.15 is enough at the peak but not here.
    EXPECT_NEAR(riderAtTrough, trough, 0.4f);
}

TEST_P(MotionAtFrameRates, MoveWithASpinningParentIsCarriedRoundIt) {
    float fps = GetParam();
    Story story(fps);
    StoryEntity& parent = story.Box({0, 0, 0});
    auto spin = parent.Behave<SpinBehavior>();
    spin->speed = 90;
    StoryEntity& child = story.Box({2, 0, 0}, Body::Kinematic, Vec3(0.5f));
    child.Behave<MoveWithBehavior>()->target = EntityReference(&parent);
    // Run stops half a frame short of the full second, so rounding in the summed clock cannot add
    // an extra frame and with it extra turn.
    story.Run(1);
    Vec3 at = child.Object().Position();
    // A quarter turn takes (2, 0, 0) to (0, 0, -2). Being one step of 1/60 second late means 1.5
    // degrees, which leaves x at about 2 × sin 1.5° = 0.05 but hardly changes z, so x has the
    // wider tolerance.
    EXPECT_NEAR(at.x, 0, 0.1f);
    EXPECT_NEAR(at.z, -2, 0.01f);
    // The distance is held much tighter than the angle: lag may delay the child along its circle
    // but must not pull it off the circle.
    EXPECT_NEAR(glm::length(at), 2, 1e-3f);
    // It turns with the parent, a step behind it: it follows where the parent stood at the step's
    // start.
    EXPECT_NEAR(QuatToEuler(child.Object().Rotation()).y, QuatToEuler(parent.Object().Rotation()).y, 1.6f);
}

// With a step of 1/60 second, a frame at 30 covers two steps, and at 240 about four frames pass
// for each step.
INSTANTIATE_TEST_SUITE_P(Fps, MotionAtFrameRates, ::testing::Values(30.0f, 60.0f, 240.0f));

TEST(Motion, TowardAnEntityLandsExactlyOnItAndANegativeSpeedMovesAway) {
    Story story;
    // With no body and no behaviors the goal stays put, so the exact comparison below has a fixed
    // point to meet. The near box overlaps it, but a kinematic body is not pushed out.
    StoryEntity& goal = story.Box({0.01f, 5, 0}, Body::None);
    StoryEntity& near = story.Box({0, 5, 0});
    near.Behave<MoveBehavior>()->target = Target(&goal);
    StoryEntity& away = story.Box({-3, 5, 0});
    auto flee = away.Behave<MoveBehavior>();
    flee->target = Target(&goal);
    flee->speed = -2;
    story.Run(1);
    // Exact on purpose: a mover that overshoots the 0.01 gap and hunts around the goal would pass
    // a check with a tolerance.
    EXPECT_EQ(near.Object().Position(), goal.Object().Position());
    // Away from the goal is -x here, so -3 - 2 × 1 = -5. The tolerance covers one step of 2/60 =
    // 0.033.
    EXPECT_NEAR(away.Object().Position().x, -5, 0.05f);
}

TEST(Motion, MovesAddUpAndTurnInTheSameStepButNeverPileUpAgainstAWall) {
    Story story;
    StoryEntity& both = story.Box({0, 0, 0});
    Move(both, Target::NORTH, 1);
    Move(both, Target::EAST, 2);
    both.Behave<SpinBehavior>()->speed = 90;
    story.Run(1);
    // Each of these three tolerances is a little more than one step: 1/60 for north, 2/60 for east
    // and 1.5 degrees for the spin. The spin must not bend the path, as the directions are the
    // world's and not the body's.
    EXPECT_NEAR(both.Object().Position().z, 1, 0.03f);
    EXPECT_NEAR(both.Object().Position().x, 2, 0.05f);
    EXPECT_NEAR(QuatToEuler(both.Object().Rotation()).y, 90, 2);

    // A dynamic body driven into a wall stops there, and stays there however long it pushes.
    story.Box({3, 10, 0}, Body::None, {1, 4, 4});  // the wall, static
    // The wall's near face is at 3 - 0.5 = 2.5, so a pusher of half width 0.5 stops at 2. It
    // arrives after about half a second and pushes for the other four and a half; unblocked it
    // would reach 20.
    StoryEntity& pusher = story.Box({0, 10, 0}, Body::Dynamic, Vec3(1));
    Move(pusher, Target::EAST, 4);
    story.Run(5);
    EXPECT_LT(pusher.Object().Position().x, 2.05f);
    EXPECT_GT(pusher.Object().Position().x, 1.8f);
    EXPECT_NEAR(pusher.Object().Position().y, 10, 1e-3f) << "a moved dynamic body hovers: no motion asked, none had";
}

TEST(Motion, ACharacterKeepsGravityAndNonFiniteValuesMoveNothing) {
    Story story;
    StoryEntity& walker = story.Box({0, 10, 0}, Body::Dynamic);
    Move(walker, Target::UP, 5);
    Move(walker, Target::EAST, 1);
    story.Frame();
    RigidbodyMoves::Of(walker.Object()).isCharacter = true;
    StoryEntity& broken = story.Box({0, 20, 0});
    Move(broken, Target::EAST, kNaN);
    broken.Behave<SpinBehavior>()->speed = std::numeric_limits<float>::infinity();
    story.Run(1);
    // A second of free fall from 10 ends near 10 - 4.9 = 5.1. The frame that ran before the flag
    // was set can add at most about 5/60, so 6 leaves room, while a kept upward speed of 5 would
    // end near 15.
    EXPECT_LT(walker.Object().Position().y, 6) << "falls: the upward part is dropped";
    EXPECT_NEAR(walker.Object().Position().x, 1, 0.05f);
    // Both bad speeds must be dropped before they reach the body, since a single NaN or infinity
    // added to its pose would never leave it.
    EXPECT_EQ(broken.Object().Position(), Vec3(0, 20, 0));
    EXPECT_TRUE(ApproxEqual(broken.Object().Rotation(), Quat(1, 0, 0, 0)));
}

TEST(Motion, MoveWithStaysFiniteOverAZeroScaleAndLetsGoOfADyingParent) {
    Story story;
    StoryEntity& flat = story.Box({0, 0, 0});
    // A zero scale has no inverse, so taking the rider's offset into the parent's space by
    // division would give infinity or NaN. Only finiteness is asked of the rider, not a certain
    // place.
    flat.Object().SetLocalScale(Vec3(0));
    StoryEntity& rider = story.Box({1, 2, 3}, Body::Kinematic, Vec3(0.5f));
    rider.Behave<MoveWithBehavior>()->target = EntityReference(&flat);

    StoryEntity& doomed = story.Box({10, 0, 0});
    Move(doomed, Target::DOWN, 3);  // would drag the body off the place it died at
    StoryEntity& follower = story.Box({12, 0, 0}, Body::Kinematic, Vec3(0.5f));
    follower.Behave<MoveWithBehavior>()->target = EntityReference(&doomed);
    story.Run(0.5);
    EXPECT_TRUE(IsFinite(rider.Object().Position()));
    // No frame runs between this call and the next check, so Die itself has to move the object.
    doomed.Play().Die();
    EXPECT_EQ(doomed.Object().Position(), DynamicEntityComponent::KILL_LOCATION);
    // Taken after the death, with the parent already at KILL_LOCATION: a follower that still held
    // on would be dragged there during the next half second.
    Vec3 before = follower.Object().Position();
    story.Run(0.5);
    EXPECT_EQ(follower.Object().Position(), before);
}

TEST(Motion, AMoveCannotCarryOffWhatMovesWithAParent) {
    Story story;
    StoryEntity& parent = story.Box({0, 0, 0});
    StoryEntity& child = story.Box({2, 0, 0}, Body::Kinematic, Vec3(0.5f));
    child.Behave<MoveWithBehavior>()->target = EntityReference(&parent);
    // Alone, this would take the child to 2 + 3 × 2 = 8. MoveWith has to bring it back to the goal
    // in each step, so that the surplus never grows past 3/60 = 0.05.
    Move(child, Target::EAST, 3);
    story.Run(2);
    EXPECT_NEAR(child.Object().Position().x, 2, 3.0f / 60 + 1e-4f) << "the goal plus one step of Move";
}

TEST(Motion, LookAtTurnsAtItsSpeedAndStaysFiniteLookingStraightUp) {
    Story story;
    StoryEntity& turner = story.Box({0, 0, 0});
    turner.Behave<LookAtBehavior>();  // yaw only, front north, toward east, 120 a second
    StoryEntity& up = story.Box({5, 0, 0});
    auto look = up.Behave<LookAtBehavior>();
    // Straight up has no horizontal part from which a yaw could be worked out, so this is the case
    // where a careless normalisation gives NaN.
    look->target = Target(Target::UP);
    look->yawPitch = {true, true};
    StoryEntity& tilter = story.Box({10, 0, 0});
    auto tilt = tilter.Behave<LookAtBehavior>();
    tilt->target = Target(Target::DOWN);
    tilt->yawPitch = {false, true};
    story.Run(0.5);
    // Half a second at 120 degrees a second is 60, and one step of 2 degrees fits in the
    // tolerance.
    EXPECT_NEAR(QuatToEuler(turner.Object().Rotation()).y, 60, 2.5f);
    EXPECT_NEAR(QuatToEuler(tilter.Object().Rotation()).x, 60, 2.5f) << "pitches down toward the floor";
    EXPECT_NEAR(QuatToEuler(tilter.Object().Rotation()).y, 0, 1e-3f) << "no yaw";
    story.Run(1);
    // Another second would allow 120 degrees more, but only 30 are left, so the turn has to stop
    // at east.
    EXPECT_NEAR(QuatToEuler(turner.Object().Rotation()).y, 90, 0.5f);
    EXPECT_TRUE(IsFinite(up.Object().Rotation()));
}

TEST(Motion, JoystickPushesAlongItsFacingOrUpAndAlwaysToTheRight) {
    using Alignment = JoystickBehavior::JoystickAlignment;
    for (Alignment alignment : {Alignment::HORIZONTAL, Alignment::VERTICAL}) {
        // A new story for each alignment, so that held keys and the distance covered do not carry
        // over.
        Story story;
        StoryEntity& e = story.Box({0, 0, 0});
        auto joystick = e.Behave<JoystickBehavior>();
        joystick->facing = Target(Target::WEST);
        joystick->alignment = alignment;
        joystick->speed = 2;
        story.engine.input.FeedKey("W", true);
        story.engine.input.FeedKey("D", true);
        story.Run(1);
        Vec3 at = e.Object().Position();
        Vec3 forward = alignment == Alignment::HORIZONTAL ? Vec3(-1, 0, 0) : Vec3(0, 1, 0);
        Vec3 right{0, 0, 1};  // to the right of facing west
        // With two keys held, a speed of 2 gives 2 along each axis, or about 1.41 if the diagonal
        // is normalised. A bound of 1 accepts both and still rules out a key that does nothing.
        EXPECT_GT(glm::dot(at, forward), 1) << int(alignment);
        EXPECT_GT(glm::dot(at, right), 1) << int(alignment);
        // Takes away the parts along forward and right and asks that nothing is left: height when
        // HORIZONTAL, movement along x when VERTICAL.
        EXPECT_NEAR(glm::length(at - forward * glm::dot(at, forward) - right * glm::dot(at, right)), 0, 1e-4f);
    }
}

/// Counts what enters a trigger.
class Doorway final : public Component, public ContactListener {
public:
    // Counts entries rather than what is inside now, so a brief pass through is still seen after
    // the traveller has left.
    int entered = 0;
    void OnTriggerEnter(Collider&) override { ++entered; }
};

TEST(Motion, TeleportKeepsOffsetAndVelocityAndTouchesNothingOnTheWay) {
    Story story;
    StoryEntity& from = story.Box({0, 0, 0}, Body::None);
    StoryEntity& to = story.Box({10, 0, 0}, Body::None);
    StoryEntity& between = story.Box({5, 1, 0}, Body::Kinematic, Vec3(2));
    between.trigger = true;
    // Box has already built the play object, and Spawn reads the entity's flag only while
    // building, so the collider has to be told as well.
    between.Object().GetComponent<BoxCollider>()->SetTrigger(true);
    auto& doorway = between.Object().AddComponent<Doorway>();
    StoryEntity& traveller = story.Box({1, 1, 0}, Body::Dynamic, Vec3(0.5f));
    auto* body = traveller.Object().GetComponent<Rigidbody>();
    // Keeps the traveller from falling, so that the only motion besides the teleport is the
    // velocity set below.
    body->useGravity = false;
    auto teleport = traveller.Behave<TeleportBehavior>();
    teleport->target = EntityReference(&to);
    teleport->origin = EntityReference(&from);
    story.Frame();
    body->SetVelocity({0, 0, 1});
    story.Frame();
    story.Run(0.5);
    // The offset from the origin, 1 - 0, is added to the target's 10. The straight way there
    // crosses the trigger, which spans x 4 to 6 at the traveller's height. The drift is along z,
    // so x can be checked closely.
    EXPECT_NEAR(traveller.Object().Position().x, 11, 1e-4f);
    EXPECT_NEAR(body->Velocity().z, 1, 1e-4f);
    EXPECT_EQ(doorway.entered, 0);
}

TEST(Motion, ScaleChangesWhatBlocksAndPutsBackWhatItFound) {
    Story story;
    StoryEntity& wall = story.Box({0, 0, 0});
    // ON and OFF exclude each other, so one of the two scales is in force at a time, and each
    // change of the sensor hands over from one to the other.
    auto wide = wall.Behave<ScaleBehavior>(Condition::ON);
    wide->scale = {2, 1, 1};
    auto gone = wall.Behave<ScaleBehavior>(Condition::OFF);
    gone->scale = Vec3(0);
    wall.Sense<HandSensor>();
    // Casts from x = -5 toward the wall, so the distance shows its width: 4.5 for width 1, 4 for
    // width 2. A miss gives -1, which is no distance and must be tested for apart.
    auto hitAt = [&] {
        RaycastHit hit;
        return PhysicsWorld::Of(story.GetScene()).Raycast({-5, 0, 0}, {1, 0, 0}, hit, 20) ? hit.distance : -1.0f;
    };
    story.Run(0.1);
    EXPECT_EQ(wall.Object().LocalScale(), Vec3(0));
    EXPECT_TRUE(hitAt() < 0 || hitAt() > 4.9f) << "a zero scale leaves nothing to block";
    wall.Hand().AddActivator(kEmptyActivator);
    story.Run(0.1);
    EXPECT_NEAR(hitAt(), 4, 1e-3f) << "twice as wide";
    wall.Hand().ClearActivators();
    // Lets the zero scale take hold again before the wide one returns, so the last check also
    // shows that neither 0 nor the earlier 2 is mistaken for the width that was found.
    story.Run(0.1);
    wide->scale = {kNaN, 1, 1};  // a stored NaN keeps the axis it found
    wall.Hand().AddActivator(kEmptyActivator);
    story.Run(0.1);
    EXPECT_NEAR(hitAt(), 4.5f, 1e-3f) << "the width it found, 1, is kept";
    EXPECT_EQ(ScaleComponent::AdjustPreviewScale(0), 0.1f);
    // Small values are pushed out to a size of 0.1 with their sign kept; zero counts as positive.
    EXPECT_EQ(ScaleComponent::AdjustPreviewScale(-0.05f), -0.1f);
}

}  // namespace
}  // namespace zx::test
