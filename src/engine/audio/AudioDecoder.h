// Reads sound files from their bytes in memory: WAV, AIFF, Ogg Vorbis and MP3 as recorded
// sound, IT and XM modules rendered to stereo at 48 kHz. The kind is told by the first bytes,
// never by a file name. A file is never reopened by path.
#pragma once

#include <memory>
#include <span>
#include <stdexcept>
#include <string>

#include "engine/audio/AudioClip.h"

namespace zx {

enum class AudioType { Unknown, Wav, Mpeg, OggVorbis, Aiff, It, Xm };

/// The error of any sound file that cannot be read; its text is for the user.
class AudioDecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Longer sounds are refused rather than decoded.
inline constexpr double kMaxAudioSeconds = 3600;
/// Modules are rendered at this rate, in stereo.
inline constexpr int kModuleRate = 48000;

/// The kind of sound file that `bytes` begins like.
AudioType DetectAudioType(std::span<const uint8_t> bytes);

/// Decodes a whole sound file into a complete clip named `name`. Throws AudioDecodeError with
/// "Unable to read audio (unsupported format?)" for anything it cannot read, an empty sound or
/// one longer than an hour.
std::shared_ptr<AudioClip> DecodeAudio(std::span<const uint8_t> bytes, std::string name = "audio");

}  // namespace zx
