// The Tap, Motion and In Camera sensors with a real player: a finger held on a button, a body
// that moves, and an entity the player looks at.
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/sensors/InCameraSensor.h"
#include "game/sensors/MotionSensor.h"
#include "game/sensors/TapSensor.h"
#include "playerStage.h"

namespace zx::test {
namespace {

// A stage with a player, plus helpers to place boxes, attach sensors and feed touches. It settles
// in the constructor, because BoxAhead measures from wherever the eye is at the moment of the
// call.
struct SensorStage : PlayStage {
    explicit SensorStage(bool touch = true) : PlayStage({}, touch) { Settle(); }

    /// A unit box `distance` ahead of the player's eye, solid unless said otherwise.
    SceneObject& BoxAhead(float distance, bool solid = true) {
        SceneObject& o = engine.CurrentScene()->CreateObject("button");
        // The centre lies half a box further, so the near face is at the given distance: for 1.5
        // the centre is 2 units ahead of the eye.
        o.SetPosition(Eye().Position() + Vec3(0, 0, distance + 0.5f));
        auto& box = o.AddComponent<BoxCollider>();
        box.SetSize(Vec3(1));
        box.SetTrigger(!solid);
        return o;
    }
    // Makes a sensor and its component on the object and returns the component. The cast is
    // unchecked, so S must be a sensor whose MakeComponent really makes a SensorComponent of S.
    // The stage keeps the sensor alive as long as it lives itself.
    template <class S>
    auto& Sense(SceneObject& o) {
        auto sensor = std::make_shared<S>();
        sensors.push_back(sensor);
        return static_cast<SensorComponent<S>&>(sensor->MakeComponent(o));
    }
    // The finger id is fixed, so calls in a row are phases of one and the same touch, and a new
    // touch should follow an Ended or Canceled one.
    void Finger(Vec2 at, TouchPhase phase) {
        Touch t;
        t.fingerId = 3, t.position = at, t.phase = phase;
        engine.input.FeedTouch(t);
        Run(2 / 60.0f);  // the frame of the tap, and the one that sees the commit
    }
    // The middle of the picture in pixels, where a box placed straight ahead appears.
    Vec2 Middle() const { return Controller().cam->PixelSize() * 0.5f; }

