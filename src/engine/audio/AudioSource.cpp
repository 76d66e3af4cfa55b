/*
 * Turns a source's calls into requests to its scene's AudioSystem, which holds the voices and
 * finds them again by owner. Starting a sound creates the system if needed; stopping and querying
 * just look it up, so they never create one.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/scene/SceneObject.h"

namespace zx {

void AudioSource::Play() {
    if (!IsActive() || !clip) return;
    AudioSystem::Of(GetScene()).Play(*this, clip, false, 1);
}

void AudioSource::Stop() {
    if (AudioSystem* system = GetScene().GetSystem<AudioSystem>()) system->StopSource(*this);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    // The source's own clip stands in before the check, so a null argument fails only if the
    // source has no clip either.
    if (!oneShot) oneShot = clip;
    if (!IsActive() || !oneShot) return;
    AudioSystem::Of(GetScene()).Play(*this, std::move(oneShot), true, volumeScale);
}

bool AudioSource::IsPlaying() const {
    AudioSystem* system = GetScene().GetSystem<AudioSystem>();
    return system && system->IsPlaying(*this);
}

int AudioSource::PlayingVoices() const {
    AudioSystem* system = GetScene().GetSystem<AudioSystem>();
    return system ? system->VoicesOf(*this) : 0;
}

void AudioSource::Start() {
    if (playOnStart) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace zx
