// The sound behaviors in play: when they start, restart, fade and stop in each play mode, how a
// 3D sound is muted by distance, and that the editor's preview player plays and stops.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSystem.h"
#include "game/behaviors/SoundBehavior.h"
#include "game/behaviors/SoundPlayer.h"
#include "physicsPlay.h"
#include "world/sound/AudioCompression.h"

namespace zx::test {
namespace {

using Condition = EntityBehavior::Condition;

/// Two seconds of a quiet tone, packed as worlds store sounds.
EmbeddedDataPtr ToneData(double seconds = 2) {
    // The same rate as the loopback output of the fixture, so a clip of two seconds is 96000
    // samples in one channel.
    constexpr int rate = 48000;
    std::vector<float> samples(size_t(seconds * rate));
    for (size_t i = 0; i < samples.size(); i++) samples[i] = 0.3f * float(std::sin(2 * M_PI * 440 * double(i) / rate));
    auto clip = AudioClip::FromSamples("tone", std::move(samples), 1, rate);
    return std::make_shared<EmbeddedData>("tone", AudioCompression::Compress(*clip), EmbeddedDataType::Audio);
}

// Fixture that plays sounds into a loopback output. A test calls Speaker to make a sounding ball,
// flips its switch, advances with Frames, and then reads either the AudioSource or the mix through
// Levels. thing and heard hold only the latest ball and the latest frame.
class SoundStory : public ::testing::Test {
protected:
    SoundStory() {
        output = AudioOutput::OpenLoopback(48000);
        // The output is made current before the listener is added and before a test creates its
        // first sound.
        AudioOutput::SetCurrent(output);
        ears = &play.GetScene().CreateObject("ears");
        ears->AddComponent<AudioListener>();
    }
    ~SoundStory() override {
        // The test's objects go with the old scene while the output is still current. play itself
        // is destroyed only after this body, when no output is current any more.
        play.engine.LoadSceneNow("play");
        AudioOutput::SetCurrent(nullptr);
    }

    /// An entity with a hand switch and a sound behavior that is on with the switch.
    template <class B>
    B& Speaker(Vec3 at = Vec3(0)) {
        // A second call points thing, and with it Source(), at the new ball, so whatever a test
        // wants from the earlier one must be done before.
        thing = play.Ball(at);
        thing.Sense<SwitchSensor>();
        auto& b = thing.Behave<B>(Condition::ON);
        // The sound data is taken at this moment; a test that wants other data replaces the member
        // before it calls Speaker.
        b.soundData = data;
        return b;
    }
    // The component is dereferenced unchecked, so the tests run Frames first.
    AudioSource& Source() { return *thing.Get<AudioSource>(); }
    void Frames(int n) {
        for (int i = 0; i < n; i++) {
            play.Frame();
            // 800 samples a channel for each game frame keep the audio in step with the game;
            // earlier frames are overwritten.
            heard = output->Render(48000 / 60);
        }
    }
    /// Root mean square of the left and right channels of the last frame heard.
    std::pair<double, double> Levels() const {
        double l = 0, r = 0;
        // Left and right samples alternate in heard, so 1600 values make n = 800. Call Frames
        // first: with nothing heard this would be 0 divided by 0.
        for (size_t i = 0; i + 1 < heard.size(); i += 2) l += heard[i] * heard[i], r += heard[i + 1] * heard[i + 1];
        double n = double(heard.size() / 2);
        return {std::sqrt(l / n), std::sqrt(r / n)};
    }

