/*
 * Packs an audio clip into a header and a run of Opus packets, and unpacks such bytes into a
 * playable clip. Compress encodes the whole clip in one call, leaving room in the header for the
 * longest packet length and filling it in last. Decompress reads only the header and hands the
 * packets to Decode, a routine that fills the clip over later frames while its caller already
 * holds it. Both directions derive the codec rate and frame size from the clip's own rate, so
 * those derivations must stay the same for stored sounds to decode correctly.
 */
#include "world/sound/AudioCompression.h"

#include <chrono>

#include <opus/opus.h>

#include "base/Log.h"
#include "engine/scene/Time.h"

namespace zx {

namespace {

struct EncoderDeleter {
    void operator()(OpusEncoder* e) const { opus_encoder_destroy(e); }
};
struct DecoderDeleter {
    void operator()(OpusDecoder* d) const { opus_decoder_destroy(d); }
};

// Writes from the last byte back, so 44100 in three bytes becomes 00 AC 44. Bits above `size`
// bytes are dropped silently, so callers check the range first.
void PutBigEndian(std::vector<uint8_t>& out, size_t at, uint64_t value, int size) {
    for (int i = size - 1; i >= 0; i--, value >>= 8) out[at + size_t(i)] = uint8_t(value & 0xFF);
}

// Does no bounds check: the caller makes sure that `at + size` lies within `in`.
uint64_t GetBigEndian(std::span<const uint8_t> in, size_t at, int size) {
    uint64_t value = 0;
    for (int i = 0; i < size; i++) value = value << 8 | in[at + size_t(i)];
    return value;
}

// Playback has filled what the routine wrote; when the routine ends for any reason, the rest of
// the clip is silence.
struct MarkCompleteOnExit {
    // A plain reference is enough, because the routine's own shared_ptr parameter outlives its
    // locals.
    AudioClip& clip;
    ~MarkCompleteOnExit() { clip.MarkComplete(); }
};

}  // namespace

std::string OpusErrorName(int code) {
    switch (code) {
        case OPUS_OK: return "OK";
        case OPUS_BAD_ARG: return "BadArg";
        case OPUS_BUFFER_TOO_SMALL: return "BufferTooSmall";
        case OPUS_INTERNAL_ERROR: return "InternalError";
        case OPUS_INVALID_PACKET: return "InvalidPacket";
        case OPUS_UNIMPLEMENTED: return "Unimplemented";
        case OPUS_INVALID_STATE: return "InvalidState";
        case OPUS_ALLOC_FAIL: return "AllocFail";
        default: return std::to_string(code);
    }
}

// The thresholds lie midway between neighbouring Opus rates: 44100 gives 48000 and 22050 gives
// 24000. Moving one would make existing sounds of that rate decode to a different number of
// samples per packet, since only the clip's own rate is stored.
int AudioCompression::GetClosestOpusSampleRate(int sampleRate) {
    if (sampleRate >= 36000) return 48000;
    if (sampleRate >= 20000) return 24000;
    if (sampleRate >= 14000) return 16000;
    if (sampleRate >= 10000) return 12000;
    return 8000;
}

// A clip without frames yields just the header, for which Decompress returns null.
std::vector<uint8_t> AudioCompression::Compress(const AudioClip& clip) {
    auto started = std::chrono::steady_clock::now();
    const int channels = clip.Channels();
    const int rate = GetClosestOpusSampleRate(clip.Rate());
    LogMessage("Audio is {}Hz, storing at {}Hz", clip.Rate(), rate);
    // These are the limits of the header's one-, three- and four-byte fields.
    if (channels > 0xFF || clip.Rate() > 0xFFFFFF || clip.Frames() > int64_t(UINT32_MAX))
        throw AudioCompressionError("Sound too large to store");

    int error = 0;
    std::unique_ptr<OpusEncoder, EncoderDeleter> encoder(
        opus_encoder_create(rate, channels, OPUS_APPLICATION_AUDIO, &error));
    if (error != OPUS_OK || !encoder)
        throw AudioCompressionError("Error creating Opus encoder: " + OpusErrorName(error));
    opus_int32 bitrate = 0;
    int result = opus_encoder_ctl(encoder.get(), OPUS_GET_BITRATE(&bitrate));
    if (result < 0) throw AudioCompressionError("Error getting bitrate " + std::to_string(result));
    // The fallback is in bits per second: 48000 Hz stereo gives 99000, and so a packet limit of
    // 990 bytes.
    if (bitrate <= 0) {
        LogMessage("Opus didn't choose a bitrate!");
        bitrate = rate * channels + 3000;
    }

    // Samples per channel, 960 at 48000 Hz. Each of the five Opus rates divides evenly by 50.
    const int frameSize = rate / FRAMES_PER_SECOND;
    // Four times the average size of one frame at the chosen bitrate.
    const int maxPacket = std::min(bitrate / 100, 0xFFFF);
    LogMessage("Bitrate: {} Frame size: {}", bitrate, frameSize);
    // Rounded up, so 1000 frames at 960 a packet count as two. Only the logged size bound uses
    // this.
    const int64_t packets = (clip.Frames() + frameSize - 1) / frameSize;
    LogMessage("Max packet: {} Max size: {}", maxPacket, HEADER_SIZE + packets * (2 + maxPacket));

    std::vector<uint8_t> out(HEADER_SIZE);
    PutBigEndian(out, 0, uint64_t(channels), 1);
    PutBigEndian(out, 1, uint64_t(clip.Rate()), 3);
    PutBigEndian(out, 4, uint64_t(clip.Frames()), 4);
    std::vector<float> frame(size_t(frameSize) * size_t(channels));
    std::vector<uint8_t> packet(static_cast<size_t>(std::max(maxPacket, 1)));
    int longest = 0;
    // Steps through the clip's own samples as if they were at the codec's rate: 960 samples of a
    // 44100 Hz clip last about 21.8 ms, not 20. The encoder carries state between packets, so they
    // must be encoded in order.
    for (int64_t start = 0; start < clip.Frames(); start += frameSize) {
        clip.Read(start, frame);  // the last frame reads silence past the clip's end
        int length = opus_encode_float(encoder.get(), frame.data(), frameSize, packet.data(), maxPacket);
        if (length < 0) throw AudioCompressionError("Opus encoding failed: " + OpusErrorName(length));
        size_t at = out.size();
        out.resize(at + 2 + size_t(length));
        PutBigEndian(out, at, uint64_t(length), 2);
        std::copy_n(packet.begin(), length, out.begin() + std::ptrdiff_t(at + 2));
        longest = std::max(longest, length);
    }
    // Known only after the last packet; Decode rejects any packet longer than this.
    PutBigEndian(out, 8, uint64_t(longest), 2);
    LogMessage("Compressed size: {}", out.size());
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    LogMessage("Encoding took {}", ms.count());
    return out;
}

std::shared_ptr<AudioClip> AudioCompression::Decompress(std::span<const uint8_t> bytes, Component& host) {
    if (bytes.size() < size_t(HEADER_SIZE)) return nullptr;
    int channels = int(GetBigEndian(bytes, 0, 1));
    int rate = int(GetBigEndian(bytes, 1, 3));
    int64_t frames = int64_t(GetBigEndian(bytes, 4, 4));
    if (channels == 0 || rate == 0 || frames == 0) return nullptr;
    // The clip takes the length the header claims, but its storage grows only as packets fill it.
    auto clip = std::make_shared<AudioClip>("audio", frames, channels, rate);
    // The routine gets its own copy of the bytes, since it runs on after this call and the
    // caller's span may not last.
    host.StartRoutine(Decode(clip, std::vector<uint8_t>(bytes.begin(), bytes.end())));
    return clip;
}

Routine AudioCompression::Decode(std::shared_ptr<AudioClip> clip, std::vector<uint8_t> bytes) {
    // Declared before the first exit, so that a failed decoder also completes the clip.
    MarkCompleteOnExit completeOnExit{*clip};
    // Needs a full header, which Decompress has checked.
    const size_t longest = size_t(GetBigEndian(bytes, 8, 2));
    const int channels = clip->Channels();
    const int rate = GetClosestOpusSampleRate(clip->Rate());
    int error = 0;
    // Opus takes only one or two channels; any other stored count fails here and leaves the clip
    // silent.
    std::unique_ptr<OpusDecoder, DecoderDeleter> decoder(opus_decoder_create(rate, channels, &error));
    if (error != OPUS_OK || !decoder) {
        LogError("Error creating decoder {}", OpusErrorName(error));
        co_return;
    }
    const int frameSize = rate / FRAMES_PER_SECOND;
    std::vector<float> block(size_t(frameSize) * size_t(channels));
    size_t read = HEADER_SIZE;
    int64_t write = 0;
    for (;;) {
        // Decode at least twice the last frame's length, so that filling stays ahead of playing.
        double decoded = 0;
        for (;;) {
            // The normal end: the previous packet finished exactly at the last byte.
            if (read >= bytes.size()) co_return;
            if (bytes.size() - read < 2) {
                LogError("Sound data ends inside a packet length");
                co_return;
            }
            size_t length = size_t(GetBigEndian(bytes, read, 2));
            read += 2;
            // Comparing with the bytes left, rather than adding to `read`, cannot overflow. The
            // check must precede decoding, which reads `length` bytes.
            if (length > longest || bytes.size() - read < length) {
                LogError("Sound packet of {} bytes does not fit", length);
                co_return;
            }
            int n =
                opus_decode_float(decoder.get(), bytes.data() + read, opus_int32(length), block.data(), frameSize, 0);
            read += length;
            if (n < 0) {
                LogError("Decoding failed {}", OpusErrorName(n));
                co_return;
            }
            // `n` counts samples per channel, while the block interleaves the channels.
            clip->Write(write, std::span(block).first(size_t(n) * size_t(channels)));
            write += n;
            // Counts playing time at the clip's rate. At 44100 Hz a 960-sample packet adds 0.0218
            // s, so a 1/60 s frame, which asks for 0.0333 s, takes two.
            decoded += double(n) / clip->Rate();
            if (decoded >= 2.0 * Time::Current().deltaTime) break;
        }
        co_await NextFrame();
    }
}

}  // namespace zx