    std::vector<std::shared_ptr<Sensor>> sensors;
};

TEST(DetectTap, OnWhileAFingerIsHeldOnTheButtonWithinReach) {
    struct Case {
        const char* what;
        float distance;
        bool solid;
        bool fires;
    } cases[] = {
        {"within reach", 2, true, true},
        {"at exactly its reach", 3, true, true},
        {"beyond its reach", 4, true, false},
        {"a button that is not solid", 2, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SensorStage stage;
        // Takes off the half unit that BoxAhead adds, so the table's distance is the one from the
        // eye to the centre of the box. In the row with 3 the near face is 2.5 away.
        SceneObject& button = stage.BoxAhead(c.distance - 0.5f, c.solid);
        auto& tap = stage.Sense<TapSensor>(button);
        stage.Finger(stage.Middle(), TouchPhase::Began);
        EXPECT_EQ(tap.IsOn(), c.fires);
        if (c.fires) {
            // The activator is the player who taps.
            EXPECT_TRUE(tap.GetActivators().Contains(Activator(stage.Player())));
        }
        // A finger that stays put must neither end a tap nor start one that was refused.
        stage.Finger(stage.Middle(), TouchPhase::Stationary);
        EXPECT_EQ(tap.IsOn(), c.fires) << "held";
        stage.Finger(stage.Middle(), TouchPhase::Ended);
        EXPECT_FALSE(tap.IsOn()) << "lifted";
    }
}

TEST(DetectTap, ATapEndsWhenTheFingerSlidesOffOrIsCancelled) {
    SensorStage stage;
    SceneObject& button = stage.BoxAhead(1.5f);
    auto& tap = stage.Sense<TapSensor>(button);
    stage.Finger(stage.Middle(), TouchPhase::Began);
    ASSERT_TRUE(tap.IsOn());
    // Moves right by 0.9 of half the width, to 95% across the screen: still on it, but well clear
    // of the button.
    stage.Finger(stage.Middle() + Vec2(stage.Middle().x * 0.9f, 0), TouchPhase::Moved);
    EXPECT_FALSE(tap.IsOn()) << "slid off the button";
    // Ends the first touch, so that the next Began with the same finger id starts a new tap.
    stage.Finger(stage.Middle(), TouchPhase::Ended);

    stage.Finger(stage.Middle(), TouchPhase::Began);
    ASSERT_TRUE(tap.IsOn());
    stage.Finger(stage.Middle(), TouchPhase::Canceled);
    EXPECT_FALSE(tap.IsOn());
}

TEST(DetectTap, TheLeftMouseButtonTapsWithoutTouch) {
    SensorStage stage(false);
    SceneObject& button = stage.BoxAhead(1.5f);
    auto& tap = stage.Sense<TapSensor>(button);
    // The pointer is put on the button first, since a click counts where the pointer is.
    stage.engine.input.FeedMouseMove(stage.Middle(), Vec2(0));
    stage.engine.input.FeedMouseButton(MouseButton::Left, true);
    stage.Run(2 / 60.0f);
    EXPECT_TRUE(tap.IsOn());
    stage.engine.input.FeedMouseButton(MouseButton::Left, false);
    stage.Run(2 / 60.0f);
    EXPECT_FALSE(tap.IsOn());
}

TEST(DetectMotion, OnWhileItsBodyMovesFastEnoughTheWayAsked) {
    // A row's minimums and direction go to the sensor, its velocity and spin to the body. Spin is
    // in radians a second but its minimum in degrees: 2 is about 115 and passes 100, while 1 is
    // about 57 and doesn't. With a minimum of 0 a resting body is on even though a direction is
    // asked for.
    struct Case {
        const char* what;
        Vec3 velocity, spin;
        float minVelocity, minAngular;
        int8_t direction;
        bool on;
    } cases[] = {
        {"fast enough", {2, 0, 0}, {0, 0, 0}, 1, 0, Target::NO_DIRECTION, true},
        {"too slow", {0.5f, 0, 0}, {0, 0, 0}, 1, 0, Target::NO_DIRECTION, false},
        {"the wrong way", {2, 0, 0}, {0, 0, 0}, 1, 0, Target::WEST, false},
        {"the right way", {2, 0, 0}, {0, 0, 0}, 1, 0, Target::EAST, true},
        {"at rest with no minimum", {0, 0, 0}, {0, 0, 0}, 0, 0, Target::UP, true},
        {"turning fast enough", {0, 0, 0}, {0, 2, 0}, 0, 100, Target::NO_DIRECTION, true},
        {"turning too slowly", {0, 0, 0}, {0, 1, 0}, 0, 100, Target::NO_DIRECTION, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SensorStage stage;
        SceneObject& o = stage.BoxAhead(5);
        auto& rb = o.AddComponent<Rigidbody>();
        // Gravity would add a fall to the velocity and blur what the row sets.
        rb.useGravity = false;
        auto& motion = stage.Sense<MotionSensor>(o);
        motion.sensor->minVelocity = c.minVelocity;
        motion.sensor->minAngularVelocity = c.minAngular;
        motion.sensor->direction = Target(c.direction);
        // Lets the new body and sensor run for two frames before the velocities are set.
        stage.Run(2 / 60.0f);
        rb.SetVelocity(c.velocity);
        rb.SetAngularVelocity(c.spin);
        stage.Run(3 / 60.0f);
        EXPECT_EQ(motion.IsOn(), c.on);
    }
}

TEST(DetectInCamera, OnWhileInViewAndWithinRange) {
    SensorStage stage;
    // Gives a box something to draw, as a bare collider can't be seen, and returns the renderer so
    // that a caller can switch it off.
    auto renderer = [&](SceneObject& o) -> render::MeshRenderer& {
        auto& r = o.AddComponent<render::MeshRenderer>();
        r.SetMesh(render::MakeBox());
        r.SetMaterial(std::make_shared<render::Material>("Standard"));
        return r;
    };
    SceneObject& near = stage.BoxAhead(8);
    renderer(near);
    auto& seen = stage.Sense<InCameraSensor>(near);
    // The near box has its centre 8.5 units ahead, inside this limit; the far one, at 11.5, is
    // beyond the same limit.
    seen.sensor->maxDistance = 10;
    SceneObject& far = stage.BoxAhead(11);
    // Moved aside so that it isn't hidden behind the near box and distance is what rules it out.
    far.SetPosition(far.Position() + Vec3(2, 0, 0));
    renderer(far);
    auto& unseen = stage.Sense<InCameraSensor>(far);
    unseen.sensor->maxDistance = 10;
    // Stands between the player and the near box, which must still count as seen.
    SceneObject& hidden = stage.BoxAhead(3);
    renderer(hidden).SetEnabled(false);
    auto& undrawn = stage.Sense<InCameraSensor>(hidden);
    stage.Run(4 / 60.0f);
    EXPECT_TRUE(seen.IsOn());
    EXPECT_FALSE(unseen.IsOn()) << "beyond its distance";
    EXPECT_FALSE(undrawn.IsOn()) << "a renderer switched off is never seen";

    // Half a turn about the up axis puts the boxes behind the player, with their distances as good
    // as unchanged.
    stage.Player()->Object().SetRotation(AngleAxis(180, kUp));
    stage.Run(4 / 60.0f);
    EXPECT_FALSE(seen.IsOn()) << "turned away";
}

}  // namespace
}  // namespace zx::test
