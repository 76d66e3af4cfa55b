// Ropes: the line's layout, and the spring that holds what hangs from it.
#include <gtest/gtest.h>

#include "game/behaviors/PhysicsBehavior.h"
#include "game/behaviors/RopeBehavior.h"
#include "game/behaviors/SolidBehavior.h"
#include "physicsPlay.h"

namespace zx::test {
namespace {

struct Hanging {
    Play play;
    // The initial gap of 5 equals the rope's length, so the ball starts with the rope just taut.
    // The order of these members matters, as each is made from one above it.
    Thing anchor = play.Cube({0, 10, 0});
    Thing ball = play.Ball({0, 5, 0});
    RopeBehavior& rope = ball.Behave<RopeBehavior>();

    explicit Hanging(float fps = 60) : play(fps) {
        ball.Behave<PhysicsBehavior>();
        ball.Behave<SolidBehavior>();
        // Set before the first frame runs, so the target is known when the component is built.
        rope.target = EntityReference(anchor.entity.get());
    }
    // Dereferences the lookup, so at least one frame must have run to build the component.
    RopeComponent& Rope() { return *ball.Get<RopeComponent>(); }
};

class CarryRope : public ::testing::TestWithParam<float> {};

TEST_P(CarryRope, ABallOnARopeOfFiveHangsJustBelowItAndFallsWhenTheAnchorDies) {
    Hanging h(GetParam());
    // Four seconds let the bouncing on the spring die down; the 0.05 beyond the rope's length is
    // the stretch under the ball's weight.
    h.play.Run(4);
    EXPECT_NEAR(h.anchor.Position().y - h.ball.Position().y, 5.05f, 0.02f) << "5 + m g / 100";
    EXPECT_TRUE(h.Rope().HasSpring());
    ASSERT_TRUE(h.Rope().Line());
    EXPECT_TRUE(h.Rope().Line()->IsActive());
    EXPECT_EQ(h.Rope().Line()->points.size(), 2u) << "taut and straight";
    EXPECT_FLOAT_EQ(h.Rope().Line()->width, 0.1f);

    h.anchor.component->Die();
    h.play.Run(0.5f);
    EXPECT_FALSE(h.Rope().HasSpring());
    EXPECT_FALSE(h.Rope().Line()->IsActive()) << "hidden";
    // Half a second of free fall covers 9.81 * 0.25 / 2 = 1.23, taking the ball from about 4.95 to
    // 3.7. A spring still tied to the dead anchor would pull it elsewhere.
    EXPECT_LT(h.ball.Position().y, 4) << "it fell, rather than flying to where the dead go";

    // Taken before the rope component is destroyed, because Line() can't be asked afterwards.
    Handle<render::LineRenderer> line(h.Rope().Line());
    h.ball.object->GetComponent<RopeComponent>()->Destroy();
    h.play.Frame();
    EXPECT_FALSE(line.Alive()) << "the line goes with its rope";
}

TEST(CarryRope, NoRopeJoinsABodyToItself) {
    Play play;
    Thing ball = play.Ball({0, 5, 0});
    ball.Behave<PhysicsBehavior>();
    ball.Behave<RopeBehavior>().target = EntityReference(ball.entity.get());
    play.Run(0.2f);
    EXPECT_FALSE(ball.Get<RopeComponent>()->HasSpring());
}

TEST(CarryRope, TheLineHangsAsACatenaryWhileSlack) {
    Hanging h;
    h.play.Frame();
    RopeComponent& rope = h.Rope();
    auto layout = [&](Vec3 a, Vec3 b) { return rope.RenderRope(a, b); };
    auto vertical = layout({0, 3, 0}, {0, 0, 0});
    ASSERT_EQ(vertical.size(), 2u);
    EXPECT_EQ(vertical[0], Vec3(0, 3, 0));
    // The rope is 5 long and the ends are 3 apart, so 2 are left over. Folded, they hang 1 below
    // the lower end, at y = -1.
    EXPECT_FLOAT_EQ(vertical[1].y, -1) << "doubled over, 1 below the lower end";
    // A gap of 6 is longer than the rope, which leaves a straight line of two points; two equal
    // ends below give no points.
    EXPECT_EQ(layout({0, 0, 0}, {6, 0, 0}).size(), 2u);
    EXPECT_TRUE(layout({1, 1, 1}, {1, 1, 1}).empty());

    auto sag = layout({0, 0, 0}, {4, 0, 0});
    ASSERT_EQ(sag.size(), size_t(RopeComponent::NUM_POINTS));
    EXPECT_NEAR(glm::distance(sag.front(), Vec3(0)), 0, 1e-4f);
    EXPECT_NEAR(glm::distance(sag.back(), Vec3(4, 0, 0)), 0, 1e-3f);
    float arc = 0;
    // Adds up the straight pieces between points. These cut the curve's corners slightly, hence
    // the tolerance around 5.
    for (size_t i = 1; i < sag.size(); i++) arc += glm::distance(sag[i - 1], sag[i]);
    EXPECT_NEAR(arc, 5, 0.05f) << "the rope's length";
    EXPECT_LT(sag[7].y, -1) << "sagging below both ends";

    // With the rise of 0.5 the first two distances are about 5.01 and 5.02, just over the rope's
    // length, and the third is almost vertical. Near such limits the curve's formula could yield
    // infinities or NaN, so only finite points are asked for.
    for (float gap : {4.99f, 4.9999f, 0.001f}) {
        auto nearly = layout({0, 0, 0}, {gap, 0.5f, 0});
        for (Vec3 p : nearly) EXPECT_TRUE(IsFinite(p)) << gap;
    }
}

// Width 0 drops the drawn line but not the spring, so the ball hangs at the same depth as with a
// visible rope.
TEST(CarryRope, AThinRopeStillTiesWithoutALine) {
    Hanging h;
    h.rope.width = 0;
    h.play.Run(1);
    EXPECT_FALSE(h.Rope().Line());
    EXPECT_TRUE(h.Rope().HasSpring());
    EXPECT_NEAR(h.anchor.Position().y - h.ball.Position().y, 5.05f, 0.05f);
}

TEST(CarryRope, EachTurnOnTiesAFreshSpringAndEachTurnOffUntiesAndHides) {
    Hanging h;
    h.ball.Sense<SwitchSensor>();
    h.rope.condition = EntityBehavior::Condition::ON;
    h.play.Run(0.2f);
    EXPECT_FALSE(h.Rope().HasSpring());
    // Before the first turn on there may be no line yet, so a missing line and a hidden one both
    // pass.
    EXPECT_FALSE(h.Rope().Line() && h.Rope().Line()->IsActive());

    h.ball.Switch().Set(true);
    h.play.Run(0.2f);
    ASSERT_TRUE(h.Rope().HasSpring());
    EXPECT_TRUE(h.Rope().Line()->IsActive());
    h.ball.Switch().Set(false);
    h.play.Run(0.2f);
    EXPECT_FALSE(h.Rope().HasSpring());
    EXPECT_FALSE(h.Rope().Line()->IsActive());
    // Counts the joints on the object itself: turning off must remove the joint, and turning on
    // again must leave exactly one, not a second beside an old one.
    EXPECT_EQ(h.ball.object->GetComponents<SpringJoint>().size(), 0u);
    h.ball.Switch().Set(true);
    h.play.Run(0.2f);
    EXPECT_TRUE(h.Rope().HasSpring());
    EXPECT_EQ(h.ball.object->GetComponents<SpringJoint>().size(), 1u);
}

TEST(CarryRope, AnEntityWithoutABodyGetsALineOnlyInTheEditorsPreview) {
    // The far end is an entity that play has not built: in play the line hides and nothing is
    // tied; the editor's preview draws to where the entity stands in the editor, (0, 0, 0).
    auto unbuilt = std::make_shared<StandIn>();
    for (bool preview : {false, true}) {
        Play play;
        Thing ball = play.Ball({0, 3, 0});
        // The tag is set before the first frame, so the component finds it when it starts.
        if (preview) ball.object->tag = "EditorPreview";
        ball.Behave<RopeBehavior>().target = EntityReference(unbuilt.get());
        play.Run(0.2f);
        RopeComponent& rope = *ball.Get<RopeComponent>();
        EXPECT_FALSE(rope.HasSpring());
        ASSERT_TRUE(rope.Line());
        EXPECT_EQ(rope.Line()->IsActive(), preview);
        if (preview) {
            ASSERT_EQ(rope.Line()->points.size(), 2u) << "hanging straight down, doubled over";
            EXPECT_EQ(rope.Line()->points[0], Vec3(0, 3, 0));
            // From 3 down to 0 with a rope of 5, the fold hangs at (3 + 0 - 5) / 2 = -1.
            EXPECT_FLOAT_EQ(rope.Line()->points[1].y, -1);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(FrameRates, CarryRope, ::testing::ValuesIn(kFrameRates));

}  // namespace
}  // namespace zx::test
