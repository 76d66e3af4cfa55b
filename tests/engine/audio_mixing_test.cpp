// The mix as a listener would hear it, rendered through a loopback output at 48 kHz.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/Engine.h"

namespace zx {
namespace {

constexpr int kRate = 48000;
// 48000 / 60 is exactly 800, so a rendered block covers the same 1/60 s that an engine frame
// advances and the two clocks never drift apart.
constexpr int kFramesPerTick = kRate / 60;

// The same sine goes to every channel. With 440 Hz, both 1 s and 0.5 s hold whole periods (440 and
// 220), so a looping tone wraps without a jump.
std::shared_ptr<AudioClip> Tone(int channels, double seconds, float amplitude = 0.5f, double hz = 440) {
    size_t frames = size_t(seconds * kRate);
    std::vector<float> s(frames * size_t(channels));
    for (size_t f = 0; f < frames; f++)
        for (int c = 0; c < channels; c++)
            s[f * size_t(channels) + size_t(c)] = amplitude * float(std::sin(2 * M_PI * hz * double(f) / kRate));
    return AudioClip::FromSamples("tone", std::move(s), channels, kRate);
}

// A constant signal has the same RMS in any window, and n equal voices add up to n times the
// value. Sines started at different ticks would add up according to their phase.
std::shared_ptr<AudioClip> Level(double seconds, float value) {
    return AudioClip::FromSamples("level", std::vector<float>(size_t(seconds * kRate), value), 1, kRate);
}

struct Levels {
    double left = 0, right = 0;
    double Both() const { return (left + right) / 2; }
};

// Root mean square of each channel; for a constant signal this is its size.
Levels Rms(const std::vector<float>& stereo) {
    // Holds sums of squares until the last line turns them into means and roots. An empty buffer
    // would divide 0 by 0, so callers pass at least one tick of sound.
    Levels l;
    for (size_t i = 0; i + 1 < stereo.size(); i += 2) {
        l.left += double(stereo[i]) * stereo[i];
        l.right += double(stereo[i + 1]) * stereo[i + 1];
    }
    double n = double(stereo.size() / 2);
    return {std::sqrt(l.left / n), std::sqrt(l.right / n)};
}

// Each test gets its own loopback output, engine and scene with one listener. Tests change a
// source, call Hear to advance engine and output together, and measure the result with Rms.
class AudioMixing : public ::testing::Test {
protected:
    AudioMixing() {
        output = AudioOutput::OpenLoopback(kRate);
        AudioOutput::SetCurrent(output);
        engine.RegisterScene("s", [](Scene&) {});
        engine.LoadSceneNow("s");
        scene().CreateObject("ears").AddComponent<AudioListener>();
    }
    ~AudioMixing() override {
        // Pause and mute are set without naming a scene, so they are put back here rather than
        // left to reach the next test.
        AudioSystem::SetPaused(false);
        AudioSystem::SetMuted(false);
        engine.LoadSceneNow("s");  // frees the voices while the output lives
        AudioOutput::SetCurrent(nullptr);
    }
    // Looks the scene up on each call, because a kept reference would not survive the reload in
    // the destructor.
    Scene& scene() { return *engine.CurrentScene(); }
    AudioSource& Source(Vec3 at) {
        SceneObject& o = scene().CreateObject("speaker");
        o.SetPosition(at);
        return o.AddComponent<AudioSource>();
    }
    /// Runs `ticks` frames of 1/60 s and returns what was heard during them.
    std::vector<float> Hear(int ticks = 1) {
        std::vector<float> heard;
        for (int i = 0; i < ticks; i++) {
            // The frame runs before the block is rendered, so what a test changed before calling
            // Hear can reach the sound of that same tick.
            engine.RunFrame(1.0f / 60);
            auto part = output->Render(kFramesPerTick);
            heard.insert(heard.end(), part.begin(), part.end());
        }
        return heard;
    }

