// Contact reports: which pairs report what, balance, order, and the reports that destroying,
// disabling, sleeping and teleporting do and do not send.
#include <gtest/gtest.h>

#include "physicsStage.h"

namespace zx::test {
namespace {

using Events = std::vector<std::string>;

// Each log is compared whole, so a repeated enter or a stray exit during the three seconds would
// fail the test as surely as a missing report.
TEST(PhysicsContacts, BallLandingReportsOneCollisionToBothSidesEvenWhenDisabled) {
    PhysicsStage stage;
    SceneObject& floor = stage.Floor();
    SceneObject& ball = stage.Ball({0, 2, 0});
    ContactLog& floorLog = PhysicsStage::Log(floor);
    ContactLog& ballLog = PhysicsStage::Log(ball);
    // Disabling the listener must not silence it; its log is expected to fill just as the floor's
    // does.
    ballLog.SetEnabled(false);
    stage.Run(3);

    EXPECT_EQ(floorLog.events, Events{"collision enter Ball"});
    EXPECT_EQ(ballLog.events, Events{"collision enter Floor"});
    ASSERT_EQ(ballLog.collisions.size(), 1u);
    // The velocity is the other side's less one's own. The ball falls and the floor is still, so
    // the ball reads it as upward and the floor reads the same landing as downward.
    const Collision& c = ballLog.collisions[0];
    EXPECT_GT(c.relativeVelocity.y, 4) << "the floor, seen from the falling ball, comes up";
    EXPECT_GT(c.normal.y, 0.9f) << "the normal points from the floor to the ball";
    EXPECT_EQ(c.object, &floor);
    EXPECT_LT(floorLog.collisions[0].relativeVelocity.y, -4);
    EXPECT_EQ(floorLog.collisions[0].rigidbody, ball.GetComponent<Rigidbody>());
}

// Nothing lies under the zone, so the ball enters from above, leaves below and keeps falling for
// the rest of the two seconds.
TEST(PhysicsContacts, TriggerReportsEnterAndExitOnceEach) {
    PhysicsStage stage;
    SceneObject& zone = stage.Zone({0, 0, 0});
    SceneObject& ball = stage.Ball({0, 3, 0});
    ContactLog& zoneLog = PhysicsStage::Log(zone);
    ContactLog& ballLog = PhysicsStage::Log(ball);
    stage.Run(2);

    EXPECT_EQ(zoneLog.events, (Events{"trigger enter Ball", "trigger exit Ball"}));
    EXPECT_EQ(ballLog.events, (Events{"trigger enter Zone", "trigger exit Zone"}));
    EXPECT_LT(ball.Position().y, -3) << "a trigger blocks nothing";
}

// Each case builds its own stage with a pair of unit boxes and compares all that A hears. A static
// kind is a collider without a body.
TEST(PhysicsContacts, WhichPairsReport) {
    enum Kind { StaticSolid, StaticTrigger, KinematicSolid, KinematicTrigger, DynamicSolid };
    struct Case {
        Kind a, b;
        float gap;  // between the two unit boxes, negative for overlap
        const char* expected;
    } cases[] = {
        {KinematicSolid, KinematicSolid, -0.5f, ""},
        {StaticSolid, KinematicSolid, -0.5f, ""},
        {StaticTrigger, StaticSolid, -0.5f, ""},
        {StaticTrigger, StaticTrigger, -0.5f, ""},
        {StaticTrigger, KinematicSolid, -0.5f, "trigger enter B"},
        {KinematicTrigger, KinematicSolid, -0.5f, "trigger enter B"},
        {KinematicTrigger, KinematicTrigger, -0.5f, "trigger enter B"},
        {KinematicTrigger, StaticSolid, -0.5f, "trigger enter B"},
        {StaticTrigger, KinematicSolid, 0.0f, ""},     // flush: no overlap
        {StaticTrigger, KinematicSolid, -0.005f, ""},  // nor a graze
        {StaticTrigger, DynamicSolid, -0.5f, "trigger enter B"},
        {StaticSolid, DynamicSolid, 0.0f, "collision enter B"},
        {StaticSolid, DynamicSolid, 0.5f, ""},
    };
    for (const Case& c : cases) {
        PhysicsStage stage;
        auto make = [&](Kind kind, const char* name, float x) {
            SceneObject& o = stage.Object(name, {x, 0, 0});
            auto& box = o.AddComponent<BoxCollider>();
            box.SetTrigger(kind == StaticTrigger || kind == KinematicTrigger);
            // This relies on the order of the enum: the kinds from KinematicSolid on have a body,
            // and the two before it do not.
            if (kind >= KinematicSolid) {
                auto& rb = o.AddComponent<Rigidbody>();
                rb.SetKinematic(kind != DynamicSolid);
                // Without this a dynamic box would fall away from its partner, and the gap under
                // test would not last.
                rb.useGravity = false;
            }
            return &o;
        };
        ContactLog& log = PhysicsStage::Log(*make(c.a, "A", 0));
        // Both boxes are 1 wide, so centres 1 + gap apart leave just that gap between their faces:
        // -0.5 puts B at x = 0.5, overlapping A by half.
        make(c.b, "B", 1 + c.gap);
        stage.Run(0.5f);
        Events expected;
        if (*c.expected) expected.push_back(c.expected);
        EXPECT_EQ(log.events, expected) << int(c.a) << " against " << int(c.b) << " at gap " << c.gap;
    }
}

// The ball lies wholly within the zone, far from its faces at 5 to each side, so the overlap has
// to count the inside and not just the surface. It starts at rest on the floor at -2, which lets
// it fall asleep in time.
TEST(PhysicsContacts, ContainedBodiesAndBodiesAtRestStayInside) {
    PhysicsStage stage;
    SceneObject& zone = stage.Zone({0, 0, 0}, Vec3(10));
    stage.Floor(-2);
    stage.Ball({0, -1.5f, 0}, 0.5f, "Small");
    ContactLog& log = PhysicsStage::Log(zone);
    stage.Run(6);
    EXPECT_TRUE(stage.GetScene().Find("Small")->GetComponent<Rigidbody>()->IsSleeping());
    EXPECT_EQ(log.events, Events{"trigger enter Small"}) << "sleep ends nothing";
}

TEST(PhysicsContacts, DestroyingOrDisablingAColliderSendsItsExitsAtOnce) {
    PhysicsStage stage;
    stage.Floor();
    SceneObject& zone = stage.Zone({0, 0, 0});
    SceneObject& ball = stage.Ball({0, 0.5f, 0});
    SceneObject& crate = stage.Crate({3, 0.5f, 0});
    ContactLog& zoneLog = PhysicsStage::Log(zone);
    ContactLog& ballLog = PhysicsStage::Log(ball);
    ContactLog& crateLog = PhysicsStage::Log(crate);
    stage.Run(0.5f);
    ASSERT_EQ(ballLog.events, (Events{"collision enter Floor", "trigger enter Zone"}));

    // No step runs between this call and the checks, so the exits must be sent from within Destroy
    // itself. The ball's log is read only before the next run, while the object is still there to
    // be read.
    ball.Destroy();
    EXPECT_EQ(zoneLog.events, (Events{"trigger enter Ball", "trigger exit Ball"})) << "at once, names intact";
    EXPECT_EQ(ballLog.events,
              (Events{"collision enter Floor", "trigger enter Zone", "collision exit Floor", "trigger exit Zone"}))
        << "both sides stay balanced";

    // Here only the collider goes and its body stays, yet the contact with the floor has to end
    // just as promptly.
    crate.GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(crateLog.events, (Events{"collision enter Floor", "collision exit Floor"}));
    crate.GetComponent<BoxCollider>()->SetEnabled(true);
    // Unlike the exit, the new enter needs a step, since contacts are found while stepping.
    stage.Run(0.1f);
    EXPECT_EQ(crateLog.events.back(), "collision enter Floor") << "and enabling it again begins anew";
    // The crate spans 2.5 to 3.5 in x, outside the zone that ends at 1, so the zone has heard of
    // nothing but the ball.
    EXPECT_EQ(zoneLog.events.size(), 2u);
}

TEST(PhysicsContacts, TeleportingReportsOnlyPairsThatReallyChanged) {
    PhysicsStage stage;
    SceneObject& zone = stage.Zone({0, 0, 0}, Vec3(4));
    SceneObject& box = stage.Crate({0, 0, 0}, Vec3(1), true, "Box");
    ContactLog& log = PhysicsStage::Log(zone);
    stage.Steps(2);
    // The box now spans 0.5 to 1.5 in x, within the zone's 2. A jump handled as leaving and coming
    // back would add an exit and a second enter here.
    box.SetPosition({1, 0.5f, 0});  // still inside
    stage.Steps(2);
    box.SetPosition({10, 0, 0});
    stage.Steps(1);
    EXPECT_EQ(log.events, (Events{"trigger enter Box", "trigger exit Box"}));
}

TEST(PhysicsContacts, TurningInPlaceKeepsASpheresOverlapsButNotAnUprightBars) {
    // Both stand on the floor, pressed 0.05 into it, on kinematic bodies turned every step.
    PhysicsStage stage;
    stage.Floor();
    SceneObject& orb = stage.Object("Orb", {0, 0.45f, 0});
    // The sphere keeps its default radius of 0.5, so a centre at 0.45 gives the depth of 0.05.
    orb.AddComponent<SphereCollider>().SetTrigger(true);
    orb.AddComponent<Rigidbody>().SetKinematic(true);
    SceneObject& bar = stage.Object("Bar", {5, 1.45f, 0});
    auto& box = bar.AddComponent<BoxCollider>();
    box.SetSize({0.2f, 3, 0.2f});
    box.SetTrigger(true);
    bar.AddComponent<Rigidbody>().SetKinematic(true);
    ContactLog& orbLog = PhysicsStage::Log(orb);
    ContactLog& barLog = PhysicsStage::Log(bar);
    for (int i = 1; i <= 30; i++) {
        // The slanted axis is of unit length, and 30 steps of 12 degrees make a full turn. An
        // overlap that was dropped whenever the rotation changed would show up as extra events.
        orb.GetComponent<Rigidbody>()->MoveRotation(AngleAxis(12.0f * float(i), Vec3(0.6f, 0, 0.8f)));
        // The bar ends flat at 90 degrees. At 21 it reaches only about 1.44 below its centre, less
        // than the 1.45 down to the floor, so it has left by then.
        bar.GetComponent<Rigidbody>()->MoveRotation(AngleAxis(3.0f * float(i), Vec3(0, 0, 1)));
        stage.Steps(1);
    }
    EXPECT_EQ(orbLog.events, Events{"trigger enter Floor"}) << "a sphere turned about its centre covers the same";
    EXPECT_EQ(barLog.events, (Events{"trigger enter Floor", "trigger exit Floor"}))
        << "lying down, it leaves the floor";

    // At 0.6 the sphere's lowest point is 0.1 above the floor. The exit shows that its overlap was
    // still being tested and not merely remembered.
    orb.GetComponent<Rigidbody>()->MovePosition({0, 0.6f, 0});
    stage.Steps(1);
    EXPECT_EQ(orbLog.events, (Events{"trigger enter Floor", "trigger exit Floor"}));
}

TEST(PhysicsContacts, ReportsComeInTheOrderTheCollidersWereMade) {
    PhysicsStage stage;
    SceneObject& zone = stage.Zone({0, 0, 0}, {10, 1, 10});
    // The letter sets the place, so C is at x = 2 and A at 0. All fall from one height without
    // touching each other and enter in the same step, which leaves the order of making as the only
    // one that gives C, A, D, B.
    for (const char* name : {"C", "A", "D", "B"}) stage.Ball({float(name[0] - 'A'), 2, 0}, 0.4f, name);
    ContactLog& log = PhysicsStage::Log(zone);
    stage.Run(0.5f);
    EXPECT_EQ(log.events, (Events{"trigger enter C", "trigger enter A", "trigger enter D", "trigger enter B"}));
}

// The colliders are on the children and the body on their parent. The floor's reports name the
// child that touched, while the body's object gets one report for each child.
TEST(PhysicsContacts, EachColliderOfACompoundBodyReportsItsOwnPair) {
    PhysicsStage stage;
    SceneObject& floor = stage.Floor();
    SceneObject& bench = stage.Object("Bench", {0, 2, 0});
    for (float x : {-1.0f, 1.0f}) {
        SceneObject& leg = stage.GetScene().CreateObject(x < 0 ? "Left" : "Right", &bench);
        leg.SetLocalPosition({x, 0, 0});
        leg.AddComponent<BoxCollider>().SetSize({0.5f, 1, 0.5f});
    }
    bench.AddComponent<Rigidbody>();
    ContactLog& floorLog = PhysicsStage::Log(floor);
    ContactLog& benchLog = PhysicsStage::Log(bench);
    stage.Run(2);

    EXPECT_EQ(floorLog.events, (Events{"collision enter Left", "collision enter Right"}));
    EXPECT_EQ(benchLog.events, (Events{"collision enter Floor", "collision enter Floor"}))
        << "the body's object hears of both of its colliders";
    // The legs are 1 high and centred on the body, so it comes to rest half of that above the
    // floor.
    EXPECT_NEAR(bench.Position().y, 0.5f, 0.02f);
}

// The 16 voxels form a slab with its top at 0, all carried by one kinematic body. Its colliders
// are switched between trigger and solid while that body is live.
TEST(PhysicsContacts, VoxelTriggersTurnedSolidCarryWhatFalls) {
    PhysicsStage stage;
    SceneObject& substance = stage.Object("Substance", {0, 0, 0});
    std::vector<BoxCollider*> voxels;
    for (int x = -2; x < 2; x++)
        for (int z = -2; z < 2; z++) {
            SceneObject& voxel = stage.GetScene().CreateObject("Voxel", &substance);
            voxel.SetLocalPosition({x + 0.5f, -0.5f, z + 0.5f});
            voxels.push_back(&voxel.AddComponent<BoxCollider>());
            voxels.back()->SetTrigger(true);
        }
    substance.AddComponent<Rigidbody>().SetKinematic(true);
    ContactLog& log = PhysicsStage::Log(substance);
    // The ball comes down on the middle of a voxel, and with a radius of 0.3 it stays within that
    // one's sides.
    SceneObject& first = stage.Ball({0.5f, 2, 0.5f}, 0.3f, "First");
    stage.Run(1.5f);
    EXPECT_LT(first.Position().y, -2) << "triggers let it through";
    EXPECT_EQ(log.events.front(), "trigger enter First");

    // The body is left alone, so the change of each collider has to reach the compound already
    // built. The second ball comes down over another voxel to try it.
    for (BoxCollider* voxel : voxels) voxel->SetTrigger(false);
    SceneObject& second = stage.Ball({-0.5f, 2, -0.5f}, 0.3f, "Second");
    stage.Run(1.5f);
    EXPECT_NEAR(second.Position().y, 0.3f, 0.02f) << "solid voxels hold it";
    EXPECT_EQ(log.events.back(), "collision enter Second");
}

// The setting belongs to one trigger, not to its object, and covers the named object's own
// colliders, not those of its children.
TEST(PhysicsContacts, ATriggerIgnoresOnlyTheCollidersOnTheObjectItNames) {
    // A kinematic body with a collider on its object and one on a child, a visitor beside it,
    // and two triggers on one object about them, the first of which ignores the body's object.
    PhysicsStage stage;
    SceneObject& ball = stage.Crate({0, 0, 0}, Vec3(1), true, "Ball");
    SceneObject& arm = stage.GetScene().CreateObject("Arm", &ball);
    arm.SetLocalPosition({0, 1, 0});
    arm.AddComponent<BoxCollider>().SetSize(Vec3(0.5f));
    stage.Crate({1.5f, 0, 0}, Vec3(1), true, "Visitor");
    SceneObject& range = stage.Object("Range", {0, 0, 0});
    auto& ignoring = range.AddComponent<SphereCollider>();
    // A radius of 2 takes in the ball, the arm and the visitor alike, so a missing report can only
    // come from the ignoring.
    ignoring.SetRadius(2);
    ignoring.SetTrigger(true);
    ignoring.IgnoreTriggerOverlapsWith(&ball);
    auto& other = range.AddComponent<SphereCollider>();
    other.SetRadius(3);
    other.SetTrigger(true);
    ContactLog& rangeLog = PhysicsStage::Log(range);
    ContactLog& ballLog = PhysicsStage::Log(ball);
    stage.Steps(2);
    EXPECT_EQ(rangeLog.events, (Events{"trigger enter Ball", "trigger enter Arm", "trigger enter Arm",
                                       "trigger enter Visitor", "trigger enter Visitor"}))
        << "the other trigger meets the object, and the ignoring one meets its child and the visitor";
    // The arm has no body of its own, so its two reports reach the ball's object along with the
    // one from the other trigger: three in all.
    EXPECT_EQ(ballLog.events, Events(3, "trigger enter Range"));

    // Null lifts the ignoring. The bodies stay where they are, so the next step must take up the
    // change without any movement to prompt it.
    ignoring.IgnoreTriggerOverlapsWith(nullptr);
    stage.Steps(1);
    ignoring.IgnoreTriggerOverlapsWith(&ball);
    stage.Steps(1);
    // The first five events were checked above. What follows them must be this one pair alone,
    // without the other trigger repeating its own.
    EXPECT_EQ(Events(rangeLog.events.begin() + 5, rangeLog.events.end()),
              (Events{"trigger enter Ball", "trigger exit Ball"}))
        << "a pair begins once it is no longer ignored and ends once it is again; the others go on";
    EXPECT_EQ(Events(ballLog.events.begin() + 3, ballLog.events.end()),
              (Events{"trigger enter Range", "trigger exit Range"}));
}

// The second ball keeps its default layer and has to rest on the same floor, which shows that only
// the pair of layers 3 and 4 was switched off.
TEST(PhysicsContacts, LayersThatDoNotMeetPassThroughEachOther) {
    PhysicsStage stage;
    stage.Floor().SetLayer(4);
    SceneObject& ghost = stage.Ball({0, 2, 0}, 0.5f, "Ghost");
    SceneObject& ball = stage.Ball({3, 2, 0});
    ghost.SetLayer(3);
    stage.World().SetLayerCollision(3, 4, false);
    stage.Run(1.5f);
    EXPECT_LT(ghost.Position().y, -2);
    EXPECT_NEAR(ball.Position().y, 0.5f, 0.02f);

    stage.World().SetLayerCollision(3, 4, true);
    // By now the ghost is far below the floor, so it is put back above to meet it again.
    ghost.SetPosition({0, 2, 0});
    stage.Run(1.5f);
    EXPECT_NEAR(ghost.Position().y, 0.5f, 0.02f);
}

}  // namespace
}  // namespace zx::test
