/*
 * Plays a scene's sources on a pool of streaming voices. Play claims a voice, places it and queues
 * its first buffers; after that Render calls Update once per frame, which places and refills each
 * busy voice or releases it when its source is gone or inactive. Without an output, voices have no
 * OpenAL source and Stream advances a clock instead. Methods that touch OpenAL first make this
 * system's output current, because another scene may use a different context; the private helpers
 * rely on their caller having done so.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <AL/al.h>
#include <AL/alext.h>

#include "base/LiveCount.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Time.h"

namespace zx {

namespace {

// Four buffers of 2048 frames keep about a sixth of a second queued at 48 kHz: enough to ride
// out a slow frame, short enough that a clip still being filled is not starved.
constexpr int kBuffers = 4;
constexpr int64_t kChunkFrames = 2048;

struct Globals {
    bool paused = false;
    bool muted = false;
};
Globals& Global() {
    static Globals globals;
    return globals;
}

}  // namespace

// One pool slot, reused for many plays. A zero source means there is no output. Otherwise each of
// its buffers is either queued on the source or listed in freeBuffers, and busy tells whether the
// slot belongs to a play.
struct AudioSystem::Voice {
    ALuint source = 0;
    std::array<ALuint, kBuffers> buffers{};
    std::vector<ALuint> freeBuffers;
    Handle<AudioSource> owner;
    std::shared_ptr<AudioClip> clip;
    bool busy = false;
    bool oneShot = false;
    bool mono = false;
    bool loop = false;
    float volumeScale = 1;
    int64_t cursor = 0;   // the next frame to queue
    double position = 0;  // without an output: the frame now playing
    uint64_t order = 0;   // when it began, so that the oldest can be taken over
    LiveCount<Voice> live;
};

struct AudioSystem::ListenerPose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
};

AudioSystem::AudioSystem(Scene& scene, std::shared_ptr<AudioOutput> output)
    : scene_(&scene), output_(std::move(output)) {
    // The extension query asks the current context, so the output has to be made current first.
    if (output_) {
        output_->MakeCurrent();
        radius_ = alIsExtensionPresent("AL_EXT_SOURCE_RADIUS");
    }
}

AudioSystem::~AudioSystem() {
    if (output_) output_->MakeCurrent();
    for (auto& v : voices_) {
        // Release detaches the buffers from the source; OpenAL refuses to delete a buffer that is
        // still attached.
        Release(*v);
        if (v->source) {
            alDeleteSources(1, &v->source);
            alDeleteBuffers(kBuffers, v->buffers.data());
        }
    }
}

int AudioSystem::LiveVoices() {
    return LiveCount<Voice>::Live();
}

AudioSystem& AudioSystem::Of(Scene& scene) {
    if (AudioSystem* system = scene.GetSystem<AudioSystem>()) return *system;
    return scene.AddSystem<AudioSystem>(scene);
}

void AudioSystem::SetPaused(bool paused) {
    Global().paused = paused;
}
bool AudioSystem::Paused() {
    return Global().paused;
}
void AudioSystem::SetMuted(bool muted) {
    Global().muted = muted;
}
bool AudioSystem::Muted() {
    return Global().muted;
}

void AudioSystem::Render() {
    // Drawing comes after the late updates, so every object has its final pose for the frame.
    Update(Time::Current().unscaledDeltaTime);
}

void AudioSystem::BeforeTeardown() {
    if (output_) output_->MakeCurrent();
    for (auto& v : voices_) Release(*v);
}

void AudioSystem::Update(float realDeltaTime) {
    if (BusyVoices() == 0) return;
    if (output_) output_->MakeCurrent();
    ListenerPose listener = FindListener();
    for (auto& v : voices_) {
        if (!v->busy) continue;
        AudioSource* source = v->owner.Get();
        // The handle yields null once the source is gone, so a voice cannot go on playing for an
        // object that no longer exists.
        if (!source || !source->IsActive()) {
            Release(*v);
            continue;
        }
        Place(*v, *source, listener);
        Stream(*v, realDeltaTime);
    }
}

// The clip must not be null; AudioSource checks this before calling. A main play first releases
// the source's previous main voice, so a source has at most one, while one-shots are left alone.
// When no voice can be made, the play is dropped.
void AudioSystem::Play(AudioSource& source, std::shared_ptr<AudioClip> clip, bool oneShot, float volumeScale) {
    if (output_) output_->MakeCurrent();
    if (!oneShot)
        for (auto& v : voices_)
            if (v->busy && !v->oneShot && v->owner == Handle<AudioSource>(source)) Release(*v);
    Voice* v = FreeVoice();
    if (!v) return;
    v->busy = true;
    v->owner = Handle<AudioSource>(source);
    v->clip = std::move(clip);
    v->oneShot = oneShot;
    // A one-shot ignores the source's loop setting. The setting is read here once, so changing it
    // later affects the next play, not this one.
    v->loop = !oneShot && source.loop;
    v->volumeScale = volumeScale;
    // Chosen once per play, since buffers queued on one source must share a format. Raising
    // spatialBlend from 0 during a stereo play therefore does not turn that voice into a mono one.
    v->mono = source.spatialBlend > 0 || v->clip->Channels() == 1;
    v->cursor = 0;
    v->position = 0;
    v->order = ++playCount_;
    // Direct channels send a stereo clip straight to the speakers, unpanned. A mono voice needs
    // the normal path so that its position has an effect.
    if (v->source) alSourcei(v->source, AL_DIRECT_CHANNELS_SOFT, v->mono ? AL_FALSE : AL_TRUE);
    // Start at once rather than at the end of the frame.
    Place(*v, source, FindListener());
    Stream(*v, 0);
}

void AudioSystem::StopSource(const AudioSource& source) {
    if (output_) output_->MakeCurrent();
    for (auto& v : voices_)
        if (v->busy && v->owner == Handle<AudioSource>(source)) Release(*v);
}

bool AudioSystem::IsPlaying(const AudioSource& source) const {
    return std::ranges::any_of(
        voices_, [&](auto& v) { return v->busy && !v->oneShot && v->owner == Handle<AudioSource>(source); });
}

int AudioSystem::VoicesOf(const AudioSource& source) const {
    return int(
        std::ranges::count_if(voices_, [&](auto& v) { return v->busy && v->owner == Handle<AudioSource>(source); }));
}

int AudioSystem::BusyVoices() const {
    return int(std::ranges::count_if(voices_, [](auto& v) { return v->busy; }));
}

// Prefers an idle voice, then a new one up to kMaxVoices, then the one with the lowest order,
// which may be a looping main voice. The caller must set busy, or the next call hands out the same
// voice again. Null means OpenAL could not create the source or its buffers.
AudioSystem::Voice* AudioSystem::FreeVoice() {
    for (auto& v : voices_)
        if (!v->busy) return v.get();
    if (voices_.size() < size_t(kMaxVoices)) {
        auto v = std::make_unique<Voice>();
        if (output_) {
            // Clears any error left by earlier calls, which would otherwise be taken for a failure
            // of the next one.
            alGetError();
            alGenSources(1, &v->source);
            if (alGetError() != AL_NO_ERROR) return nullptr;
            alGenBuffers(kBuffers, v->buffers.data());
            if (alGetError() != AL_NO_ERROR) {
                alDeleteSources(1, &v->source);
                return nullptr;
            }
            v->freeBuffers.assign(v->buffers.begin(), v->buffers.end());
            // Positions are given relative to the listener, and rolloff is zero because Place
            // works out the fade itself.
            alSourcei(v->source, AL_SOURCE_RELATIVE, AL_TRUE);
            alSourcef(v->source, AL_ROLLOFF_FACTOR, 0);
        }
        voices_.push_back(std::move(v));
        return voices_.back().get();
    }
    // Every voice is busy: the oldest gives way.
    auto oldest = std::ranges::min_element(voices_, {}, [](auto& v) { return v->order; });
    Release(**oldest);
    return oldest->get();
}

// Returns a voice to the pool but keeps its OpenAL objects for the next play. The source is
// stopped first, because buffers cannot be detached while it plays. Dropping the clip here lets
// its memory go if nobody else holds it.
void AudioSystem::Release(Voice& v) {
    if (v.source) {
        alSourceStop(v.source);
        alSourcei(v.source, AL_BUFFER, 0);  // unqueues every buffer
        v.freeBuffers.assign(v.buffers.begin(), v.buffers.end());
    }
    v.busy = false;
    v.clip.reset();
    v.owner = nullptr;
}

AudioSystem::ListenerPose AudioSystem::FindListener() {
    AudioListener* listener = listener_.Get();
    // The listener found last time is kept while it stays active, so the scene is searched again
    // only after it is lost or disabled.
    if (!listener || !listener->IsActive()) {
        listener = nullptr;
        for (AudioListener* l : scene_->FindComponents<AudioListener>())
            if (l->IsActive()) {
                listener = l;
                break;
            }
        listener_ = listener;
    }
    if (!listener) return {};
    return {listener->Object().Position(), listener->Object().Rotation()};
}

void AudioSystem::Place(Voice& v, const AudioSource& source, const ListenerPose& listener) {
    if (!v.source) return;
    float gain = std::clamp(source.volume, 0.0f, 1.0f) * v.volumeScale;
    if (source.mute || Global().muted) gain = 0;
    Vec3 at{0};
    float radius = 0;
    float blend = std::clamp(source.spatialBlend, 0.0f, 1.0f);
    if (blend > 0) {
        // The conjugate of a unit quaternion is its inverse, so this turns the world offset into
        // the listener's own axes.
        Vec3 local = glm::conjugate(listener.rotation) * (source.Object().Position() - listener.position);
        float d = glm::length(local);
        float near = std::max(source.minDistance, 0.0f);
        float fade = 1;
        if (d > source.maxDistance)
            fade = 0;
        else if (d > near)
            fade = near / d;
        // With a minDistance of 2, a source 8 units away has a fade of 0.25. A blend of 0.5 then
        // gives 0.5 + 0.5 * 0.25, or 0.625 of the volume.
        gain *= 1 - blend + blend * fade;
        // The library's frame is right-handed with -Z ahead; ours is left-handed with +Z ahead.
        at = {local.x, local.y, -local.z};
        // The library widens a source by the angle its radius subtends, and that angle spans the
        // whole circle around the listener at 360 degrees, where ours does at 180.
        float wide = std::min(2 * std::clamp(source.spread, 0.0f, 180.0f) * kDeg2Rad, 2 * kPi);
        // Up to half a circle the listener is outside the radius, beyond that inside it, and both
        // formulas give d where they meet. A spread of 45 makes 90 degrees and a radius of about
        // 0.71 d; a spread of 135 makes 270 degrees and 2 d. The lower bound avoids dividing by
        // zero at a spread of 180.
        if (d > 0 && wide > 0)
            radius = wide <= kPi ? d * std::sin(wide / 2) : d * kPi / std::max(2 * kPi - wide, 1e-3f);
    }
    alSourcef(v.source, AL_GAIN, std::isfinite(gain) ? gain : 0);
    if (IsFinite(at)) alSource3f(v.source, AL_POSITION, at.x, at.y, at.z);
    if (radius_) alSourcef(v.source, AL_SOURCE_RADIUS, std::isfinite(radius) ? radius : 0);
}

// Reclaims played buffers, refills them from the clip, then decides whether the voice ends, pauses
// or plays. It may release the voice, so callers must not use the clip afterwards.
void AudioSystem::Stream(Voice& v, float realDeltaTime) {
    const AudioClip& clip = *v.clip;
    const int64_t frames = clip.Frames();
    if (!v.source) {
        // No output: keep the timing, so that a sound still ends when it would have.
        if (!Global().paused) v.position += double(realDeltaTime) * clip.Rate();
        if (v.position >= double(frames)) {
            // An empty clip ends here even when looping, because the fmod below cannot divide by
            // zero frames. A looping clip of 1000 frames at position 1050 continues at 50.
            if (!v.loop || frames == 0) return Release(v);
            v.position = std::fmod(v.position, double(frames));
        }
        // Waits at the last frame that is ready, as a real voice would while its clip is being
        // filled.
        v.position = std::min(v.position, double(clip.ReadyFrames()));
        return;
    }

    ALint processed = 0;
    alGetSourcei(v.source, AL_BUFFERS_PROCESSED, &processed);
    while (processed-- > 0) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(v.source, 1, &buffer);
        v.freeBuffers.push_back(buffer);
    }

    const int channels = clip.Channels();
    const int outChannels = v.mono ? 1 : 2;
    std::vector<float>& in = scratch_;
    std::vector<int16_t>& out = pcm_;
    while (!v.freeBuffers.empty()) {
        if (v.cursor >= frames) {
            if (!v.loop || frames == 0) break;
            v.cursor = 0;  // the cursor reaches the end only once every frame is ready
        }
        int64_t n = std::min(kChunkFrames, clip.ReadyFrames() - v.cursor);
        // The cursor has caught up with the filled part of the clip; the next update tries again.
        if (n <= 0) break;
        in.resize(size_t(n) * size_t(channels));
        clip.Read(v.cursor, in);
        out.resize(size_t(n) * size_t(outChannels));
        // Clamping comes before scaling, so samples beyond full level flatten out instead of
        // wrapping around in 16 bits.
        auto toShort = [](float x) { return int16_t(std::lrint(std::clamp(x, -1.0f, 1.0f) * 32767.0f)); };
        for (int64_t f = 0; f < n; f++) {
            const float* frame = &in[size_t(f) * size_t(channels)];
            if (outChannels == 1) {
                float sum = 0;
                for (int c = 0; c < channels; c++) sum += frame[c];
                // Averages the channels rather than summing them, so 0.6 and 0.2 become 0.4 and a
                // loud clip does not clip.
                out[size_t(f)] = toShort(sum / float(channels));
            } else {
                out[size_t(f) * 2] = toShort(frame[0]);
                out[size_t(f) * 2 + 1] = toShort(frame[channels > 1 ? 1 : 0]);
            }
        }
        ALuint buffer = v.freeBuffers.back();
        v.freeBuffers.pop_back();
        // OpenAL copies the samples during this call, so the shared scratch vectors can be reused
        // for the next buffer.
        alBufferData(buffer, outChannels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, out.data(),
                     ALsizei(out.size() * sizeof(int16_t)), clip.Rate());
        alSourceQueueBuffers(v.source, 1, &buffer);
        v.cursor += n;
    }

    ALint queued = 0, state = 0;
    alGetSourcei(v.source, AL_BUFFERS_QUEUED, &queued);
    alGetSourcei(v.source, AL_SOURCE_STATE, &state);
    // Reading the last frame is not the end: the voice is kept until its queued buffers have been
    // played too.
    if (queued == 0 && v.cursor >= frames && !v.loop) return Release(v);
    if (Global().paused) {
        if (state == AL_PLAYING) alSourcePause(v.source);
    } else if (queued > 0 && state != AL_PLAYING) {
        // Also restarts a voice that ran dry while its clip was still being filled.
        alSourcePlay(v.source);
    }
}

}  // namespace zx
