// Where the mixed sound goes: the machine's sound device, or a loopback that renders the mix into
// a buffer on request (for tests, and for checking the mix without hearing it).
//
// One output is current at a time; new scenes play through it. With none, sound still "plays"
// with its timing kept, and nothing is heard: the app runs silently without a device.
#pragma once

#include <memory>
#include <vector>

namespace zx {

class AudioOutput {
public:
    /// The default sound device, or null when there is none (a warning is logged).
    static std::shared_ptr<AudioOutput> OpenDefault();
    /// A device that mixes only when Render is called, at `rate` Hz in stereo. Throws
    /// std::runtime_error when the sound library cannot make one.
    static std::shared_ptr<AudioOutput> OpenLoopback(int rate = 48000);

    /// The output that new audio systems use; may be null.
    static std::shared_ptr<AudioOutput> Current();
    static void SetCurrent(std::shared_ptr<AudioOutput> output);

    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;
    ~AudioOutput();

    int Rate() const { return rate_; }
    bool IsLoopback() const { return loopback_; }
    /// Loopback only: mixes the next `frames` frames of every playing voice, as interleaved
    /// left and right samples.
    std::vector<float> Render(int frames);

    /// Makes this output's context the one that sound calls go to.
    void MakeCurrent() const;

private:
    struct Device;
    AudioOutput(std::unique_ptr<Device> device, int rate, bool loopback);

    std::unique_ptr<Device> device_;
    int rate_;
    bool loopback_;
};

}  // namespace zx
