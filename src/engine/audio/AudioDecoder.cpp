/*
 * Turns the bytes of a sound file into a complete AudioClip. The leading bytes choose the path:
 * recorded formats go through libsndfile, tracker modules are rendered by libopenmpt. Both paths
 * check the length the library reports, then decode block by block under the same limit in seconds
 * and hand the samples to the clip. Failures detected here throw AudioDecodeError with one common
 * message, and what the library said goes to the log.
 */
#include "engine/audio/AudioDecoder.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

#include <libopenmpt/libopenmpt.h>
#include <sndfile.h>

#include "base/Log.h"

namespace zx {

namespace {

constexpr const char* kUnreadable = "Unable to read audio (unsupported format?)";

bool StartsWith(std::span<const uint8_t> bytes, std::string_view magic, size_t at = 0) {
    return bytes.size() >= at + magic.size() && std::memcmp(bytes.data() + at, magic.data(), magic.size()) == 0;
}

// libsndfile reads through these callbacks straight from the bytes.
struct MemoryFile {
    std::span<const uint8_t> bytes;
    // Stays between 0 and the size, as Seek and Read both clamp; Read relies on this for its count
    // of remaining bytes.
    sf_count_t at = 0;
};

sf_count_t Length(void* user) {
    return sf_count_t(static_cast<MemoryFile*>(user)->bytes.size());
}
// Out-of-range targets are clamped rather than refused. In 100 bytes, -10 from the end lands on
// 90, and 150 from the start lands on 100.
sf_count_t Seek(sf_count_t offset, int whence, void* user) {
    auto& f = *static_cast<MemoryFile*>(user);
    sf_count_t base = whence == SEEK_CUR ? f.at : whence == SEEK_END ? sf_count_t(f.bytes.size()) : 0;
    f.at = std::clamp<sf_count_t>(base + offset, 0, sf_count_t(f.bytes.size()));
    return f.at;
}
sf_count_t Read(void* out, sf_count_t count, void* user) {
    auto& f = *static_cast<MemoryFile*>(user);
    sf_count_t n = std::clamp<sf_count_t>(count, 0, sf_count_t(f.bytes.size()) - f.at);
    std::memcpy(out, f.bytes.data() + f.at, size_t(n));
    f.at += n;
    return n;
}
// The file is opened for reading only, so this just fills its place in the callback table.
sf_count_t Write(const void*, sf_count_t, void*) {
    return 0;
}
sf_count_t Tell(void* user) {
    return static_cast<MemoryFile*>(user)->at;
}

std::shared_ptr<AudioClip> DecodeRecorded(std::span<const uint8_t> bytes, std::string name) {
    SF_VIRTUAL_IO io{Length, Seek, Read, Write, Tell};
    // The library keeps a pointer to this for as long as the file is open. It is declared before
    // the closer, so it is destroyed after the file is closed.
    MemoryFile file{bytes};
    SF_INFO info{};
    SNDFILE* sf = sf_open_virtual(&io, SFM_READ, &info, &file);
    if (!sf) {
        // With no handle to ask, a null argument gives the error of the failed open.
        LogWarning("Sound file not read: {}", sf_strerror(nullptr));
        throw AudioDecodeError(kUnreadable);
    }
    struct Closer {
        SNDFILE* sf;
        ~Closer() { sf_close(sf); }
    } closer{sf};
    if (info.channels <= 0 || info.samplerate <= 0) throw AudioDecodeError(kUnreadable);
    // Compared as doubles, so a huge frame count in the header is turned away before any decoding
    // and without integer overflow.
    if (double(info.frames) > kMaxAudioSeconds * info.samplerate) throw AudioDecodeError(kUnreadable);

    // Read in blocks rather than trusting the header's length: storage follows the real data.
    const int64_t limit = int64_t(kMaxAudioSeconds * info.samplerate);
    const size_t channels = size_t(info.channels);
    std::vector<float> samples;
    std::vector<float> block(size_t(8192) * channels);
    int64_t frames = 0;
    for (;;) {
        // Counts are in frames, not floats: a full stereo block of 8192 frames fills 16384 floats.
        // Zero marks the end of the data.
        sf_count_t n = sf_readf_float(sf, block.data(), 8192);
        if (n <= 0) break;
        frames += n;
        if (frames > limit) throw AudioDecodeError(kUnreadable);
        samples.insert(samples.end(), block.begin(), block.begin() + std::ptrdiff_t(size_t(n) * channels));
    }
    if (frames == 0) throw AudioDecodeError(kUnreadable);
    return AudioClip::FromSamples(std::move(name), std::move(samples), info.channels, info.samplerate);
}

// A module is a score with instruments, so it is played through once and recorded, in stereo at
// kModuleRate.
std::shared_ptr<AudioClip> DecodeModule(std::span<const uint8_t> bytes, std::string name) {
    int error = 0;
    const char* message = nullptr;
    openmpt_module* module =
        openmpt_module_create_from_memory2(bytes.data(), bytes.size(), openmpt_log_func_silent, nullptr,
                                           openmpt_error_func_ignore, nullptr, &error, &message, nullptr);
    if (message) {
        LogWarning("Module not read: {}", message);
        // The message string belongs to the caller and must be released with the library's own
        // function.
        openmpt_free_string(message);
    }
    if (!module) throw AudioDecodeError(kUnreadable);
    struct Closer {
        openmpt_module* m;
        ~Closer() { openmpt_module_destroy(m); }
    } closer{module};
    // Written as a negated comparison so that a duration that is not a number is refused too.
    if (!(openmpt_module_get_duration_seconds(module) <= kMaxAudioSeconds)) throw AudioDecodeError(kUnreadable);

    const int64_t limit = int64_t(kMaxAudioSeconds * kModuleRate);
    std::vector<float> samples;
    std::vector<float> block(size_t(4096) * 2);
    int64_t frames = 0;
    for (;;) {
        size_t n = openmpt_module_read_interleaved_float_stereo(module, kModuleRate, 4096, block.data());
        if (n == 0) break;
        frames += int64_t(n);
        // The duration above is the library's estimate, so the rendered frames are counted against
        // the limit as well.
        if (frames > limit) throw AudioDecodeError(kUnreadable);
        samples.insert(samples.end(), block.begin(), block.begin() + std::ptrdiff_t(n * 2));
    }
    if (frames == 0) throw AudioDecodeError(kUnreadable);
    return AudioClip::FromSamples(std::move(name), std::move(samples), 2, kModuleRate);
}

}  // namespace

// Looks only at the opening bytes, so a match does not prove the rest is valid; the decoder finds
// that out.
AudioType DetectAudioType(std::span<const uint8_t> bytes) {
    if (StartsWith(bytes, "RIFF")) return AudioType::Wav;
    if (StartsWith(bytes, "FORM")) return AudioType::Aiff;
    if (StartsWith(bytes, "OggS")) return AudioType::OggVorbis;
    if (StartsWith(bytes, "IMPM")) return AudioType::It;
    if (StartsWith(bytes, "Extended Module: ")) return AudioType::Xm;
    // An MP3 starts with its tag or straight with a frame's sync bits.
    if (StartsWith(bytes, "ID3") || (bytes.size() >= 2 && bytes[0] == 0xFF && (bytes[1] & 0xE0) == 0xE0))
        return AudioType::Mpeg;
    return AudioType::Unknown;
}

std::shared_ptr<AudioClip> DecodeAudio(std::span<const uint8_t> bytes, std::string name) {
    switch (DetectAudioType(bytes)) {
        case AudioType::Wav:
        case AudioType::Aiff:
        case AudioType::OggVorbis:
        case AudioType::Mpeg: return DecodeRecorded(bytes, std::move(name));
        case AudioType::It:
        case AudioType::Xm: return DecodeModule(bytes, std::move(name));
        case AudioType::Unknown: break;
    }
    throw AudioDecodeError(kUnreadable);
}

}  // namespace zx
