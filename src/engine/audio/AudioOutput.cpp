/*
 * Opens a sound device with a context, makes that context current and hands both out as a shared
 * output. A real device mixes by itself, while a loopback device mixes when Render asks for
 * frames. Each open function fills a Device step by step, so leaving early, by return or by throw,
 * closes whatever was opened so far. The context is made current before SetUpContext, because
 * OpenAL state calls act on the current context.
 */
#include "engine/audio/AudioOutput.h"

#include <stdexcept>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "base/Log.h"

namespace zx {

// Owns the device and its context, either of which may still be null after a failed open. The
// destructor goes in reverse order of creation: the context is detached if it is current, then
// destroyed, and the device is closed last, since a context must not outlive its device.
struct AudioOutput::Device {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    LPALCRENDERSAMPLESSOFT render = nullptr;

    ~Device() {
        if (context) {
            if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }
};

static std::shared_ptr<AudioOutput>& CurrentOutput() {
    static std::shared_ptr<AudioOutput> current;
    return current;
}

std::shared_ptr<AudioOutput> AudioOutput::Current() {
    return CurrentOutput();
}

// A null output leaves no context current. An AudioSystem built earlier shares ownership of the
// output it was given, so changing the current one does not close that one under it.
void AudioOutput::SetCurrent(std::shared_ptr<AudioOutput> output) {
    if (output)
        output->MakeCurrent();
    else
        alcMakeContextCurrent(nullptr);
    CurrentOutput() = std::move(output);
}

AudioOutput::AudioOutput(std::unique_ptr<Device> device, int rate, bool loopback)
    : device_(std::move(device)), rate_(rate), loopback_(loopback) {}

AudioOutput::~AudioOutput() = default;

// Every context: we attenuate and place sources ourselves, so the library's distance model is
// off; nothing moves fast enough in a voxel world to want Doppler shifts.
static void SetUpContext() {
    alDistanceModel(AL_NONE);
    alDopplerFactor(0);
}

std::shared_ptr<AudioOutput> AudioOutput::OpenDefault() {
    auto device = std::make_unique<Device>();
    device->device = alcOpenDevice(nullptr);
    if (!device->device) {
        LogWarning("No sound device: the app runs without sound");
        return nullptr;
    }
    device->context = alcCreateContext(device->device, nullptr);
    if (!device->context || !alcMakeContextCurrent(device->context)) {
        LogWarning("The sound device refused a context: the app runs without sound");
        return nullptr;
    }
    SetUpContext();
    ALCint rate = 0;
    alcGetIntegerv(device->device, ALC_FREQUENCY, 1, &rate);
    // The rate is what the device reports, and 48000 stands in when the query gives zero.
    return std::shared_ptr<AudioOutput>(new AudioOutput(std::move(device), rate > 0 ? rate : 48000, false));
}

std::shared_ptr<AudioOutput> AudioOutput::OpenLoopback(int rate) {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback"))
        throw std::runtime_error("The sound library cannot render to memory");
    // Loopback functions belong to an extension, so they are looked up at run time. Both pointers
    // are checked before use.
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto device = std::make_unique<Device>();
    device->render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    device->device = open ? open(nullptr) : nullptr;
    if (!device->device || !device->render) throw std::runtime_error("Unable to open a loopback sound device");
    // Plain stereo panning with no head model and no limiter, so that levels can be measured.
    ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                           ALC_STEREO_SOFT,
                           ALC_FORMAT_TYPE_SOFT,
                           ALC_FLOAT_SOFT,
                           ALC_FREQUENCY,
                           rate,
                           ALC_HRTF_SOFT,
                           ALC_FALSE,
                           ALC_OUTPUT_LIMITER_SOFT,
                           ALC_FALSE,
                           0};
    device->context = alcCreateContext(device->device, attributes);
    if (!device->context || !alcMakeContextCurrent(device->context))
        throw std::runtime_error("Unable to make a loopback sound context");
    SetUpContext();
    return std::shared_ptr<AudioOutput>(new AudioOutput(std::move(device), rate, true));
}

std::vector<float> AudioOutput::Render(int frames) {
    if (!loopback_) throw std::logic_error("Render needs a loopback output");
    // Two samples per frame: 480 frames give 960 floats. A negative count is treated as zero and
    // gives an empty vector.
    std::vector<float> out(size_t(std::max(frames, 0)) * 2);
    if (frames > 0) device_->render(device_->device, out.data(), frames);
    return out;
}

void AudioOutput::MakeCurrent() const {
    alcMakeContextCurrent(device_->context);
}

}  // namespace zx
