// Plays a packed sound once, for a preview in the editor's sound pickers, on an object of its
// own in the current scene. Stop (or destroying the player) ends the sound and its decoding.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "base/Handle.h"
#include "engine/scene/SceneObject.h"
#include "world/properties/AudioPlayer.h"

namespace zx {

class Scene;

class SoundPlayer final : public AudioPlayer {
public:
    SoundPlayer(Scene& scene, std::span<const uint8_t> bytes);
    ~SoundPlayer() override;

    /// A player in the engine's current scene; null when there is none.
    static std::unique_ptr<AudioPlayer> Factory(std::span<const uint8_t> bytes);

    void Stop() override;
    /// The object that plays, while it does.
    SceneObject* Object() const { return object_.Get(); }

private:
    Handle<SceneObject> object_;
};

}  // namespace zx
