// The pause bar: pausing stops game time and sound and the player with them; leaving goes
// through the loader's close, which restores both before the next scene.
#include <cmath>
#include <limits>

#include "engine/audio/AudioSystem.h"
#include "game/play/GameLoad.h"
#include "game/play/HUDCounter.h"
#include "game/play/PauseGUI.h"
#include "playerStage.h"
#include "ui/OverflowMenuGUI.h"

namespace zx::test {
namespace {

struct PauseStage : PlayStage {
    PauseStage() { Settle(); }
    // The paused state is static and outlives the stage. Resetting it here also covers an ASSERT
    // that leaves a story while paused, which would otherwise leave sound paused for the next one.
    ~PauseStage() { AudioSystem::SetPaused(false); }
    // Looked up on each call because a restart replaces the scene, and the bar with it. Call it
    // only while the scene has one, as the result is dereferenced unchecked; Menu() instead
    // returns null when no menu is open.
    PauseGUI& Bar() { return *engine.CurrentScene()->FindComponent<PauseGUI>(); }
    OverflowMenuGUI* Menu() { return engine.CurrentScene()->FindComponent<OverflowMenuGUI>(); }
    // One frame sees the key down and the next sees it up, so a second Press of the same key
    // counts as a new one.
    void Press(const char* key) {
        engine.input.FeedKey(key, true);
        engine.RunFrame(1.0f / 60);
        engine.input.FeedKey(key, false);
        engine.RunFrame(1.0f / 60);
    }
};

TEST(PlayPause, PauseStopsTimeSoundAndThePlayerAndPressingItAgainResumes) {
    PauseStage stage;
    // The stick stays pushed forward for the whole story. Standing still is then due to the pause,
    // and walking on afterwards needs no new input.
    GameInput::virtJoystick = {0, 1};
    stage.Run(0.5f);
    stage.Press("P");
    ASSERT_TRUE(stage.Bar().Paused());
    ASSERT_TRUE(stage.Menu());
    EXPECT_EQ(stage.engine.time.timeScale, 0);
    EXPECT_TRUE(AudioSystem::Paused());
    Vec3 at = stage.Body().Position();
    double gameTime = stage.engine.time.time;
    stage.Run(1);
    EXPECT_EQ(stage.Body().Position(), at) << "nothing moves while paused";
    EXPECT_EQ(stage.engine.time.time, gameTime);

    stage.Press("P");  // closes the menu; play resumes in the next frame
    EXPECT_FALSE(stage.Menu());
    EXPECT_FALSE(stage.Bar().Paused());
    EXPECT_EQ(stage.engine.time.timeScale, 1);
    EXPECT_FALSE(AudioSystem::Paused());
    stage.Run(0.5f);
    EXPECT_GT(stage.Body().Position().z, at.z + 1);
}

// The frames are run by hand because Press ends with the release frame, one frame before this
// pause takes hold.
TEST(PlayPause, TheBackKeyPausesOneFrameAfterItsRelease) {
    PauseStage stage;
    stage.engine.input.FeedKey("Escape", true);
    stage.engine.RunFrame(1.0f / 60);
    stage.engine.input.FeedKey("Escape", false);
    stage.engine.RunFrame(1.0f / 60);
    EXPECT_FALSE(stage.Bar().Paused()) << "the release frame itself";
    stage.engine.RunFrame(1.0f / 60);
    EXPECT_TRUE(stage.Bar().Paused());
}

TEST(PlayPause, RestartRestoresTimeAndSoundBeforeTheSceneReloadsAndASecondCloseIsIgnored) {
    PauseStage stage;
    stage.Press("P");
    ASSERT_TRUE(stage.Menu());
    // An ASSERT, since items[1] is indexed below and the story cannot go on with a different menu.
    ASSERT_EQ(stage.Menu()->items.size(), 4u);
    Scene* before = stage.engine.CurrentScene();
    // A handle can be asked later whether the player still exists, which a raw pointer to a
    // destroyed component could not answer.
    Handle<PlayerComponent> oldPlayer(stage.Player());
    GameInput::virtJoystick = {0, 1}, GameInput::virtJump = true;                // held as the play ends
    stage.Menu()->items[1].action();                                             // Restart
    // Asks for another scene while the restart is pending. That "playScene" is what loads below
    // shows that the first request won.
    stage.engine.CurrentScene()->FindComponent<GameLoad>()->Close("menuScene");  // ignored
    // Checked before any frame runs: time and sound are restored within the close itself, not when
    // the next scene loads.
    EXPECT_EQ(stage.engine.time.timeScale, 1);
    EXPECT_FALSE(AudioSystem::Paused());
    stage.engine.RunFrame(1.0f / 60);
    EXPECT_EQ(stage.engine.CurrentScene(), before) << "a frame passes before the next scene";
    stage.Run(0.1f);
    ASSERT_NE(stage.engine.CurrentScene(), before);
    EXPECT_EQ(stage.engine.CurrentScene()->Name(), "playScene");
    ASSERT_TRUE(stage.Player());
    EXPECT_FALSE(oldPlayer.Get()) << "a new player in a new scene";
    EXPECT_EQ(GameInput::virtJoystick, Vec2(0)) << "nothing held carries over into the new play";
    EXPECT_FALSE(GameInput::virtJump);
}

TEST(PlayCounters, HealthShowsTruncatedAndFiniteAndACounterFlashesOnlyOnChange) {
    constexpr int kMax = std::numeric_limits<int>::max();
    struct Case {
        float health;
        int shown;
    } cases[] = {{99.7f, 99}, {-3.9f, -3}, {NAN, 0}, {INFINITY, 0}, {1e20f, kMax}};
    // The fraction is cut toward zero, so -3.9 shows as -3 where rounding down would give -4. NaN
    // and infinity show as 0, and 1e20 stops at the largest int, because converting a float
    // outside int's range is undefined in C++.
    for (Case c : cases) EXPECT_EQ(HealthForDisplay(c.health), c.shown) << c.health;

    // Record takes no time argument and uses the current clock, so a local one is put in place to
    // set the time by hand. The old clock must be put back at the end, or Time::Current() would
    // refer to a destroyed local.
    Time* saved = &Time::Current();
    Time clock;
    Time::SetCurrent(&clock);
    HUDCounter health("Health: ");
    clock.time = 5;
    health.Record(100);
    EXPECT_EQ(health.TintAt(5).g, 1) << "the first value never flashes";
    EXPECT_EQ(health.Caption(), "Health: 100");
    clock.time = 7;
    health.Record(100);
    EXPECT_EQ(health.TintAt(7).g, 1) << "the same value again does not flash";
    health.Record(90);  // a drop: red, fading to white over a second of game time
    EXPECT_EQ(health.TintAt(7).r, 1);
    EXPECT_EQ(health.TintAt(7).g, 0);
    // The drop was recorded at 7, so green climbs evenly from 0 at 7 through 0.5 at 7.5 to 1 at 8,
    // where the tint is white again.
    EXPECT_NEAR(health.TintAt(7.5f).g, 0.5f, 1e-5f);
    EXPECT_EQ(health.TintAt(8).g, 1);
    // The red flash ended at 8, so what shows at 9 comes from the rise alone.
    clock.time = 9;
    health.Record(95);  // a rise: green
    EXPECT_EQ(health.TintAt(9).r, 0);
    EXPECT_EQ(health.TintAt(9).g, 1);
    Time::SetCurrent(saved);
}

}  // namespace
}  // namespace zx::test
