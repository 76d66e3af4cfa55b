// A measurement rather than a check, so it does not run by default: the cost of a step with
// 500 balls piled in a pit. Run it with --gtest_also_run_disabled_tests.
#include <chrono>
#include <cstdio>

#include <gtest/gtest.h>

#include "physicsStage.h"

namespace zx::test {
namespace {

// The walls' inner faces are at 3 to each side, which leaves a pit 6 by 6 and 10 deep. Nothing is
// asserted; the figures are only printed.
TEST(PhysicsPerformance, DISABLED_StepTimeOfFiveHundredPiledBalls) {
    PhysicsStage stage;
    stage.Floor();
    for (int side = 0; side < 4; side++) {
        Vec3 at = side < 2 ? Vec3(side ? 3.25f : -3.25f, 5, 0) : Vec3(0, 5, side == 2 ? 3.25f : -3.25f);
        stage.Object("Wall", at).AddComponent<BoxCollider>().SetSize(side < 2 ? Vec3(0.5f, 10, 7) : Vec3(7, 10, 0.5f));
    }
    for (int i = 0; i < 500; i++)
        stage.Ball({-2.5f + float(i % 6), 0.5f + float(i / 36) * 1.05f, -2.5f + float(i / 6 % 6)}, 0.45f);
    auto average = [&](int steps) {
        double total = 0;
        for (int i = 0; i < steps; i++) {
            stage.Steps(1);
            total += stage.World().LastStepMilliseconds();
        }
        return total / steps;
    };
    // The order of these calls matters, as each average moves the same scene on: the first 60
    // steps, the next 120, then 60 more after a pause of 20 simulated seconds.
    double falling = average(60);
    double settling = average(120);
    stage.Run(20);
    double resting = average(60);
    int sleeping = 0;
    float fastest = 0;
    for (Rigidbody* rb : stage.GetScene().FindComponents<Rigidbody>()) {
        sleeping += rb->IsSleeping();
        fastest = std::max(fastest, glm::length(rb->Velocity()));
    }

    std::printf(
        "500 balls: %.2f ms a step while falling, %.2f settling, %.2f after 20 s, with %d asleep and the "
        "fastest at %.3f\n",
        falling, settling, resting, sleeping, fastest);
}

TEST(PhysicsPerformance, DISABLED_StepAndCastTimeOverFourThousandVoxelTriggers) {
    PhysicsStage stage;
    stage.Floor(-8);
    SceneObject& substance = stage.Object("Substance", {0, 0, 0});
    for (int i = 0; i < 16 * 16 * 16; i++) {
        SceneObject& voxel = stage.GetScene().CreateObject("Voxel", &substance);
        // The index counts along x, then z, then y: voxel 300 is at (4, -7, -6).
        voxel.SetLocalPosition({float(i % 16) - 8, float(i / 256) - 8, float(i / 16 % 16) - 8});
        voxel.AddComponent<BoxCollider>().SetTrigger(true);
    }
    substance.AddComponent<Rigidbody>().SetKinematic(true);
    for (int i = 0; i < 50; i++) stage.Ball({float(i % 10) - 5, 10 + float(i / 10), 0}, 0.3f);
    // The first step is timed apart so that its cost does not weigh on the average of the 120 that
    // follow.
    stage.Steps(1);
    double first = stage.World().LastStepMilliseconds();
    double total = 0;
    for (int i = 0; i < 120; i++) {
        stage.Steps(1);
        total += stage.World().LastStepMilliseconds();
    }
    auto start = std::chrono::steady_clock::now();
    RaycastHit hit;
    // The hits are not looked at. Rays at x = 8 and 9 pass outside the voxels, which end at 7.5,
    // so the mean includes some that miss them.
    for (int i = 0; i < 100; i++) stage.World().Raycast({float(i % 10), 20, 0}, {0, -1, 0}, hit);
    double cast = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / 100;
    std::printf("4096 voxel triggers and 50 balls: first step %.1f ms, then %.2f ms a step, %.3f ms a ray\n", first,
                total / 120, cast);
}

}  // namespace
}  // namespace zx::test
