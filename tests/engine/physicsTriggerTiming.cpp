// When trigger reports arrive: an exit must come within one step of the moment the shapes part,
// as an enter does when they meet, whichever way the body leaves.
#include <gtest/gtest.h>

#include "physicsStage.h"

namespace zx::test {
namespace {

/// Times at which a trigger hears its first enter and first exit.
class TriggerClock : public Component, public ContactListener {
public:
    double enter = -1, exit = -1;
    void OnTriggerEnter(Collider&) override {
        if (enter < 0) enter = Time::Current().fixedTime;
    }
    void OnTriggerExit(Collider&) override {
        if (exit < 0) exit = Time::Current().fixedTime;
    }
};

/// Moves a kinematic body at a steady velocity through MovePosition, as Move does.
class Mover : public Component {
public:
    Vec3 velocity{0};

protected:
    void FixedUpdate() override {
        auto* rb = Object().GetComponent<Rigidbody>();
        rb->MovePosition(rb->Position() + velocity * Time::Current().fixedDeltaTime);
    }
};

struct Crossing {
    const char* what;
    Vec3 start, velocity;
    bool kinematic;
    bool sphere;
};

TEST(PhysicsTriggerTiming, ExitsComeWithinAStepOfLeaving) {
    // A 3-unit trigger box centred at the origin; each body moves 2 units a second.
    const Crossing crossings[] = {
        {"a ball passing sideways", {-3, 0, 0}, {2, 0, 0}, true, true},
        {"a ball leaving upwards", {0, -3, 0}, {0, 2, 0}, true, true},
        {"a crate passing sideways", {-3, 0, 0}, {2, 0, 0}, true, false},
        {"a crate passing diagonally", {-3, 0.2f, -3}, {2, 0, 2}, true, false},
        {"a falling ball", {0, 3, 0}, {0, 0, 0}, false, true},
    };
    for (const Crossing& c : crossings) {
        SCOPED_TRACE(c.what);
        PhysicsStage stage;
        SceneObject& zone = stage.Zone({0, 0, 0}, Vec3(3));
        auto& clock = zone.AddComponent<TriggerClock>();
        SceneObject& body = stage.Object("Body", c.start);
        if (c.sphere)
            body.AddComponent<SphereCollider>().SetRadius(0.5f);
        else
            body.AddComponent<BoxCollider>().SetSize(Vec3(1));
        auto& rb = body.AddComponent<Rigidbody>();
        rb.SetKinematic(c.kinematic);
        if (c.kinematic) rb.useGravity = false;
        if (c.kinematic) body.AddComponent<Mover>().velocity = c.velocity;
        // Record where the body is at each step, to find when it really left.
        std::vector<std::pair<double, Vec3>> track;
        for (int i = 0; i < 60 * 5 && clock.exit < 0; i++) {
            stage.Steps(1);
            track.emplace_back(stage.engine.time.fixedTime, body.Position());
        }
        ASSERT_GE(clock.enter, 0);
        ASSERT_GE(clock.exit, 0);
        // The first step after which the body's shape (half size 0.5) no longer reaches into
        // the box (half size 1.5) by the trigger's demanded depth.
        double left = -1;
        bool inside = false;
        for (auto& [t, p] : track) {
            Vec3 gap = glm::abs(p) - Vec3(2.0f - 0.01f);
            bool overlapping = gap.x < 0 && gap.y < 0 && gap.z < 0;
            if (overlapping) inside = true;
            if (inside && !overlapping && left < 0) left = t;
        }
        ASSERT_GE(left, 0);
        EXPECT_LE(clock.exit - left, Time::kFixedDeltaTime * 1.5) << "exit at " << clock.exit << ", left at " << left;
    }
}

}  // namespace
}  // namespace zx::test
