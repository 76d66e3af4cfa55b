/*
 * Stores a sound's samples and tracks how far playback may go. Write grows the storage and moves
 * the ready front, Read pads with silence, and FromSamples takes over a finished buffer whole.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cassert>

namespace zx {

// Channels and rate are raised to at least 1, so later divisions by them cannot be by zero.
AudioClip::AudioClip(std::string name, int64_t frames, int channels, int rate)
    : name_(std::move(name)),
      frames_(std::max<int64_t>(frames, 0)),
      channels_(std::max(channels, 1)),
      rate_(std::max(rate, 1)) {}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> interleaved, int channels,
                                                  int rate) {
    assert(channels > 0 && interleaved.size() % size_t(channels) == 0);
    auto clip =
        std::make_shared<AudioClip>(std::move(name), int64_t(interleaved.size() / size_t(channels)), channels, rate);
    clip->samples_ = std::move(interleaved);
    clip->ready_ = clip->frames_;
    clip->complete_ = true;
    return clip;
}

void AudioClip::Write(int64_t frame, std::span<const float> interleaved) {
    if (frame < 0 || frame >= frames_) return;
    // A trailing partial frame is dropped by the division.
    int64_t count = std::min<int64_t>(int64_t(interleaved.size()) / channels_, frames_ - frame);
    size_t end = size_t(frame + count) * size_t(channels_);
    if (samples_.size() < end) samples_.resize(end);
    std::copy_n(interleaved.begin(), size_t(count) * size_t(channels_),
                samples_.begin() + std::ptrdiff_t(frame * channels_));
    // Only a write that reaches the front moves it. With ready_ at 100, 50 frames written at 80
    // move it to 130, while a write at 120 leaves it.
    if (frame <= ready_) ready_ = std::max(ready_, frame + count);
}

void AudioClip::Read(int64_t frame, std::span<float> out) const {
    size_t start = size_t(std::max<int64_t>(frame, 0)) * size_t(channels_);
    size_t have = start < samples_.size() ? std::min(out.size(), samples_.size() - start) : 0;
    if (have > 0) std::copy_n(samples_.begin() + std::ptrdiff_t(start), have, out.begin());
    std::fill(out.begin() + std::ptrdiff_t(have), out.end(), 0.0f);
}

}  // namespace zx
