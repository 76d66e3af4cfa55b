// A packed Opus clip from a world file must decode as a sound or stop with a logged error, within
// bounded time and memory, whatever its header claims; reading the clip back stays inside it.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "base/Log.h"
#include "engine/scene/Engine.h"
#include "world/sound/AudioCompression.h"

namespace {

using namespace zx;

/// Hosts the routine that fills a clip.
class Host : public Component {};

struct SoundScene {
    SoundScene() {
        SetLogSink([](LogLevel, std::string_view) {});
        engine.RegisterScene("sound", [](zx::Scene&) {});
        engine.LoadSceneNow("sound");
    }
    Engine engine;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static SoundScene scene;
    SceneObject& object = scene.engine.CurrentScene()->CreateObject("Sound");
    Host& host = object.AddComponent<Host>();
    std::shared_ptr<AudioClip> clip = AudioCompression::Decompress(std::span(data, size), host);
    // Every frame decodes at least one packet, so a clip is done within as many frames as the
    // input has packets; it may end sooner when a packet is damaged.
    for (size_t frame = 0; clip && !clip->Complete() && frame <= size / 2 + 1; frame++)
        scene.engine.RunFrame(1.0f / 60);
    if (clip) {
        if (!clip->Complete()) std::abort();
        std::vector<float> samples(size_t(clip->Channels()) * 960);
        clip->Read(clip->ReadyFrames() / 2, samples);
    }
    object.Destroy();
    scene.engine.RunFrame(1.0f / 60);
    return 0;
}
