// Joints: a fixed joint carries a body without loading its carrier and breaks when held back; a
// spring keeps two bodies within its length; a joint goes when its connected body goes.
#include <gtest/gtest.h>

#include "engine/physics/Joint.h"
#include "physicsStage.h"

namespace zx::test {
namespace {

// A kinematic carrier with a ball held 1.5 away along z, not touching it, so only the joint can
// move the load. The members are initialised in the order they stand in, and each needs those
// before it.
struct Carry {
    PhysicsStage stage;
    Rigidbody& carrier = *stage.Crate({0, 2, 0}, Vec3(1), true, "Carrier").GetComponent<Rigidbody>();
    Rigidbody& load = *stage.Ball({0, 2, 1.5f}, 0.3f, "Load").GetComponent<Rigidbody>();
    FixedJoint& joint = load.Object().AddComponent<FixedJoint>();

    Carry() { joint.SetConnectedBody(&carrier); }
    // Each target is worked out from the start and not from the last position, so errors do not
    // add up and the last step aims exactly at the end.
    void CarryTo(Vec3 end, int steps) {
        Vec3 start = carrier.Position();
        for (int i = 1; i <= steps; i++) {
            carrier.MovePosition(glm::mix(start, end, float(i) / float(steps)));
            stage.Steps(1);
        }
    }
};

TEST(PhysicsJoints, FixedJointCarriesItsBodyAtItsPlace) {
    Carry c;
    c.CarryTo({4, 3, 0}, 60);
    c.stage.Steps(2);
    EXPECT_NEAR(glm::distance(c.load.Position(), Vec3(4, 3, 1.5f)), 0, 0.02f);
    EXPECT_FLOAT_EQ(c.joint.connectedAnchor.z, 1.5f) << "configured where the body was";
}

TEST(PhysicsJoints, FixedJointWithABreakForceBreaksWhenHeldBack) {
    Carry c;
    c.joint.breakForce = 40;
    // The wall spans z from 1 to 2, across the load's path, while the carrier reaches only to 0.5
    // and passes beside it.
    c.stage.Object("Wall", {3, 2, 1.5f}).AddComponent<BoxCollider>().SetSize({0.5f, 4, 1});
    // The joint may be gone after breaking, so it is asked for through a handle and not through
    // the reference in Carry.
    Handle<FixedJoint> joint(c.joint);
    // The load's front gets to x = 2.3, still short of the wall's face at 2.75.
    c.CarryTo({2, 2, 0}, 30);
    EXPECT_TRUE(joint.Get()) << "free carrying keeps it";
    c.CarryTo({5, 2, 0}, 30);
    EXPECT_FALSE(joint.Get() && !joint->Destroyed()) << "the wall held the load back";
    EXPECT_LT(c.load.Position().x, 3);
}

TEST(PhysicsJoints, SpringKeepsTwoBodiesWithinItsLength) {
    PhysicsStage stage;
    auto& hook = *stage.Crate({0, 5, 0}, Vec3(0.2f), true, "Hook").GetComponent<Rigidbody>();
    auto& weight = *stage.Ball({1, 5, 0}, 0.2f, "Weight").GetComponent<Rigidbody>();
    auto& spring = weight.Object().AddComponent<SpringJoint>();
    // This comes before connecting, so that the starting distance of 1 is not taken into the
    // anchor.
    spring.autoConfigureConnectedAnchor = false;
    spring.spring = 100;
    spring.maxDistance = 2;
    spring.SetConnectedBody(&hook);
    weight.SetMass(0.1f);  // a stiff spring on a light body
    float farthest = 0;
    for (int i = 0; i < 300; i++) {
        stage.Steps(1);
        farthest = std::max(farthest, glm::distance(weight.Position(), hook.Position()));
    }
    // The weight starts slack, 1 from the hook, and the spring pulls only past 2. At rest it
    // stretches by weight over stiffness, about 0.01 under earth gravity, so it hangs close to 2.
    EXPECT_GT(farthest, 2) << "it hung on the spring";
    EXPECT_LT(farthest, 2.25f) << "which held, without blowing up";
    EXPECT_NEAR(glm::distance(weight.Position(), hook.Position()), 2, 0.15f);
}

TEST(PhysicsJoints, JointGoesWithItsConnectedBody) {
    Carry c;
    Handle<FixedJoint> joint(c.joint);
    c.stage.Steps(1);
    c.carrier.Object().Destroy();
    c.stage.Steps(20);
    EXPECT_FALSE(joint.Get() && !joint->Destroyed());
    EXPECT_LT(c.load.Position().y, 1.9f) << "the load falls free";
}

}  // namespace
}  // namespace zx::test
