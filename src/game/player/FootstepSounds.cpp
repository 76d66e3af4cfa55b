#include "game/player/FootstepSounds.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"

namespace zx {

void FootstepSounds::Start() {
    auto& source = Object().AddComponent<AudioSource>();
    source.volume = VOLUME;
    source.loop = false;
    source.playOnStart = false;
    audioSource_ = &source;
}

void FootstepSounds::PlayFoot(pack::MaterialSound kind, bool left) {
    stepsPlayed++;
    lastKind = kind;
    lastLeft = left;
    if (!library || !audioSource_) return;
    const FootstepClips* clips = library(kind);
    if (!clips) return;
    const auto& list = left ? clips->left : clips->right;
    if (list.empty()) return;
    size_t pick = size_t(GetEngine().random.RangeInt(0, int(list.size())));
    audioSource_->PlayOneShot(list[std::min(pick, list.size() - 1)], clips->volume);
}

}  // namespace zx
