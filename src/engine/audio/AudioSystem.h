// The sound of one scene: a pool of voices that the scene's audio sources play on, placed
// relative to the listener and refilled from their clips once a frame, after the late updates.
// A scene gets one on the first play; the voices end with the scene.
//
// Voices stream: each keeps a few short buffers queued from its clip, so a clip can play while
// it is still being filled. When every voice is busy, a new play takes over the oldest one.
//
// Pause and mute are global: they hold for every scene.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Handle.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/scene/Scene.h"

namespace zx {

class AudioSource;
class AudioListener;

class AudioSystem final : public SceneSystem {
public:
    static constexpr int kMaxVoices = 32;

    /// Plays through `output`; through nothing (silently, with timing kept) when it is null.
    explicit AudioSystem(Scene& scene, std::shared_ptr<AudioOutput> output = AudioOutput::Current());
    AudioSystem(const AudioSystem&) = delete;
    ~AudioSystem() override;

    /// The scene's audio system, added on first use.
    static AudioSystem& Of(Scene& scene);

    static void SetPaused(bool paused);
    static bool Paused();
    static void SetMuted(bool muted);
    static bool Muted();

    /// Places and refills every voice; the engine calls it once a frame through Render.
    void Update(float realDeltaTime);
    void Render() override;
    void BeforeTeardown() override;

    void Play(AudioSource& source, std::shared_ptr<AudioClip> clip, bool oneShot, float volumeScale);
    void StopSource(const AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;
    int VoicesOf(const AudioSource& source) const;
    int BusyVoices() const;
    /// Voices alive in every audio system of the process, for leak checks.
    static int LiveVoices();
    bool Audible() const { return output_ != nullptr; }

private:
    struct Voice;
    struct ListenerPose;

    Voice* FreeVoice();
    void Release(Voice& voice);
    void Place(Voice& voice, const AudioSource& source, const ListenerPose& listener);
    void Stream(Voice& voice, float realDeltaTime);
    ListenerPose FindListener();

    Scene* scene_;
    std::shared_ptr<AudioOutput> output_;
    std::vector<std::unique_ptr<Voice>> voices_;
    Handle<AudioListener> listener_;
    std::vector<float> scratch_;  // reused for every buffer that is filled
    std::vector<int16_t> pcm_;
    uint64_t playCount_ = 0;
    bool radius_ = false;
};

}  // namespace zx
