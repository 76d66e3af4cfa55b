// Plays clips from its object: one main voice that Play restarts and Stop ends, plus any number
// of overlapping one-shots. Settings are read every frame, so a volume can be ramped by setting
// it each frame.
//
// Positional output: with `spatialBlend` above 0 the sound is placed relative to the scene's
// listener and fades with distance: full within `minDistance`, then inversely with distance, and
// silent beyond `maxDistance`. The blend mixes that fade with the full level; a positional voice
// plays a stereo clip mixed down to one channel. `spread` widens the sound's direction: 0 is a
// point, 180 (or more) comes from all around the listener. There are no Doppler shifts.
//
// Disabling or destroying the source cuts its sound off at once.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace zx {

class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1;  // 0..1; values outside are clamped
    bool mute = false;
    bool loop = false;
    bool playOnStart = false;
    float spatialBlend = 0;  // 0 = everywhere the same, 1 = fully positional
    float minDistance = 1;
    float maxDistance = 500;
    float spread = 0;  // degrees, 0..180

    /// Plays `clip` from its beginning on the main voice.
    void Play();
    /// Ends the main voice and every one-shot.
    void Stop();
    /// Plays a clip once more, over whatever already plays; `clip` by default. `volumeScale`
    /// multiplies the source's volume for this instance.
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot = nullptr, float volumeScale = 1);
    /// Whether the main voice is playing (a clip that waits to be filled counts as playing).
    bool IsPlaying() const;
    /// Voices of this source now playing: the main one and the one-shots.
    int PlayingVoices() const;

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace zx
