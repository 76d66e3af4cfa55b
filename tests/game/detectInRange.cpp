// In Range: a sphere that follows its entity, never counts it, and lets go of the dying.
#include <gtest/gtest.h>

#include "engine/render/Light.h"
#include "engine/scene/Scene.h"
#include "game/behaviors/LightBehavior.h"
#include "game/behaviors/PhysicsBehavior.h"
#include "game/sensors/DelaySensor.h"
#include "game/sensors/InRangeSensor.h"
#include "game/sensors/TouchComponent.h"
#include "physicsPlay.h"

namespace zx::test {
namespace {

// The parameter is the frame rate handed to Play, so the expected times have to hold at each rate.
class DetectInRange : public ::testing::TestWithParam<float> {};

// Looks the sensor's sphere up by name on each call instead of keeping a pointer, so it gives null
// once the sphere is gone. The name is built from the entity's type, so a test using this should
// let one ball alone sense.
struct Watcher {
    Play& play;
    TouchComponent* Sensor() const {
        auto* o = play.GetScene().Find("InRange sensor for Ball");
        return o ? o->GetComponent<TouchComponent>() : nullptr;
    }
};

TEST_P(DetectInRange, IsOnWhileAPassingBallIsWithinTheDistance) {
    Play play(GetParam());
    Thing post = play.Ball({0, 0, 0});
    post.Sense<InRangeSensor>().distance = 5;
    Thing ball = play.Ball({-10, 0, 1});
    // Without gravity the ball keeps to a straight line at z = 1, which the expected times are
    // worked out from.
    ball.Behave<PhysicsBehavior>().gravity = false;
    play.Frame();
    ball.Body().SetVelocity({2, 0, 0});
    double start = play.engine.time.fixedTime;  // it moves from the next step on
    Watcher w{play};
    ASSERT_TRUE(w.Sensor());

    double on = -1, off = -1;
    // Notes the first frame of each change, with -1 for not yet. The off time is taken only after
    // an on time, or the frames before the ball arrives would count as leaving.
    play.Run(10, [&] {
        if (w.Sensor()->IsOn() && on < 0) on = play.Now();
        if (!w.Sensor()->IsOn() && on >= 0 && off < 0) off = play.Now();
        EXPECT_FALSE(w.Sensor()->GetActivators().Contains(Activator(post.component))) << "never its own entity";
    });
    // The ball's surface meets the sphere of 5 when its centre is sqrt(5.49² - 1) = 5.398 away.
    // Three frames, but never less than the physics step that saw the change.
    double frame = std::max(1 / play.fps, 0.5f / 60);
    // From x = -10 to -5.398 are 4.602 units, at 2 a second 2.301 s. Leaving at +5.398 comes after
    // 15.398 units, or 7.699 s. At 60 frames a second the tolerance is 0.05 s.
    EXPECT_NEAR(on, start + (10 - 5.398) / 2, 3 * frame);
    EXPECT_NEAR(off, start + (10 + 5.398) / 2, 3 * frame);
}

TEST_P(DetectInRange, ThroughADelayItLightsAPassingBallFromASecondInToTwoSecondsOut) {
    Play play(GetParam());
    Thing post = play.Ball({0, 0, 0});
    post.Sense<InRangeSensor>().distance = 5;
    Thing lamp = play.Ball({0, 30, 0});
    auto& delay = lamp.Sense<DelaySensor>();
    // The delay listens to the post. It turns on one second after the post does and off two
    // seconds after it, and the lamp, 30 units up, is itself far outside the sphere.
    delay.input = EntityReference(post.entity.get());
    delay.onTime = 1;
    delay.offTime = 2;
    // Puts the light on whoever set off the chain, here the passing ball, instead of on the lamp
    // that carries the behavior.
    lamp.Behave<LightBehavior>().targetEntityIsActivator = true;
    Thing ball = play.Ball({-10, 0, 1});
    ball.Behave<PhysicsBehavior>().gravity = false;
    play.Frame();
    ball.Body().SetVelocity({2, 0, 0});
    double start = play.engine.time.fixedTime;
    double on = -1, off = -1;
    double litFrom = -1, litUntil = -1;
    play.Run(12, [&] {
        bool isOn = lamp.component->IsOn();
        if (isOn && on < 0) on = play.Now();
        if (!isOn && on >= 0 && off < 0) off = play.Now();
        // Worked out anew each frame from the scene: an active light counts only if it hangs
        // directly under the ball's object.
        bool lit = false;
        for (render::Light* l : play.GetScene().FindComponents<render::Light>())
            lit = lit || (l->IsActive() && l->Object().Parent() == ball.object);
        if (lit && litFrom < 0) litFrom = play.Now();
        if (!lit && litFrom >= 0 && litUntil < 0) litUntil = play.Now();
    });
    EXPECT_GT(litFrom, on - 0.01) << "the light on the ball follows the delay";
    EXPECT_LT(litFrom, on + 3 / play.fps);
    EXPECT_GT(litUntil, off - 0.01);
    EXPECT_LT(litUntil, off + 3 / play.fps);
    // The run lasts 12 s and the delay ends at about 9.7 s, so there is time for the light to be
    // removed and not just switched off.
    EXPECT_TRUE(play.GetScene().FindComponents<render::Light>().empty()) << "and leaves no light behind";
    // In range from 2.301 s to 7.699 s, and one frame per hop from the ball to the lamp.
    double frame = std::max(1 / play.fps, 0.5f / 60);
    // On is due at 2.301 + 1 = 3.301 s and off at 7.699 + 2 = 9.699 s. The extra frame in the
    // tolerance is for the hop through the delay.
    EXPECT_NEAR(on, start + 2.301 + 1, 3 * frame + 1 / play.fps);
    EXPECT_NEAR(off, start + 7.699 + 2, 3 * frame + 1 / play.fps);
}

TEST_P(DetectInRange, FollowsItsEntityAndClearsWhenEitherSideDies) {
    Play play(GetParam());
    Thing post = play.Ball({0, 0, 0});
    post.Sense<InRangeSensor>().distance = 3;
    Thing visitor = play.Ball({2, 0, 0});
    Thing other = play.Ball({20, 0, 0});
    play.Run(0.2f);
    Watcher w{play};
    ASSERT_TRUE(w.Sensor()->IsOn());

    post.object->SetPosition({20, 0, 0});
    play.Run(0.2f);
    // The sphere now surrounds the other ball, and the visitor, 18 units away, has been dropped
    // from the list.
    EXPECT_EQ(w.Sensor()->GetActivators().ToVector(), std::vector<Activator>{Activator(other.component)});
    EXPECT_EQ(w.Sensor()->Object().Position(), Vec3(20, 0, 0)) << "it follows";

    other.component->Die();
    play.Frame();
    EXPECT_FALSE(w.Sensor()->IsOn()) << "a dying visitor is let go at once";

    post.object->SetPosition({2, 0, 0});
    play.Run(0.2f);
    ASSERT_TRUE(w.Sensor()->IsOn());
    // A handle, because the component may be destroyed during the next frame. It is asked whether
    // it is alive before it is used.
    Handle<TouchComponent> sensor(w.Sensor());
    post.component->Die();
    play.Frame();
    EXPECT_TRUE(!sensor.Alive() || !sensor->IsOn()) << "and so is everyone once its own entity dies";
    play.Run(0.2f);
    EXPECT_FALSE(w.Sensor()) << "the sphere goes after its entity";
}

TEST_P(DetectInRange, NeighboursThatBothSenseCountEachOtherButNeverThemselves) {
    // A ball, whose collider sits on its own object, and a substance, whose voxels sit on a
    // child of its object.
    Play play(GetParam());
    Thing ball = play.Ball({0, 0.5f, 0});
    ball.Sense<InRangeSensor>().distance = 2;
    Thing block = play.Block({1, 0, -1}, {2, 1, 2});
    block.Sense<InRangeSensor>().distance = 2;
    play.Run(0.2f);
    auto sensorOf = [&](const char* name) {
        return play.GetScene().Find(std::string("InRange sensor for ") + name)->GetComponent<TouchComponent>();
    };
    // The whole list is compared, so the sensing entity itself or a second entry for the neighbour
    // would fail.
    EXPECT_EQ(sensorOf("Ball")->GetActivators().ToVector(), std::vector<Activator>{Activator(block.component)});
    EXPECT_EQ(sensorOf("Substance")->GetActivators().ToVector(), std::vector<Activator>{Activator(ball.component)});
}

// Runs each test of the fixture once per frame rate in kFrameRates.
INSTANTIATE_TEST_SUITE_P(FrameRates, DetectInRange, ::testing::ValuesIn(kFrameRates));

}  // namespace
}  // namespace zx::test
