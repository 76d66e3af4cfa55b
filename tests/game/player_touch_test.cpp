// The on-screen joystick and jump button, and how they share fingers with the look drag.
#include "engine/physics/SphereCollider.h"
#include "game/behaviors/CarryableBehavior.h"
#include "game/player/TouchControls.h"
#include "playerStage.h"
#include "ui/GUIManager.h"

namespace zx::test {
namespace {

struct TouchStage : PlayStage {
    TouchStage() { Settle(); }
    Joystick& Stick() { return *engine.CurrentScene()->FindComponent<Joystick>(); }
    JumpButton& Jump() { return *engine.CurrentScene()->FindComponent<JumpButton>(); }
    // Feeds one touch event and runs one frame, so the controls have handled it on return. A
    // finger stays down through later frames until Ended or Canceled is fed.
    void Finger(int id, Vec2 at, TouchPhase phase) {
        Touch t;
        t.fingerId = id, t.position = at, t.phase = phase;
        engine.input.FeedTouch(t);
        engine.RunFrame(1.0f / 60);
    }
};

TEST(PlayerTouch, AFingerOnTheJoystickWalksWithinItsRangeAndNeverTurnsTheView) {
    TouchStage stage;
    ASSERT_TRUE(stage.Stick().IsActive()) << "shown with touch";
    float range = stage.Stick().RangePixels();
    EXPECT_NEAR(range, 30 * ScreenDpi() / 72, 1e-4f);
    Vec2 at = stage.Stick().StartPos();
    stage.Finger(1, at, TouchPhase::Began);
    EXPECT_EQ(stage.Stick().dragTouchId, 1);
    // Far up and a little right: the knob stops at the edge of its range, pointing that way.
    stage.Finger(1, at + Vec2(range, -4 * range), TouchPhase::Moved);
    // The finger is about 4.12 ranges away, at (1, -4), and the value is cut to length 1 with its
    // direction kept: roughly (0.24, 0.97). Touch y grows down the screen, so the sign of y is
    // flipped.
    EXPECT_NEAR(glm::length(GameInput::virtJoystick), 1, 1e-4f);
    EXPECT_GT(GameInput::virtJoystick.y, 0.9f) << "up the screen is forward";
    EXPECT_EQ(GameInput::virtLook, Vec2(0));
    // The x part of the facing direction stands in for the angle. It is compared exactly below,
    // since a joystick finger must add no turn at all.
    float yaw = (stage.Player()->Object().Rotation() * kForward).x;
    stage.Run(0.5f);
    EXPECT_EQ((stage.Player()->Object().Rotation() * kForward).x, yaw);
    EXPECT_GT(stage.Body().Velocity().z, 2);
    // A canceled touch has to let go just as a lifted one does, or the player would walk on with
    // no finger on the screen.
    stage.Finger(1, at, TouchPhase::Canceled);
    EXPECT_EQ(GameInput::virtJoystick, Vec2(0));
    EXPECT_EQ(stage.Stick().dragTouchId, Joystick::kNotDragged);
    EXPECT_EQ(stage.Stick().KnobPos(), stage.Stick().StartPos());

    // A screen that reports no density, or nonsense, is taken as 160 dots an inch.
    for (float dpi : {0.0f, -5.0f, NAN}) {
        // Replaces the source of the screen's metrics. The range is worked out again on each call,
        // so the joystick follows the new density without being rebuilt.
        GUIManager::Instance()->screen = [dpi] {
            platform::ScreenMetrics m;
            m.dpi = dpi;
            return m;
        };
        // NaN compares false with every number, so a test for zero or less would not catch it by
        // itself.
        EXPECT_EQ(ScreenDpi(), 160) << dpi;
        EXPECT_NEAR(stage.Stick().RangePixels(), 30 * 160 / 72.0f, 1e-4f);
    }
}

TEST(PlayerTouch, TheJumpButtonJumpsWhileHeldAndTheControlsHideWithoutTouch) {
    TouchStage stage;
    float rest = stage.Body().Position().y;
    stage.Finger(2, stage.Jump().Center(), TouchPhase::Began);
    EXPECT_TRUE(GameInput::virtJump);
    stage.Run(0.3f);
    EXPECT_GT(stage.Body().Position().y, rest + 0.8f);
    stage.Finger(2, stage.Jump().Center(), TouchPhase::Ended);
    EXPECT_FALSE(GameInput::virtJump);

    // Touch support is looked at while playing, not just when the scene is built, so the controls
    // go away within a frame.
    stage.engine.input.touchSupported = false;
    stage.engine.RunFrame(1.0f / 60);
    EXPECT_FALSE(stage.Stick().Object().ActiveInHierarchy());
    EXPECT_FALSE(stage.Jump().Object().ActiveInHierarchy());
}

}  // namespace
}  // namespace zx::test

namespace zx::test {
namespace {

/// A solid ball that can be carried, `distance` ahead of the player's eye.
CarryableComponent& CarryableAhead(TouchStage& stage, float distance, const char* name) {
    SceneObject& o = stage.engine.CurrentScene()->CreateObject(name);
    Vec3 eye = stage.Eye().Position();
    // The player starts out facing +Z, so an offset in z alone puts the ball in the middle of the
    // view. With gravity off it stays there until tapped.
    o.SetPosition(eye + Vec3(0, 0, distance));
    o.AddComponent<SphereCollider>().SetRadius(0.3f);
    o.AddComponent<Rigidbody>().useGravity = false;
    auto behavior = std::make_shared<CarryableBehavior>();
    return static_cast<CarryableComponent&>(behavior->MakeComponent(o));
}

TEST(PlayerTouch, AShortTapPicksUpACarryableWithinReachAndThrowsItWhenCarried) {
    TouchStage stage;
    CarryableComponent& near = CarryableAhead(stage, 2, "near");
    stage.engine.RunFrame(1.0f / 60);
    Vec2 middle = stage.Controller().cam->PixelSize() * 0.5f;
    // Down and up in consecutive frames at one spot make a short tap rather than a look drag; the
    // extra frame lets its effect show.
    auto tap = [&](Vec2 at) {
        stage.Finger(5, at, TouchPhase::Began);
        stage.Finger(5, at, TouchPhase::Ended);
        stage.engine.RunFrame(1.0f / 60);
    };
    tap(middle);
    EXPECT_TRUE(near.IsCarried());
    stage.Run(0.5f);
    // The carried ball need not be in the middle of the view, so the tap is aimed at where the
    // camera shows it now.
    tap(Vec2(stage.Controller().cam->WorldToScreenPoint(near.Object().Position())));
    EXPECT_FALSE(near.IsCarried()) << "thrown";
}

TEST(PlayerTouch, ATapOnACarryableOutOfReachDoesNothing) {
    TouchStage stage;
    // The same set-up as the ball that is picked up at distance 2, but at 4, so the reach ends
    // somewhere between them.
    CarryableComponent& far = CarryableAhead(stage, 4, "far");
    stage.engine.RunFrame(1.0f / 60);
    Vec2 middle = stage.Controller().cam->PixelSize() * 0.5f;
    stage.Finger(5, middle, TouchPhase::Began);
    stage.Finger(5, middle, TouchPhase::Ended);
    EXPECT_FALSE(far.IsCarried());
}

}  // namespace
}  // namespace zx::test
