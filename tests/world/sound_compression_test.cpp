/*
 * Packs generated tones with AudioCompression, unpacks them again and compares pitch, length and
 * stored size with the source. Packed data is a 10-byte header followed by packets, each with a
 * two-byte big-endian length in front. Decompress returns a clip at once and goes on filling it as
 * the engine runs frames, tied to the component it was given, so Unpack drives the engine until
 * the clip is complete. Further tests damage the data, destroy the host midway and play a clip
 * that is still being unpacked.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/Log.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/Engine.h"
#include "world/sound/AudioCompression.h"

namespace zx {
namespace {

using Bytes = std::vector<uint8_t>;

// Empty component that gives Decompress something in the scene to run on; destroying its object
// ends the unpacking.
class Host : public Component {};

// A tone per channel (440 Hz, then 660 Hz), followed by silence.
std::shared_ptr<AudioClip> ToneThenSilence(int rate, int channels, double toneSeconds, double silenceSeconds) {
    size_t tone = size_t(toneSeconds * rate), frames = tone + size_t(silenceSeconds * rate);
    std::vector<float> s(frames * size_t(channels));
    // Samples are interleaved, frame by frame. Only the tone part is written; the tail keeps the
    // zeros the vector was created with.
    for (size_t f = 0; f < tone; f++)
        for (int c = 0; c < channels; c++)
            s[f * size_t(channels) + size_t(c)] = 0.5f * float(std::sin(2 * M_PI * (440 + 220 * c) * double(f) / rate));
    return AudioClip::FromSamples("tone", std::move(s), channels, rate);
}

std::vector<float> Channel(const AudioClip& clip, int c) {
    std::vector<float> all(size_t(clip.Frames()) * size_t(clip.Channels()));
    clip.Read(0, all);
    std::vector<float> out;
    for (size_t i = size_t(c); i < all.size(); i += size_t(clip.Channels())) out.push_back(all[i]);
    return out;
}

// Rising crossings of a band around zero per second, over the tone's steady middle part.
double DominantFrequency(const std::vector<float>& s, int rate, double from, double to) {
    int rises = 0;
    bool low = false;
    for (size_t i = size_t(from * rate); i < size_t(to * rate); i++) {
        // A rise counts only after a dip below -0.1, so ripple near zero is not counted twice.
        // Between 0.1 and 0.7 s a 440 Hz tone gives about 264 rises, and 264 / 0.6 = 440.
        if (s[i] < -0.1f) low = true;
        if (low && s[i] > 0.1f) rises++, low = false;
    }
    return rises / (to - from);
}

// Seconds until the last sample that is clearly not silence.
double SoundingLength(const std::vector<float>& s, int rate) {
    size_t last = 0;
    for (size_t i = 0; i < s.size(); i++)
        if (std::abs(s[i]) > 0.05f) last = i;
    return double(last) / rate;
}

// Reads size bytes, at most 4, with the highest first: bytes 1 and 2 give 258. The caller must
// keep the range inside b, as indexing does not check it.
uint32_t BigEndian(const Bytes& b, size_t at, int size) {
    uint32_t v = 0;
    for (int i = 0; i < size; i++) v = v << 8 | b[at + size_t(i)];
    return v;
}

/// The lengths of the packets after the header; fails the test if the data does not end with one.
std::vector<size_t> Packets(const Bytes& packed) {
    std::vector<size_t> lengths;
    size_t at = AudioCompression::HEADER_SIZE;
    while (at + 2 <= packed.size()) {
        lengths.push_back(BigEndian(packed, at, 2));
        at += 2 + lengths.back();
    }
    // Fails both for a stray byte left at the end and for a length that points past it. This is
    // EXPECT because the ASSERT macros cannot be used in a function that returns a value.
    EXPECT_EQ(at, packed.size());
    return lengths;
}

// Builds the 10 header bytes by hand: channels in one, rate in three, frame count in four, longest
// packet in two. Higher bits are cut off; a rate of 44100 is stored as 0, 172, 68.
Bytes Header(int channels, uint32_t rate, uint32_t frames, uint32_t longest) {
    return {uint8_t(channels),     uint8_t(rate >> 16),   uint8_t(rate >> 8),   uint8_t(rate),
            uint8_t(frames >> 24), uint8_t(frames >> 16), uint8_t(frames >> 8), uint8_t(frames),
            uint8_t(longest >> 8), uint8_t(longest)};
}

class SoundPacking : public ::testing::Test {
protected:
    SoundPacking() {
        engine.RegisterScene("s", [](Scene&) {});
        engine.LoadSceneNow("s");
        host = &engine.CurrentScene()->CreateObject("host").AddComponent<Host>();
        oldSink = SetLogSink([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Error) errors.emplace_back(text);
        });
    }
    // The sink captures this fixture, so the old one has to return before the members are
    // destroyed.
    ~SoundPacking() override { SetLogSink(oldSink); }

    std::shared_ptr<AudioClip> Unpack(const Bytes& packed) {
        auto clip = AudioCompression::Decompress(packed, *host);
        // The count stops a clip that never completes from hanging the test; a null clip skips the
        // loop and is returned as it is.
        for (int i = 0; clip && !clip->Complete() && i < 10000; i++) engine.RunFrame(1.0f / 60);
        return clip;
    }

    Engine engine;
    Host* host;
    LogSink oldSink;
    std::vector<std::string> errors;
};

TEST(SoundPackingRates, PickTheNearestOpusRate) {
    // Pairs such as 36000 and 35999 straddle the midpoint between two Opus rates, and the midpoint
    // itself goes up: 36000 lies halfway between 24000 and 48000 and gives 48000.
    const std::pair<int, int> cases[] = {{96000, 48000}, {36000, 48000}, {35999, 24000}, {20000, 24000},
                                         {19999, 16000}, {14000, 16000}, {13999, 12000}, {10000, 12000},
                                         {9999, 8000},   {8000, 8000},   {1, 8000}};
    for (auto [rate, opus] : cases) EXPECT_EQ(AudioCompression::GetClosestOpusSampleRate(rate), opus) << rate;
}

TEST_F(SoundPacking, SoundKeepsItsPitchAndLengthAtEveryRate) {
    struct Case {
        int rate, channels, frameSize;
    };
    // The frame size is 20 ms at the chosen Opus rate, such as 960 for 44100, which is packed at
    // 48000.
    for (Case c : {Case{44100, 1, 960}, Case{22050, 2, 480}, Case{11025, 1, 240}, Case{8000, 1, 160}}) {
        SCOPED_TRACE(c.rate);
        auto clip = ToneThenSilence(c.rate, c.channels, 0.8, 0.4);
        Bytes packed = AudioCompression::Compress(*clip);
        EXPECT_EQ(packed[0], c.channels);
        EXPECT_EQ(BigEndian(packed, 1, 3), uint32_t(c.rate));
        EXPECT_EQ(BigEndian(packed, 4, 4), uint32_t(clip->Frames()));
        std::vector<size_t> packets = Packets(packed);
        // Rounded up for a partly filled last packet: at 44100 the clip has 52920 frames, and
        // 52920 / 960 makes 56 packets.
        EXPECT_EQ(int64_t(packets.size()), (clip->Frames() + c.frameSize - 1) / c.frameSize);
        EXPECT_EQ(BigEndian(packed, 8, 2), *std::max_element(packets.begin(), packets.end()));

        auto back = Unpack(packed);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->Rate(), c.rate);
        EXPECT_EQ(back->Channels(), c.channels);
        EXPECT_EQ(back->Frames(), clip->Frames());
        for (int ch = 0; ch < c.channels; ch++) {
            std::vector<float> s = Channel(*back, ch);
            EXPECT_NEAR(DominantFrequency(s, c.rate, 0.1, 0.7), 440 + 220 * ch, 5) << "channel " << ch;
            EXPECT_NEAR(SoundingLength(s, c.rate), 0.8, 0.02) << "channel " << ch;
        }
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(SoundPacking, ClipShorterThanAFrameIsOnePacket) {
    auto clip = AudioClip::FromSamples("click", std::vector<float>(100, 0.25f), 1, 48000);
    Bytes packed = AudioCompression::Compress(*clip);
    EXPECT_EQ(Packets(packed).size(), 1u);
    auto back = Unpack(packed);
    // The packet decodes to more frames than the clip had; the length in the header cuts it back
    // to 100.
    EXPECT_EQ(back->Frames(), 100);
}

TEST_F(SoundPacking, CodecThatRefusesTheClipFailsWithItsErrorName) {
    auto clip = AudioClip::FromSamples("surround", std::vector<float>(600, 0), 3, 48000);
    try {
        AudioCompression::Compress(*clip);
        ADD_FAILURE() << "three channels were packed";
    } catch (const AudioCompressionError& e) {
        EXPECT_STREQ(e.what(), "Error creating Opus encoder: BadArg");
    }
}

TEST_F(SoundPacking, HeaderAloneIsASilentClipOfItsLengthAndUnusableHeadersAreNone) {
    auto clip = AudioCompression::Decompress(Header(1, 44100, 44100, 0), *host);
    ASSERT_TRUE(clip);
    EXPECT_TRUE(clip->Complete());
    EXPECT_EQ(clip->Frames(), 44100);
    EXPECT_TRUE(clip->Stored().empty());
    std::vector<float> some(100, 1);
    clip->Read(1000, some);
    EXPECT_EQ(some, std::vector<float>(100, 0));

    for (const Bytes& bad :
         {Bytes{}, Bytes(9, 1), Header(0, 44100, 10, 0), Header(1, 0, 10, 0), Header(1, 44100, 0, 0)})
        EXPECT_FALSE(AudioCompression::Decompress(bad, *host)) << bad.size();
}

TEST_F(SoundPacking, DamagedDataKeepsWhatDecodedAndAllocatesOnlyWhatPacketsFill) {
    Bytes good = AudioCompression::Compress(*ToneThenSilence(48000, 1, 0.1, 0));  // five packets
    Bytes packets(good.begin() + AudioCompression::HEADER_SIZE, good.end());
    uint32_t longest = BigEndian(good, 8, 2);
    auto withHeader = [&](Bytes header, size_t packetBytes) {
        header.insert(header.end(), packets.begin(), packets.begin() + std::ptrdiff_t(packetBytes));
        return header;
    };
    // Bytes taken by the first two packets with their lengths. Adding 5 later cuts inside the
    // third packet, adding 1 cuts inside its length.
    size_t firstTwo = 2 + BigEndian(good, 10, 2);
    firstTwo += 2 + BigEndian(good, 10 + firstTwo, 2);

    struct Case {
        const char* what;
        Bytes data;
        size_t maxFrames;
        const char* error;
    };
    // The stored samples must follow the packets decoded, not the frame count claimed: 0xFFFFFFFF
    // frames backed by five packets store 5 * 960 = 4800. With a longest packet of 1 the first
    // packet is refused, so nothing is stored.
    const Case cases[] = {
        {"a huge claim with nothing after it", Header(255, 0xFFFFFF, 0xFFFFFFFF, 0xFFFF), 0,
         "Error creating decoder BadArg"},
        {"a huge claim with five packets", withHeader(Header(1, 48000, 0xFFFFFFFF, longest), packets.size()), 5 * 960,
         nullptr},
        {"data that ends inside a packet", withHeader(Header(1, 48000, 4800, longest), firstTwo + 5), 2 * 960,
         "does not fit"},
        {"data that ends inside a length", withHeader(Header(1, 48000, 4800, longest), firstTwo + 1), 2 * 960,
         "ends inside a packet length"},
        {"a packet longer than the longest", withHeader(Header(1, 48000, 4800, 1), packets.size()), 0, "does not fit"},
        {"more packets than the stored length", withHeader(Header(1, 48000, 100, longest), packets.size()), 100,
         nullptr},
    };
    for (const Case& c : cases) {
        errors.clear();
        auto clip = Unpack(c.data);
        ASSERT_TRUE(clip) << c.what;
        EXPECT_TRUE(clip->Complete()) << c.what;
        EXPECT_LE(clip->Stored().size(), c.maxFrames * size_t(clip->Channels())) << c.what;
        // A maximum of 0 is already settled by the check above. The remaining cases are mono, so
        // frames and samples are the same number.
        if (c.maxFrames > 0) {
            EXPECT_EQ(clip->Stored().size(), c.maxFrames) << c.what;
        }
        if (c.error) {
            ASSERT_EQ(errors.size(), 1u) << c.what;
            EXPECT_NE(errors[0].find(c.error), std::string::npos) << c.what << ": " << errors[0];
        } else {
            EXPECT_TRUE(errors.empty()) << c.what;
        }
    }
}

TEST_F(SoundPacking, UnpackingIsSpreadOverFramesAndEndsWithItsHost) {
    auto clip0 = ToneThenSilence(48000, 1, 2, 0);
    Bytes packed = AudioCompression::Compress(*clip0);
    engine.RunFrame(1.0f / 60);
    auto clip = AudioCompression::Decompress(packed, *host);
    int64_t first = clip->ReadyFrames();
    // Twice the sound one frame plays, 2 * 48000 / 60 = 1600 frames, takes two packets of 960. The
    // upper limit of 4800 shows that the two-second clip is not decoded in one go.
    EXPECT_GE(first, 2 * 48000 / 60);
    EXPECT_LT(first, 48000 / 10);
    engine.RunFrame(1.0f / 60);
    EXPECT_GE(clip->ReadyFrames() - first, 2 * 48000 / 60);
    EXPECT_FALSE(clip->Complete());

    // Paused, the frame lasts nothing: one packet a frame.
    engine.Pause();
    int64_t before = clip->ReadyFrames();
    engine.RunFrame(1.0f / 60);
    EXPECT_EQ(clip->ReadyFrames() - before, 960);
    engine.Resume();

    host->Object().Destroy();
    engine.RunFrame(1.0f / 60);
    int64_t kept = clip->ReadyFrames();
    EXPECT_TRUE(clip->Complete());  // the rest is silence
    EXPECT_LT(clip->Stored().size(), size_t(clip->Frames()));
    EXPECT_GT(kept, 0);
}

TEST(SoundPackingPlayback, PackedSoundPlaysWithoutGapsWhileItIsUnpacked) {
    // The engine lives in the inner block so that it is gone before the output is unset at the
    // end.
    auto output = AudioOutput::OpenLoopback(48000);
    AudioOutput::SetCurrent(output);
    {
        Engine engine;
        engine.RegisterScene("s", [](Scene&) {});
        engine.LoadSceneNow("s");
        engine.CurrentScene()->CreateObject("ears").AddComponent<AudioListener>();
        auto& source = engine.CurrentScene()->CreateObject("speaker").AddComponent<AudioSource>();
        Bytes packed = AudioCompression::Compress(*ToneThenSilence(44100, 1, 1, 0));
        source.clip = AudioCompression::Decompress(packed, source);
        source.Play();

        std::vector<double> levels;
        bool decodedWhilePlaying = false;
        // 70 frames cover about 1.17 s of a 1 s clip, so the last one is silent; the first 58,
        // about 0.97 s, must be loud.
        for (int tick = 0; tick < 70; tick++) {
            engine.RunFrame(1.0f / 60);
            decodedWhilePlaying |= tick > 10 && !source.clip->Complete();
            // 800 is 48000 / 60, so the output advances by the same time as the engine in each
            // turn.
            std::vector<float> heard = output->Render(800);
            double sum = 0;
            for (float x : heard) sum += double(x) * x;
            levels.push_back(std::sqrt(sum / double(heard.size())));
        }
        EXPECT_TRUE(decodedWhilePlaying);
        for (int tick = 0; tick < 58; tick++) EXPECT_GT(levels[size_t(tick)], 0.1) << "tick " << tick;
        EXPECT_LT(levels.back(), 1e-3);
        EXPECT_FALSE(source.IsPlaying());
    }
    AudioOutput::SetCurrent(nullptr);
}

}  // namespace
}  // namespace zx
