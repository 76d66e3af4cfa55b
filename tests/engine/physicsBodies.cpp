// Bodies: falling, resting, forces, drag, moves, teleports, frozen axes and the guards against
// bad input.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "physicsStage.h"

namespace zx::test {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(PhysicsBodies, BallComesToRestOnTheFloorAndSleeps) {
    PhysicsStage stage;
    stage.Floor();
    auto& ball = *stage.Ball({0, 3, 0}).GetComponent<Rigidbody>();

    stage.Run(2);
    // The ball's radius is 0.5 and the floor's top lies at 0, which puts the resting centre at
    // 0.5.
    EXPECT_NEAR(ball.Position().y, 0.5f, 0.02f);
    EXPECT_LT(glm::length(ball.Velocity()), 0.05f);
    stage.Run(3);
    EXPECT_TRUE(ball.IsSleeping());
}

TEST(PhysicsBodies, TumblingCrateSettlesOnAFace) {
    PhysicsStage stage;
    stage.Floor();
    SceneObject& crate = stage.Crate({0, 2, 0});
    crate.SetRotation(EulerToQuat({0, 0, 30}));
    stage.Run(4);
    // Half the edge of a unit crate. Balanced on an edge, its centre would be about 0.71 high.
    EXPECT_NEAR(crate.Position().y, 0.5f, 0.02f);
    EXPECT_GT(std::abs(glm::dot(crate.Up(), kUp)) + std::abs(glm::dot(crate.Right(), kUp)), 0.999f);
}

TEST(PhysicsBodies, OutcomeDoesNotDependOnTheFrameRate) {
    // Plays the same scene in frames of 1/fps until two seconds of fixed time have passed. The
    // 1e-6 keeps rounding in the summed time from adding another step.
    auto run = [](float fps) {
        PhysicsStage stage;
        stage.Floor();
        stage.Crate({0.3f, 4, 0}, Vec3(1), false).SetRotation(EulerToQuat({20, 30, 10}));
        auto& ball = *stage.Ball({0, 2, 0.2f}).GetComponent<Rigidbody>();
        ball.SetVelocity({1, 0, 0});
        while (stage.engine.time.fixedTime < 2 - 1e-6) stage.engine.RunFrame(1 / fps);
        return std::pair(ball.Position(), stage.engine.time.fixedTime);
    };
    auto [at60, t60] = run(60);
    for (float fps : {30.0f, 240.0f}) {
        auto [at, t] = run(fps);
        EXPECT_EQ(t, t60) << fps;
        // The comparison is exact on purpose: at 30 fps a frame holds two steps and at 240 fps a
        // step comes every fourth frame, yet the same 120 steps must run with the same results.
        EXPECT_EQ(at, at60) << fps << " fps";
    }
}

TEST(PhysicsBodies, ForceModesChangeVelocityByMassAndTime) {
    // With steps of 1/60 s, Force is divided by mass and lasts one step (0.05), Acceleration
    // leaves out the mass (0.1), Impulse is divided by mass but not spread over time (3), and
    // VelocityChange is taken as it is (6).
    struct Case {
        ForceMode mode;
        float expected;  // speed after one step of a 2 kg body pushed with 6
    } cases[] = {
        {ForceMode::Force, 6.0f / 2 / 60},
        {ForceMode::Acceleration, 6.0f / 60},
        {ForceMode::Impulse, 6.0f / 2},
        {ForceMode::VelocityChange, 6.0f},
    };
    for (const Case& c : cases) {
        PhysicsStage stage;
        auto& body = *stage.Ball({0, 0, 0}).GetComponent<Rigidbody>();
        body.useGravity = false;
        body.SetMass(2);
        stage.Steps(1);
        body.AddForce({6, 0, 0}, c.mode);
        EXPECT_EQ(body.Velocity().x, 0) << "forces wait for the step";
        stage.Steps(1);
        EXPECT_NEAR(body.Velocity().x, c.expected, 1e-4f) << int(c.mode);
    }
}

TEST(PhysicsBodies, ForceAtAPointSpinsTheBodyAndPointVelocityFollows) {
    PhysicsStage stage;
    auto& body = *stage.Ball({0, 0, 0}).GetComponent<Rigidbody>();
    body.useGravity = false;
    body.angularDrag = 0;
    body.AddForceAtPosition({0, 0, 1}, {0.5f, 0, 0}, ForceMode::Impulse);
    stage.Steps(1);

    Vec3 w = body.AngularVelocity();
    EXPECT_LT(w.y, -0.1f);  // +X pushed along +Z turns about -Y
    EXPECT_NEAR(w.x, 0, 1e-4f);
    Vec3 edge = body.WorldCenterOfMass() + Vec3(0.5f, 0, 0);
    // The velocity at a point is the centre's plus the spin crossed with the arm. For an arm of
    // 0.5 along x the z part is -w.y * 0.5, so with w.y negative this edge moves faster than the
    // centre.
    EXPECT_NEAR(body.PointVelocity(edge).z, body.Velocity().z - w.y * 0.5f, 1e-4f);
}

TEST(PhysicsBodies, DragScalesVelocityEachStepWithoutStoppingItDead) {
    PhysicsStage stage;
    auto& body = *stage.Ball({0, 0, 0}).GetComponent<Rigidbody>();
    body.useGravity = false;
    body.drag = 5;
    body.SetVelocity({6, 0, 0});
    stage.Steps(10);
    // Each step multiplies the velocity by 1 - 5/60, about 0.917, which leaves about 2.5 of the 6
    // after ten steps.
    EXPECT_NEAR(body.Velocity().x, 6 * std::pow(1 - 5.0f / 60, 10.0f), 1e-3f);

    // The factor would be 1 - 100/60, about -0.67, so it has to be held at 0.
    body.drag = 100;  // more than one step can take: the body stops, it does not turn round
    stage.Steps(1);
    EXPECT_EQ(body.Velocity().x, 0);
}

TEST(PhysicsBodies, GravityIsPerBodyAndSurvivesSwitchingKinematic) {
    PhysicsStage stage;
    auto& floating = *stage.Ball({0, 5, 0}).GetComponent<Rigidbody>();
    auto& falling = *stage.Ball({3, 5, 0}).GetComponent<Rigidbody>();
    floating.useGravity = false;
    falling.SetKinematic(true);
    stage.Steps(10);
    // The ten kinematic steps must not cost the body its gravity: half a second after the switch
    // it has to have fallen by more than 1.
    falling.SetKinematic(false);
    stage.Run(0.5f);

    EXPECT_FLOAT_EQ(floating.Position().y, 5);
    EXPECT_LT(falling.Position().y, 4);
}

TEST(PhysicsBodies, MoveRequestsApplyAtTheStepAndTheLastWins) {
    PhysicsStage stage;
    auto& mover = *stage.Crate({0, 0, 0}, Vec3(1), true).GetComponent<Rigidbody>();
    mover.MovePosition({5, 0, 0});
    // Replaces the request before it. Had the first won, the body would end at 5, and had the two
    // been added, at 6.
    mover.MovePosition({1, 0, 0});
    EXPECT_EQ(mover.Position(), Vec3(0)) << "nothing moves before the step";
    stage.Steps(1);

    EXPECT_NEAR(mover.Position().x, 1, 1e-5f);
    // A quarter of the way from the last step's position, 0, to the new one, 1.
    EXPECT_NEAR(mover.InterpolatedPosition(0.25f).x, 0.25f, 1e-5f) << "drawn between the steps";
    // One unit in a step of 1/60 s makes 60 a second. The next step has no request, so the
    // displacement and with it the velocity fall to 0.
    EXPECT_NEAR(mover.Velocity().x, 60, 1e-2f) << "a kinematic body's velocity is its displacement per step";
    stage.Steps(1);
    EXPECT_EQ(mover.Velocity(), Vec3(0));
}

TEST(PhysicsBodies, DynamicMoversStopAtWallsAndKeepTheirOwnVelocity) {
    PhysicsStage stage;
    stage.Object("Wall", {3, 0, 0}).AddComponent<BoxCollider>().SetSize({1, 4, 4});
    auto& mover = *stage.Crate({0, 0, 0}).GetComponent<Rigidbody>();
    mover.useGravity = false;
    // The requests go on to x = 6, but the wall's near face is at 2.5 and the crate is half a unit
    // deep, so its centre stops at 2.
    for (int i = 1; i <= 60; i++) {
        mover.MovePosition({i * 0.1f, 0, 0});
        stage.Steps(1);
    }
    EXPECT_NEAR(mover.Position().x, 2, 0.05f) << "flush against the wall";
    EXPECT_LT(glm::length(mover.Velocity()), 0.01f) << "the moves lent it no speed";
}

TEST(PhysicsBodies, KinematicPlatformLiftsAndPushesDynamicBodies) {
    PhysicsStage stage;
    auto& platform = *stage.Crate({0, 0, 0}, {4, 0.5f, 4}, true).GetComponent<Rigidbody>();
    auto& rider = *stage.Crate({0, 0.75f, 0}).GetComponent<Rigidbody>();
    auto& pushed = *stage.Ball({3, 1.5f, 0}).GetComponent<Rigidbody>();
    // Without gravity the ball hangs in the rider's path, clear of the platform, so only the rider
    // can push it along.
    pushed.useGravity = false;
    // The platform ends at x = 3 and y = 1.2. Its top is 0.25 above its centre and the rider's
    // centre 0.5 above that, which gives the height expected below. The rider may slip a little,
    // so its x is only bounded from below.
    for (int i = 1; i <= 120; i++) {
        platform.MovePosition({i * 0.025f, i * 0.01f, 0});
        stage.Steps(1);
    }
    EXPECT_NEAR(rider.Position().y, 1.2f + 0.25f + 0.5f, 0.05f) << "carried up";
    EXPECT_GT(rider.Position().x, 2.0f) << "and along";
    EXPECT_GT(pushed.Position().x, 3.4f) << "the rider pushed the ball";
}

TEST(PhysicsBodies, SettingTheTransformTeleportsAndKeepsTheVelocity) {
    PhysicsStage stage;
    auto& body = *stage.Ball({0, 0, 0}).GetComponent<Rigidbody>();
    body.useGravity = false;
    body.SetVelocity({2, 0, 0});
    stage.Steps(1);
    body.Object().SetPosition({10, 0, 0});

    RaycastHit hit;
    // No step has run since the transform was set, so the cast itself has to work with the new
    // position.
    EXPECT_TRUE(stage.World().Raycast({10, 5, 0}, {0, -1, 0}, hit)) << "the next cast sees it";
    stage.Steps(1);
    // One step at speed 2 from the new place: the teleport neither added to the velocity nor
    // cleared it.
    EXPECT_NEAR(body.Position().x, 10 + 2.0f / 60, 1e-4f);
    EXPECT_FLOAT_EQ(body.Velocity().x, 2);
}

TEST(PhysicsBodies, FrozenAxesHoldAgainstGravityAndSpin) {
    PhysicsStage stage;
    auto& body = *stage.Ball({0, 2, 0}).GetComponent<Rigidbody>();
    body.SetConstraints(kFreezePositionY | kFreezeRotation);
    // The push acts 0.5 above the centre and would set a free ball spinning. With rotation and
    // height frozen only the slide along x is left.
    body.AddForceAtPosition({1, 0, 0}, {0, 2.5f, 0}, ForceMode::Impulse);
    stage.Steps(30);

    EXPECT_FLOAT_EQ(body.Position().y, 2);
    EXPECT_GT(body.Position().x, 0.1f);
    EXPECT_TRUE(ApproxEqual(body.Rotation(), Quat(1, 0, 0, 0)));
}

/// A rod 4 long along x with its pivot at the origin, weightless and stepped once.
Rigidbody& Rod(PhysicsStage& stage) {
    SceneObject& o = stage.Object("Rod", {0, 0, 0});
    o.AddComponent<BoxCollider>().SetSize({4, 0.2f, 0.2f});
    auto& body = o.AddComponent<Rigidbody>();
    body.useGravity = false;
    body.angularDrag = 0;
    stage.Steps(1);
    return body;
}

TEST(PhysicsBodies, CentreOfMassCanBeSetAndForcesThroughItDoNotTurn) {
    PhysicsStage stage;
    Rigidbody& body = Rod(stage);
    EXPECT_EQ(body.CenterOfMass(), Vec3(0));

    body.SetCenterOfMass({1.5f, 0, 0});
    // The centre is set in the body's own space. The rod sits unturned at the origin, so here both
    // spaces agree.
    EXPECT_EQ(body.WorldCenterOfMass(), Vec3(1.5f, 0, 0));
    // The push goes through the new centre and so has no lever arm. About the middle of the box,
    // 1.5 away, it would turn the rod.
    body.AddForceAtPosition({0, 0, 3}, {1.5f, 0, 0}, ForceMode::Impulse);
    stage.Steps(10);
    EXPECT_LT(glm::length(body.AngularVelocity()), 1e-4f);
    EXPECT_NEAR(body.Position().x, 0, 1e-4f) << "the pivot stays where it was, only displaced";
    EXPECT_GT(body.Position().z, 0.2f);
}

TEST(PhysicsBodies, ABodyTurnsAboutTheCentreOfMassSetOnIt) {
    PhysicsStage stage;
    Rigidbody& body = Rod(stage);

    body.SetCenterOfMass({1.5f, 0, 0});
    body.SetAngularVelocity({0, 1, 0});
    stage.Steps(30);
    // Half a second at one radian a second about the point 1.5 along the rod: the pivot goes round
    // it, and the centre stays where it was set.
    EXPECT_NEAR(glm::length(body.Position() - Vec3(1.5f, 0, 0)), 1.5f, 1e-2f);
    EXPECT_NEAR(glm::angle(body.Rotation()), 0.5f, 1e-2f);
    // A turn of 0.5 radians at a radius of 1.5 moves the pivot by 2 * 1.5 * sin(0.25), about 0.74.
    EXPECT_GT(glm::length(body.Position()), 0.5f) << "the pivot moved, as the body turned about its centre of mass";
    EXPECT_NEAR(glm::length(body.WorldCenterOfMass() - Vec3(1.5f, 0, 0)), 0, 1e-2f);
}

TEST(PhysicsBodies, FastSmallBallsDoNotTunnelThroughThinWalls) {
    PhysicsStage stage;
    SceneObject& wall = stage.Object("Wall", {5, 0, 0});
    wall.AddComponent<BoxCollider>().SetSize({0.2f, 10, 10});
    auto& ball = *stage.Ball({0, 0, 0}).GetComponent<Rigidbody>();
    ball.useGravity = false;
    // At 60 a second the ball covers 1 unit in a step, five times the wall's thickness, so
    // checking only the positions at the end of steps could miss the wall. Its near face is at
    // 4.9, which stops the ball's centre near 4.4.
    ball.SetVelocity({60, 0, 0});
    stage.Steps(30);
    EXPECT_GT(ball.Position().x, 4) << "it reached the wall";
    EXPECT_LT(ball.Position().x, 5) << "and stayed on its side";
}

TEST(PhysicsBodies, BadInputIsIgnoredAndZeroScaleLeavesNoNaN) {
    PhysicsStage stage;
    stage.Floor();
    auto& body = *stage.Ball({0, 2, 0}).GetComponent<Rigidbody>();
    SceneObject& squashed = stage.Crate({3, 2, 0});
    // The scale is zero from before the first step, so the crate spends a whole second without a
    // usable shape.
    squashed.SetLocalScale(Vec3(0));
    // A single NaN or infinity that got into the velocity would pass into the position at the next
    // step and stay there. The calls try each way in: force, impulse, move, turn, velocity and
    // mass.
    body.AddForce({kNaN, 0, 0});
    body.AddForce({0, INFINITY, 0}, ForceMode::Impulse);
    body.MovePosition({kNaN, 1, 1});
    body.MoveRotation(Quat(kNaN, 0, 0, 0));
    body.SetVelocity({INFINITY, 0, 0});
    body.SetMass(0);
    stage.Run(1);
    // The shape has to be built again from the restored scale, or the crate would not come to rest
    // at 0.5.
    squashed.SetLocalScale(Vec3(1));
    stage.Run(1);

    EXPECT_TRUE(IsFinite(body.Position()) && IsFinite(body.Velocity()));
    // Uncapped, this speed would carry the body more than 16,000 units in one step. The bound on
    // the position shows that the cap acts before the body is moved.
    body.SetVelocity({1e6f, 0, 0});
    stage.Steps(1);
    EXPECT_NEAR(glm::length(body.Velocity()), body.maxSpeed, 0.5f) << "speed has a cap";
    EXPECT_LT(glm::length(body.Position()), 10) << "also within the step";
    EXPECT_GT(body.Mass(), 0);
    EXPECT_TRUE(IsFinite(squashed.Position()));
    EXPECT_NEAR(squashed.Position().y, 0.5f, 0.05f) << "a restored scale makes a working box again";
}

TEST(PhysicsBodies, ForcesMovesAndLostSupportWakeSleepingBodies) {
    PhysicsStage stage;
    SceneObject& floor = stage.Floor();
    auto& ball = *stage.Ball({0, 0.5f, 0}).GetComponent<Rigidbody>();
    stage.Run(4);
    ASSERT_TRUE(ball.IsSleeping());

    ball.AddForce({0, 3, 0}, ForceMode::Impulse);
    stage.Steps(1);
    EXPECT_FALSE(ball.IsSleeping());
    // The impulse throws the ball up, so it needs time to land, come to rest and fall asleep again
    // before the second half of the test.
    stage.Run(6);
    ASSERT_TRUE(ball.IsSleeping());

    // The ball sleeps on this floor. Unless the removal wakes it, it would go on hanging in the
    // air with nothing below.
    floor.Destroy();
    stage.Run(0.5f);
    EXPECT_LT(ball.Position().y, -0.5f) << "it fell once its floor went";
}

TEST(PhysicsBodies, BodiesSleepOnAStillPlatformAndWakeWhenItMoves) {
    PhysicsStage stage;
    auto& platform = *stage.Crate({0, 0, 0}, {4, 0.5f, 4}, true).GetComponent<Rigidbody>();
    auto& crate = *stage.Crate({0, 0.75f, 0}).GetComponent<Rigidbody>();
    stage.Run(4);
    ASSERT_TRUE(crate.IsSleeping());

    // Thirty steps of 0.02 lift the platform by 0.6. The crate must wake and rise with it from
    // 0.75 to 1.35.
    for (int i = 1; i <= 30; i++) {
        platform.MovePosition({0, i * 0.02f, 0});
        stage.Steps(1);
    }
    EXPECT_FALSE(crate.IsSleeping());
    EXPECT_NEAR(crate.Position().y, 0.75f + 0.6f, 0.03f);
}

TEST(PhysicsBodies, SettingsSetAndSetBackWithinAStepLeaveTheBodyAsItWas) {
    // Motions set a body's constraints and set them back in every step. If that took the body out
    // of the simulation and back, its contacts would start afresh at every step and what rests on
    // it would be woken: a crate that tumbles onto a platform would neither land as it lands on an
    // untouched one nor go to sleep.
    struct Case {
        const char* what;
        // A plain function pointer is enough, as the lambdas below capture nothing.
        void (*setAndBack)(Rigidbody&);
    };
    // Each pair of calls ends where the platform began: no constraints, kinematic, mass 1 and the
    // centre of mass that follows from its shape.
    const Case cases[] = {
        {"constraints",
         [](Rigidbody& rb) {
             rb.SetConstraints(kFreezePosition | kFreezeRotation);
             rb.SetConstraints(kConstraintsNone);
         }},
        {"kinematic",
         [](Rigidbody& rb) {
             rb.SetKinematic(false);
             rb.SetKinematic(true);
         }},
        {"mass",
         [](Rigidbody& rb) {
             rb.SetMass(5);
             rb.SetMass(1);
         }},
        {"centre of mass",
         [](Rigidbody& rb) {
             rb.SetCenterOfMass({1, 0, 0});
             rb.ResetCenterOfMass();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Two equal scenes run side by side, and only the platform in the first is touched. The
        // second shows how the crate lands when nothing interferes.
        PhysicsStage stage, untouched;
        auto setUp = [](PhysicsStage& s) {
            auto& platform = *s.Crate({0, 0, 0}, {4, 0.5f, 4}, true).GetComponent<Rigidbody>();
            SceneObject& crate = s.Crate({0, 1.5f, 0});
            // The tilt makes the crate tumble over several contacts, so a contact that started
            // afresh would change where it ends up.
            crate.SetRotation(AngleAxis(25, glm::normalize(Vec3(1, 0, 1))));
            return std::pair{&platform, crate.GetComponent<Rigidbody>()};
        };
        auto [platform, crate] = setUp(stage);
        Rigidbody& alone = *setUp(untouched).second;
        for (int i = 0; i < 240; i++) {
            c.setAndBack(*platform);
            stage.Steps(1);
            untouched.Steps(1);
        }
        // Compared exactly, without a tolerance: both scenes take the same 240 steps, so any
        // difference comes from the calls made on the platform.
        EXPECT_EQ(crate->Position(), alone.Position());
        EXPECT_EQ(crate->Rotation(), alone.Rotation());
        EXPECT_TRUE(crate->IsSleeping());

        // There is no floor in this scene, so a platform that is no longer kinematic falls and
        // takes away the crate's support, which has to wake it.
        platform->SetKinematic(false);  // a real change reaches the simulation
        stage.Run(0.5f);
        EXPECT_FALSE(crate->IsSleeping());
        EXPECT_LT(platform->Position().y, -0.5f);
    }
}

TEST(PhysicsBodies, MeshBodiesFallOntoMeshFloorsAndConvexOnesToo) {
    PhysicsStage stage;
    // The ground has no Rigidbody and so stays still.
    stage.Object("Ground", {0, 0, 0}).AddComponent<MeshCollider>().SetMesh(FlatGrid(-5, -5, 10));
    auto slab = FlatGrid(-0.5f, -0.5f, 1);
    // The copy gets the slab's points a second time, 0.5 higher. No triangles are added for them,
    // so the solid shape has to come from the points once the collider is convex. Looping over the
    // slab while adding to the copy keeps the loop's iterators valid.
    auto thick = std::make_shared<CollisionMesh>(*slab);
    for (Vec3 v : slab->vertices) thick->vertices.push_back(v + Vec3(0, 0.5f, 0));
    SceneObject& hull = stage.Object("Hull", {2, 2, 0});
    auto& convex = hull.AddComponent<MeshCollider>();
    convex.SetMesh(thick);
    convex.SetConvex(true);
    hull.AddComponent<Rigidbody>();
    auto box = std::make_shared<CollisionMesh>();
    // The bits of i choose the corner: bit 0 for x, bit 1 for y and bit 2 for z, so 5 gives (0.5,
    // 0, 0.5). The heights run from 0 to 0.5, which puts the origin at the bottom.
    for (int i = 0; i < 8; i++)
        box->vertices.push_back({i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : 0.0f, i & 4 ? 0.5f : -0.5f});
    // Each face lists its corners counter-clockwise as seen from outside, so the normals point
    // outwards. Keep that order when changing a face.
    const uint32_t quads[6][4] = {{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}};
    // Splits the quad along the diagonal from its first to its third corner: {0, 4, 6, 2} becomes
    // 0, 4, 6 and 0, 6, 2.
    for (auto& q : quads) box->indices.insert(box->indices.end(), {q[0], q[1], q[2], q[0], q[2], q[3]});
    SceneObject& block = stage.Object("Block", {-2, 2, 0});
    block.AddComponent<MeshCollider>().SetMesh(box);
    block.AddComponent<Rigidbody>();
    stage.Run(2);

    // Both shapes have their origin in the bottom face, so they rest at 0 and not at half their
    // height.
    EXPECT_NEAR(hull.Position().y, 0, 0.02f);
    EXPECT_NEAR(block.Position().y, 0, 0.05f) << "a moving mesh meets a still one";
}

}  // namespace
}  // namespace zx::test
