// A measurement rather than a check, so it does not run by default: the cost of a step with
// 500 balls piled in a pit. Run it with --gtest_also_run_disabled_tests.
#include <cstdio>

#include <gtest/gtest.h>

#include "physicsStage.h"

namespace zx::test {
namespace {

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

}  // namespace
}  // namespace zx::test
