/*
 * The constructor builds a scene object with the source and a RoutineHost for the decoding, starts
 * playback and keeps just a handle to the object; Stop destroys that object, and the components go
 * with it.
 */
#include "game/behaviors/SoundPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "game/activation/EntityComponent.h"
#include "world/sound/AudioCompression.h"

namespace zx {

SoundPlayer::SoundPlayer(Scene& scene, std::span<const uint8_t> bytes) {
    SceneObject& o = scene.CreateObject("Sound");
    auto& source = o.AddComponent<AudioSource>();
    auto& host = o.AddComponent<RoutineHost>();
    source.clip = AudioCompression::Decompress(bytes, host);
    source.Play();
    object_ = Handle<SceneObject>(o);
}

SoundPlayer::~SoundPlayer() {
    Stop();
}

std::unique_ptr<AudioPlayer> SoundPlayer::Factory(std::span<const uint8_t> bytes) {
    Engine* engine = Engine::CurrentOrNull();
    Scene* scene = engine ? engine->CurrentScene() : nullptr;
    if (!scene) return nullptr;
    return std::make_unique<SoundPlayer>(*scene, bytes);
}

void SoundPlayer::Stop() {
    if (SceneObject* o = object_.Get()) o->Destroy();
    // With the handle cleared, a second Stop does nothing, such as the destructor's after an
    // explicit one.
    object_ = nullptr;
}

}  // namespace zx