    // Declared before the engine, so members are destroyed in the order engine, then output.
    std::shared_ptr<AudioOutput> output;
    Engine engine;
};

TEST_F(AudioMixing, PositionalSoundIsHeardFromItsSideAndNotBeyondItsRange) {
    struct Case {
        const char* what;
        int channels;
        Vec3 at;
        float spread;
        double minRatio, maxRatio;  // right level over left level
        float listenerYaw = 0;
    };
    const Case cases[] = {
        {"mono on the right", 1, {3, 0, 0}, 0, 3, INFINITY},
        {"stereo on the right", 2, {3, 0, 0}, 0, 3, INFINITY},
        {"mono on the left", 1, {-3, 0, 0}, 0, 0, 1 / 3.0},
        {"ahead", 1, {0, 0, 3}, 0, 0.8, 1.25},
        {"all around", 1, {3, 0, 0}, 180, 0.8, 1.25},
        {"widened", 1, {3, 0, 0}, 90, 1.25, 3},
        {"on the right of a listener turned round", 1, {3, 0, 0}, 0, 0, 1 / 3.0, 180},
    };
    SceneObject& ears = *scene().Find("ears");
    for (const Case& c : cases) {
        // Set for every case, so the turn of one case does not carry over to the next. At 180
        // degrees a source at +x lies on the listener's left, hence the ratio of at most 1/3.
        ears.SetRotation(AngleAxis(c.listenerYaw, kUp));
        AudioSource& s = Source(c.at);
        s.clip = Tone(c.channels, 1);
        s.loop = true;
        s.spatialBlend = 1;
        s.maxDistance = 30;
        s.spread = c.spread;
        s.Play();
        // These ticks are thrown away; the level is measured over the six that follow.
        Hear(3);
        Levels l = Rms(Hear(6));
        EXPECT_GT(l.Both(), 0.02) << c.what;
        EXPECT_GE(l.right, c.minRatio * l.left) << c.what;
        // Infinity times a left level of exactly 0 is NaN, and no comparison with NaN holds, so
        // cases without an upper bound skip the check.
        if (std::isfinite(c.maxRatio)) {
            EXPECT_LE(l.right, c.maxRatio * l.left) << c.what;
        }

        s.Object().SetPosition(c.at * 11.0f);  // 33 away, past the range of 30
        Hear(2);
        EXPECT_LT(Rms(Hear(3)).Both(), 1e-4) << c.what;
        // The next case must hear its own source alone, so this one is destroyed and two ticks
        // pass before the loop goes on.
        s.Object().Destroy();
        Hear(2);
    }
}

TEST_F(AudioMixing, FallsOffWithDistanceFromTheMinimum) {
    AudioSource& s = Source({0, 0, 2});
    s.clip = Level(2, 0.1f);
    s.loop = true;
    s.spatialBlend = 1;
    // The source starts exactly at the minimum distance, where the level is still full. At 8 the
    // inverse distance law gives 2 / 8 = 0.25 of it.
    s.minDistance = 2;
    s.Play();
    Hear(3);
    double near = Rms(Hear(3)).Both();
    s.Object().SetPosition({0, 0, 8});
    Hear(3);
    double far = Rms(Hear(3)).Both();
    EXPECT_NEAR(far / near, 0.25, 0.03);
}

TEST_F(AudioMixing, RampedVolumeIsAtHalfTheLevelHalfwayThroughATwoSecondFade) {
    AudioSource& s = Source({0, 0, 0});
    s.clip = Tone(1, 0.5);  // shorter than the fade, so the loop has to wrap
    s.loop = true;
    s.volume = 0;
    s.Play();
    std::vector<double> levels;
    // Tick 60 sets the volume to 60 / 120 = 0.5 and is stored at index 59; index 5 holds tick 6
    // with 0.05. The last 30 ticks run at full volume, so the final entry serves as the reference.
    // One tick holds 7.33 periods of the tone, so its RMS wavers a little, which the tolerance
    // covers.
    for (int tick = 1; tick <= 150; tick++) {
        s.volume = std::min(1.0f, float(tick) / 120);
        levels.push_back(Rms(Hear()).Both());
    }
    double full = levels.back();
    EXPECT_GT(full, 0.1);
    EXPECT_NEAR(levels[59] / full, 0.5, 0.05);
    EXPECT_LT(levels[5] / full, 0.1);
    EXPECT_TRUE(s.IsPlaying());
}

TEST_F(AudioMixing, OneShotsOverlapWhilePlayRestarts) {
    AudioSource& s = Source({0, 0, 0});
    s.clip = Level(0.5, 0.1f);
    s.PlayOneShot();
    double one = Rms(Hear()).Both();
    s.PlayOneShot();
    s.PlayOneShot();
    // The first shot lasts 30 ticks and has used one, so all three sound together and their
    // constant levels add up to three times one.
    EXPECT_EQ(s.PlayingVoices(), 3);
    EXPECT_NEAR(Rms(Hear()).Both() / one, 3, 0.1);
    EXPECT_FALSE(s.IsPlaying());  // one-shots are not the main voice

    // The later two shots have had one tick of their 30, so 30 more outlast every voice.
    Hear(30);
    EXPECT_EQ(s.PlayingVoices(), 0);
    EXPECT_LT(Rms(Hear()).Both(), 1e-4);

    s.Play();
    s.Play();
    // The second Play replaces the voice of the first, so the level is that of one voice and not
    // two.
    EXPECT_EQ(s.PlayingVoices(), 1);
    EXPECT_NEAR(Rms(Hear()).Both() / one, 1, 0.05);
}

TEST_F(AudioMixing, PauseHoldsAndMuteSilencesEverySound) {
    AudioSource& s = Source({0, 0, 0});
    s.clip = Level(0.5, 0.1f);
    s.Play();
    Hear(10);
    AudioSystem::SetPaused(true);
    Hear();
    // The clip lasts 30 ticks. A pause of 61 would outlast it, so it can only still be playing if
    // its position stood still.
    EXPECT_LT(Rms(Hear(60)).Both(), 1e-4);
    EXPECT_TRUE(s.IsPlaying());
    AudioSystem::SetPaused(false);
    Hear();
    // 10 of 30 ticks were heard before the pause; the rest is still to come.
    EXPECT_GT(Rms(Hear(15)).Both(), 0.05);

    AudioSystem::SetMuted(true);
    // The clip is nearly used up by now. Starting it again gives 30 fresh ticks, of which the mute
    // checks below need nine, so silence cannot come from the clip having ended.
    s.Play();
    Hear();
    EXPECT_LT(Rms(Hear(2)).Both(), 1e-4);
    AudioSystem::SetMuted(false);
    s.mute = true;
    Hear();
    EXPECT_LT(Rms(Hear(2)).Both(), 1e-4);
    s.mute = false;
    Hear();
    EXPECT_GT(Rms(Hear(2)).Both(), 0.05);
}

TEST_F(AudioMixing, ClipPlaysWhileItIsFilledAndWaitsWhenPlaybackCatchesUp) {
    // One second of mono sound whose samples are not written yet. Unlike a clip made by
    // FromSamples, it is filled by Write and closed by MarkComplete.
    auto clip = std::make_shared<AudioClip>("filling", kRate, 1, kRate);
    AudioSource& s = Source({0, 0, 0});
    s.clip = clip;
    s.Play();
    EXPECT_LT(Rms(Hear(3)).Both(), 1e-4);
    EXPECT_TRUE(s.IsPlaying());  // nothing to play yet, but not over

    std::vector<float> chunk(size_t(kFramesPerTick) * 2, 0.1f);  // two ticks of sound a tick
    int64_t written = 0;
    std::vector<double> levels;
    for (int tick = 0; tick < 20; tick++) {
        // Each tick writes 1600 frames and plays 800, so the writer stays ahead after the wait
        // above.
        clip->Write(written, chunk);
        written += int64_t(chunk.size());
        levels.push_back(Rms(Hear()).Both());
    }
    for (size_t i = 2; i < levels.size(); i++) EXPECT_GT(levels[i], 0.05) << "tick " << i;

    clip->MarkComplete();  // the unwritten rest is silence, then the sound ends
    // 32000 of the 48000 frames were written and at most 16000 played. The remaining 32000 take 40
    // ticks, so 60 are enough to reach the end.
    Hear(60);
    EXPECT_FALSE(s.IsPlaying());
}

TEST_F(AudioMixing, DestroyingOrDisablingASourceCutsItsSoundOff) {
    AudioSource& a = Source({0, 0, 0});
    a.clip = Level(2, 0.1f);
    a.Play();
    a.PlayOneShot();
    Hear(2);
    a.SetEnabled(false);
    // Checked without another tick: disabling stops the main voice and the one-shot at once. It
    // also leaves b as the only source heard below.
    EXPECT_EQ(a.PlayingVoices(), 0);
    AudioSource& b = Source({0, 0, 0});
    b.clip = a.clip;
    b.Play();
    Hear(2);
    b.Object().Destroy();
    Hear();
    EXPECT_LT(Rms(Hear(2)).Both(), 1e-4);
}

TEST_F(AudioMixing, BusyPoolGivesTheOldestVoiceToTheNewestSound) {
    AudioSource& a = Source({0, 0, 0});
    a.clip = Level(2, 0.01f);
    a.PlayOneShot();
    double one = Rms(Hear()).Both();
    a.Stop();
    // The eight starts beyond the limit each take over a voice, so the count stays at the limit.
    // The clip is quiet because the ratio below holds only while the sum of all voices is not cut
    // off.
    for (int i = 0; i < AudioSystem::kMaxVoices + 8; i++) a.PlayOneShot();
    EXPECT_EQ(a.PlayingVoices(), AudioSystem::kMaxVoices);
    Hear();
    EXPECT_NEAR(Rms(Hear()).Both() / one, AudioSystem::kMaxVoices, 1);

    AudioSource& b = Source({0, 0, 0});
    b.clip = a.clip;
    b.Play();
    EXPECT_TRUE(b.IsPlaying());
    EXPECT_EQ(a.PlayingVoices(), AudioSystem::kMaxVoices - 1);
}

// Uses no fixture, so no output is current. The clip lasts 30 ticks: after 25 both voices still
// count as playing, after 35 both are over. The looping voice then runs for 100 ticks, more than
// three times the clip's length.
TEST(AudioWithoutDevice, KeepsTimeSilently) {
    AudioOutput::SetCurrent(nullptr);
    Engine engine;
    engine.RegisterScene("s", [](Scene&) {});
    engine.LoadSceneNow("s");
    auto& s = engine.CurrentScene()->CreateObject("speaker").AddComponent<AudioSource>();
    s.clip = AudioClip::FromSamples("half a second", std::vector<float>(kRate / 2, 0.1f), 1, kRate);
    s.Play();
    s.PlayOneShot();
    EXPECT_FALSE(AudioSystem::Of(*engine.CurrentScene()).Audible());
    for (int i = 0; i < 25; i++) engine.RunFrame(1.0f / 60);
    EXPECT_EQ(s.PlayingVoices(), 2);
    for (int i = 0; i < 10; i++) engine.RunFrame(1.0f / 60);
    EXPECT_EQ(s.PlayingVoices(), 0);
    s.loop = true;
    s.Play();
    for (int i = 0; i < 100; i++) engine.RunFrame(1.0f / 60);
    EXPECT_TRUE(s.IsPlaying());
}

}  // namespace
}  // namespace zx
