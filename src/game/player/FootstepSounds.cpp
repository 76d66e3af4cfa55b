/*
 * Counts and records each footstep request first, then looks for clips and a source to play them
 * on. Awake has the pack load its material sounds, and Start creates the source, so a footstep
 * before Start is recorded without sound.
 */
#include "game/player/FootstepSounds.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "game/player/PlayPack.h"
#include "world/pack/AssetPack.h"

namespace zx {

void FootstepSounds::Awake() {
    if (pack::AssetPack* p = PlayPack()) p->EnsureMaterialSoundsLoaded();
}

/// The pack's clips of a kind, or none without a pack.
static const FootstepClips* PackClips(pack::MaterialSound kind) {
    // Static so that the returned pointer outlives the call. The next call overwrites it, so use
    // the clips before asking for another kind.
    static FootstepClips clips;
    pack::AssetPack* p = PlayPack();
    if (!p) return nullptr;
    const pack::MaterialSoundData& data = p->GetMaterialSoundData(kind);
    clips = {data.volume, data.left, data.right};
    return &clips;
}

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
    if (!audioSource_) return;
    const FootstepClips* clips = library ? library(kind) : PackClips(kind);
    if (!clips) return;
    const auto& list = left ? clips->left : clips->right;
    if (list.empty()) return;
    size_t pick = size_t(GetEngine().random.RangeInt(0, int(list.size())));
    // The min keeps the index inside the list even if the draw equals its size.
    audioSource_->PlayOneShot(list[std::min(pick, list.size() - 1)], clips->volume);
}

}  // namespace zx
