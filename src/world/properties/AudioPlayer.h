// A preview of sound data that is playing, and the kind of function that starts one. The sound
// editor of a property takes a factory so that the world model need not know how sound plays.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

namespace zx {

class AudioPlayer {
public:
    virtual ~AudioPlayer() = default;
    /// Ends the preview.
    virtual void Stop() = 0;
};

/// Starts a preview of the given sound bytes.
using AudioPlayerFactory = std::function<std::unique_ptr<AudioPlayer>(std::span<const uint8_t> bytes)>;

}  // namespace zx