    // Declared before play, so it is destroyed after it.
    std::shared_ptr<AudioOutput> output;
    Play play;
    SceneObject* ears = nullptr;
    Thing thing{};
    EmbeddedDataPtr data = ToneData();
    std::vector<float> heard;
};

TEST_F(SoundStory, ANewSoundPlaysAtHalfLevelFromTheStartEachTimeItTurnsOn) {
    Speaker<SoundBehavior>();
    Frames(3);
    EXPECT_FALSE(Source().IsPlaying()) << "silent until its behavior turns on";
    // The second turn shows that a stopped sound can start again.
    for (int turn = 0; turn < 2; turn++) {
        thing.Switch().Set(true);
        Frames(3);
        EXPECT_TRUE(Source().IsPlaying());
        EXPECT_FLOAT_EQ(Source().volume, 0.5f);
        thing.Switch().Set(false);
        Frames(3);
        EXPECT_FALSE(Source().IsPlaying()) << "stopped when it turns off, without a fade";
    }
}

TEST_F(SoundStory, FadesRiseAndFallInRealTimeFromWhereTheyGot) {
    auto& sound = Speaker<SoundBehavior>();
    // Volume is a percentage: 100 becomes 1 on the AudioSource, so halfway through the fade it
    // reads 0.5.
    sound.volume = 100;
    sound.fadeIn = 2;
    sound.fadeOut = 2;
    sound.playMode = PlayMode::LOOP;
    Frames(2);
    thing.Switch().Set(true);
    Frames(60);
    EXPECT_NEAR(Source().volume, 0.5f, 0.04f) << "half way after one second of a two-second fade";
    thing.Switch().Set(false);
    Frames(30);
    EXPECT_NEAR(Source().volume, 0.25f, 0.04f) << "down by a half a second from where it had got";
    // Game time stands still from here. The remaining 0.25 needs half a second of the two-second
    // fade, and 45 frames give three quarters of a second.
    play.engine.time.timeScale = 0;
    Frames(45);
    EXPECT_FALSE(Source().IsPlaying()) << "fades go on while paused, then the sound stops";
    EXPECT_EQ(Source().volume, 0);
}

TEST_F(SoundStory, TheMixIsAtHalfLevelHalfWayThroughAFadeAndA3DSoundComesFromItsSide) {
    auto& sound = Speaker<SoundBehavior>();
    sound.volume = 100;
    sound.fadeIn = 2;
    sound.playMode = PlayMode::LOOP;
    Frames(2);
    thing.Switch().Set(true);
    Frames(60);
    double half = Levels().first;
    // Three seconds in all, well past the end of the fade.
    Frames(120);
    double full = Levels().first;
    // A sine with a peak of 0.3 has a root mean square of about 0.21, so 0.1 leaves a wide margin.
    EXPECT_GT(full, 0.1) << "the tone is heard";
    // The ratio cancels the tone's own level. A frame holds 7.33 periods, not a whole number,
    // which is one reason for the tolerance.
    EXPECT_NEAR(half / full, 0.5, 0.1);

    // The first tone must be switched off before Speaker replaces thing, or it would go on
    // sounding in both ears and blur the comparison.
    thing.Switch().Set(false);
    auto& right = Speaker<Sound3DBehavior>({3, 0, 0});
    right.playMode = PlayMode::LOOP;
    Frames(2);
    thing.Switch().Set(true);
    Frames(20);
    auto [l, r] = Levels();
    EXPECT_GT(r, 2 * l) << "louder in the right ear";
}

TEST_F(SoundStory, ALoopWithoutFadeOutStopsAtOnce) {
    auto& sound = Speaker<SoundBehavior>();
    sound.playMode = PlayMode::LOOP;
    Frames(2);
    thing.Switch().Set(true);
    // 130 frames are about 2.17 seconds, longer than the two-second clip.
    Frames(130);
    EXPECT_TRUE(Source().IsPlaying()) << "loops past the clip's end";
    thing.Switch().Set(false);
    Frames(3);
    EXPECT_FALSE(Source().IsPlaying());
}

TEST_F(SoundStory, ABackgroundSoundRunsSilentlyFromTheStartAndIsOnlyFaded) {
    auto& sound = Speaker<SoundBehavior>();
    sound.playMode = PlayMode::BKGND;
    sound.fadeIn = 1;
    // The switch is still off here: in this mode the source runs without it, at volume 0.
    Frames(4);
    EXPECT_TRUE(Source().IsPlaying());
    EXPECT_EQ(Source().volume, 0);
    thing.Switch().Set(true);
    // 70 frames outlast the fade of one second, so the final volume can be compared exactly.
    Frames(70);
    EXPECT_FLOAT_EQ(Source().volume, 0.5f);
    thing.Switch().Set(false);
    Frames(3);
    EXPECT_EQ(Source().volume, 0);
    EXPECT_TRUE(Source().IsPlaying()) << "keeps running, silent";
}

TEST_F(SoundStory, OneShotsOverlap) {
    auto& sound = Speaker<SoundBehavior>();
    sound.playMode = PlayMode::_1SHOT;
    // A fade this long would leave the volume near zero after three frames, so the check for 0.5
    // below shows that it is not applied.
    sound.fadeIn = 5;
    Frames(2);
    double one = 0;
    for (int i = 0; i < 3; i++) {
        thing.Switch().Set(true);
        Frames(3);
        // Measured while a single voice plays, as the unit for the sum at the end.
        if (i == 0) one = Levels().first;
        thing.Switch().Set(false);
        Frames(3);
    }
    // Switching off does not stop a voice. All three started within 0.3 seconds and last two, so
    // they still overlap.
    EXPECT_EQ(Source().PlayingVoices(), 3);
    EXPECT_FLOAT_EQ(Source().volume, 0.5f) << "at once, whatever the fade";
    // A tenth of a second apart, a whole number of the tone's periods: the three add up in the mix.
    EXPECT_GT(one, 0.05);
    // A tenth of a second holds 44 periods of 440 Hz, so the voices are in phase and their levels
    // add to three times one.
    EXPECT_NEAR(Levels().first / one, 3, 0.2);
}

TEST_F(SoundStory, A3DSoundIsMutedOnlyBeyondItsRange) {
    auto& sound = Speaker<Sound3DBehavior>({10, 0, 0});
    sound.distanceRange = {1, 10};
    // This mode is expected to give a fully spatial source with a spread of 180.
    sound.spatialMode = SpatialSoundMode::AMBIENT;
    Frames(2);
    EXPECT_EQ(Source().spatialBlend, 1);
    EXPECT_EQ(Source().spread, 180);
    thing.Switch().Set(true);
    Frames(3);
    EXPECT_FALSE(Source().mute) << "audible at exactly its range";
    // The distance becomes 10.5, just past the far end of the range; moving the ears to 5 later
    // brings it back inside.
    ears->SetPosition({-0.5f, 0, 0});
    Frames(2);
    EXPECT_TRUE(Source().mute);
    EXPECT_LT(Levels().first + Levels().second, 1e-6) << "silent in the mix";
    ears->SetPosition({5, 0, 0});
    Frames(2);
    EXPECT_FALSE(Source().mute);
    EXPECT_GT(Levels().first + Levels().second, 0.01) << "heard again";
}

TEST_F(SoundStory, WithoutSoundDataNothingPlays) {
    // Replaced before Speaker is called, because that is where the behavior receives it.
    data = std::make_shared<EmbeddedData>();
    Speaker<SoundBehavior>();
    Frames(2);
    thing.Switch().Set(true);
    Frames(3);
    EXPECT_EQ(Source().clip, nullptr);
    EXPECT_EQ(Source().PlayingVoices(), 0);
}

TEST_F(SoundStory, ThePreviewPlayerPlaysUntilStopped) {
    std::unique_ptr<AudioPlayer> player = SoundPlayer::Factory(data->bytes);
    ASSERT_TRUE(player);
    Frames(2);
    // The factory returns the base type; the cast gives access to the scene object that carries
    // the sound.
    auto* sound = static_cast<SoundPlayer*>(player.get());
    ASSERT_TRUE(sound->Object());
    EXPECT_TRUE(sound->Object()->GetComponent<AudioSource>()->IsPlaying());
    player->Stop();
    Frames(1);
    // Stopping must also remove the object from the scene, which is checked one frame later.
    EXPECT_EQ(play.GetScene().Find("Sound"), nullptr);
}

}  // namespace
}  // namespace zx::test
