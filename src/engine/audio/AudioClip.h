// A sound in memory: interleaved float samples in [-1, 1], a channel count and a sample rate.
//
// A clip has its full length from the start but may be filled later, front to back, while it
// already plays: playback never passes the frames written so far until the clip is marked
// complete, after which anything never written reads as silence. Storage grows only as frames
// are written, so a clip that claims a long length costs nothing until it is filled.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace zx {

class AudioClip {
public:
    /// A silent clip of `frames` frames (samples per channel), to be filled with Write.
    AudioClip(std::string name, int64_t frames, int channels, int rate);
    /// A complete clip holding `interleaved`, whose size is a multiple of `channels`.
    static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<float> interleaved, int channels,
                                                  int rate);

    const std::string& Name() const { return name_; }
    int Channels() const { return channels_; }
    int Rate() const { return rate_; }
    int64_t Frames() const { return frames_; }
    /// Length in seconds.
    double Length() const { return rate_ > 0 ? double(frames_) / rate_ : 0; }

    /// Writes interleaved frames starting at `frame`; whatever falls past the clip's end is dropped.
    void Write(int64_t frame, std::span<const float> interleaved);
    /// Frames from the start that playback may use: the written front, or all once complete.
    int64_t ReadyFrames() const { return complete_ ? frames_ : ready_; }
    bool Complete() const { return complete_; }
    /// No more frames will come; the unwritten rest is silence.
    void MarkComplete() { complete_ = true; }

    /// Copies interleaved frames from `frame` into `out`; frames never written read as zero.
    void Read(int64_t frame, std::span<float> out) const;
    /// The frames held in memory, interleaved; may be shorter than the clip.
    std::span<const float> Stored() const { return samples_; }

private:
    std::string name_;
    int64_t frames_;
    int channels_;
    int rate_;
    int64_t ready_ = 0;
    bool complete_ = false;
    std::vector<float> samples_;
};

}  // namespace zx
