// Plays the player's footsteps: one clip, picked at random from the left or the right foot's
// list of a ground kind, once, on an audio source of the player's body.
//
// The clips come from the asset pack, or from `library` where one is set; without either a
// footstep is silent but still counted, so play works without sounds.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "world/pack/PackConfigs.h"

namespace zx {

class AudioSource;

/// The clips of one ground kind.
struct FootstepClips {
    float volume = 1;
    std::vector<std::shared_ptr<AudioClip>> left, right;
};

class FootstepSounds final : public Component {
public:
    static constexpr float VOLUME = 0.35f;
    using Library = std::function<const FootstepClips*(pack::MaterialSound)>;
    static inline Library library;

    void PlayFoot(pack::MaterialSound kind, bool left);

    /// Footsteps played so far, and the last one's kind and foot.
    int stepsPlayed = 0;
    pack::MaterialSound lastKind = pack::MaterialSound::GENERIC;
    bool lastLeft = false;

protected:
    void Awake() override;
    void Start() override;

private:
    AudioSource* audioSource_ = nullptr;
};

}  // namespace zx
