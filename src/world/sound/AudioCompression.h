// The packed Opus clip: how worlds carry their sounds.
//
// Layout, every integer unsigned and most significant byte first:
//   byte 0      channel count of the clip
//   bytes 1-3   the clip's own sample rate in Hz
//   bytes 4-7   frames (samples per channel) of the clip
//   bytes 8-9   length of the longest packet that follows
//   then, one per 20 ms frame in order: a 2-byte length L and L bytes of one Opus packet.
//
// Samples are never resampled: the codec runs at the Opus rate nearest the clip's rate and its
// output goes back into a clip at the stored rate, so the sound keeps its own pitch and speed.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace zx {

/// A sound that cannot be packed; the world reader reports it as a failed read.
class AudioCompressionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class AudioCompression {
public:
    static constexpr int HEADER_SIZE = 10;
    static constexpr int FRAMES_PER_SECOND = 50;

    /// 48000 from 36000 Hz up, 24000 from 20000, 16000 from 14000, 12000 from 10000, else 8000.
    static int GetClosestOpusSampleRate(int sampleRate);

    /// Packs a whole clip. Throws AudioCompressionError when the codec refuses it.
    static std::vector<uint8_t> Compress(const AudioClip& clip);

    /// A clip of the stored length, channels and rate, returned at once and filled a few packets
    /// a frame by a routine on `host` (it stops if `host` goes). Null when `bytes` is shorter
    /// than the header or stores a zero rate, channel count or length. Damaged packets end the
    /// filling with a logged error; the clip keeps what was decoded and is silent after it.
    static std::shared_ptr<AudioClip> Decompress(std::span<const uint8_t> bytes, Component& host);

    /// The routine that fills `clip` from `bytes`; Decompress starts it on its host.
    static Routine Decode(std::shared_ptr<AudioClip> clip, std::vector<uint8_t> bytes);
};

/// The name of an Opus error code ("BadArg", "InvalidPacket", ...), or its number.
std::string OpusErrorName(int code);

}  // namespace zx
