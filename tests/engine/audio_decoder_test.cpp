#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sndfile.h>

#include "base/File.h"
#include "engine/audio/AudioDecoder.h"

namespace zx {
namespace {

fs::path TempFolder() {
    const char* tmp = std::getenv("ZUMBRIX_TEST_TMP");
    fs::path folder = fs::path(tmp ? tmp : fs::temp_directory_path().string()) / "audio-decoder";
    fs::create_directories(folder);
    return folder;
}

// One second of 440 Hz on the left and 660 Hz on the right (or just 440 Hz in mono), written
// by the sound file library in the given format and read back as bytes.
Bytes WriteSound(int format, int channels, int rate, const char* name) {
    fs::path path = TempFolder() / name;
    SF_INFO info{};
    info.channels = channels;
    info.samplerate = rate;
    info.format = format;
    SNDFILE* sf = sf_open(path.c_str(), SFM_WRITE, &info);
    EXPECT_TRUE(sf) << sf_strerror(nullptr);
    if (!sf) return {};
    std::vector<float> s(size_t(rate) * size_t(channels));
    for (size_t i = 0; i < s.size(); i++) {
        size_t f = i / size_t(channels), c = i % size_t(channels);
        s[i] = 0.5f * float(std::sin(2 * M_PI * (440.0 + 220.0 * double(c)) * double(f) / rate));
    }
    sf_writef_float(sf, s.data(), rate);
    sf_close(sf);
    Bytes bytes = ReadFile(path);
    fs::remove(path);
    return bytes;
}

double DominantFrequency(const AudioClip& clip, int channel) {
    std::vector<float> all(size_t(clip.Frames()) * size_t(clip.Channels()));
    clip.Read(0, all);
    int rises = 0;
    bool low = false;
    int64_t from = clip.Frames() / 5, to = clip.Frames() * 4 / 5;
    for (int64_t f = from; f < to; f++) {
        float x = all[size_t(f) * size_t(clip.Channels()) + size_t(channel)];
        if (x < -0.1f) low = true;
        if (low && x > 0.1f) rises++, low = false;
    }
    return rises / (double(to - from) / clip.Rate());
}

TEST(AudioDecoder, ReadsRecordedSoundFromMemory) {
    struct Case {
        const char* what;
        int format, channels, rate;
        AudioType type;
        double frameSlack;  // lossy codecs pad the start or the end
    };
    const Case cases[] = {
        {"wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, 44100, AudioType::Wav, 0},
        {"aiff", SF_FORMAT_AIFF | SF_FORMAT_PCM_16, 1, 22050, AudioType::Aiff, 0},
        {"ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 2, 48000, AudioType::OggVorbis, 0.01},
        {"mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 1, 44100, AudioType::Mpeg, 0.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes bytes = WriteSound(c.format, c.channels, c.rate, c.what);
        ASSERT_FALSE(bytes.empty());
        EXPECT_EQ(DetectAudioType(bytes), c.type);
        auto clip = DecodeAudio(bytes, c.what);
        EXPECT_EQ(clip->Name(), c.what);
        EXPECT_EQ(clip->Channels(), c.channels);
        EXPECT_EQ(clip->Rate(), c.rate);
        EXPECT_TRUE(clip->Complete());
        EXPECT_NEAR(clip->Length(), 1, c.frameSlack + 1e-9);
        for (int ch = 0; ch < c.channels; ch++) EXPECT_NEAR(DominantFrequency(*clip, ch), 440 + 220 * ch, 3);
    }
}

// Little-endian writers for the module fixtures below.
void Put(Bytes& b, uint64_t value, int size) {
    for (int i = 0; i < size; i++) b.push_back(uint8_t(value >> (8 * i)));
}
void Put(Bytes& b, std::string_view text, size_t size) {
    for (size_t i = 0; i < size; i++) b.push_back(i < text.size() ? uint8_t(text[i]) : 0);
}
void PutAt(Bytes& b, size_t at, uint64_t value, int size) {
    for (int i = 0; i < size; i++) b[at + size_t(i)] = uint8_t(value >> (8 * i));
}

// One period of a square wave, as signed 8-bit samples.
std::vector<int8_t> SquarePeriod(int length) {
    std::vector<int8_t> s(static_cast<size_t>(length));
    for (int i = 0; i < length; i++) s[size_t(i)] = i < length / 2 ? 64 : -64;
    return s;
}

// The smallest useful extended module: one looping square-wave sample struck once in a
// pattern of 16 rows at speed 6 and 125 beats a minute, so the song lasts 16 * 0.12 s.
Bytes ExtendedModule() {
    Bytes b;
    Put(b, "Extended Module: ", 17);
    Put(b, "fixture", 20);
    b.push_back(0x1A);
    Put(b, "test", 20);
    Put(b, 0x0104, 2);
    Put(b, 276, 4);   // header size, counted from here
    Put(b, 1, 2);     // song length
    Put(b, 0, 2);     // restart position
    Put(b, 2, 2);     // channels
    Put(b, 1, 2);     // patterns
    Put(b, 1, 2);     // instruments
    Put(b, 1, 2);     // linear frequencies
    Put(b, 6, 2);     // speed
    Put(b, 125, 2);   // tempo
    Put(b, "", 256);  // order table: pattern 0

    Bytes rows;
    rows.push_back(0x83);  // note and instrument follow
    rows.push_back(49);    // C-4
    rows.push_back(1);
    rows.push_back(0x80);  // the second channel stays empty
    for (int r = 1; r < 16; r++) rows.insert(rows.end(), {0x80, 0x80});
    Put(b, 9, 4);
    b.push_back(0);
    Put(b, 16, 2);
    Put(b, rows.size(), 2);
    b.insert(b.end(), rows.begin(), rows.end());

    std::vector<int8_t> sample = SquarePeriod(32);
    size_t instrument = b.size();
    Put(b, 263, 4);
    Put(b, "square", 22);
    b.push_back(0);
    Put(b, 1, 2);                   // samples
    Put(b, 40, 4);                  // sample header size
    b.resize(instrument + 263, 0);  // key map, envelopes, vibrato, fade-out: all zero
    Put(b, sample.size(), 4);
    Put(b, 0, 4);              // loop start
    Put(b, sample.size(), 4);  // loop length
    b.push_back(64);           // volume
    b.push_back(0);            // fine tune
    b.push_back(1);            // forward loop, 8-bit
    b.push_back(128);          // panning
    b.push_back(0);            // relative note
    b.push_back(0);
    Put(b, "square", 22);
    int8_t previous = 0;
    for (int8_t s : sample) {  // stored as differences
        b.push_back(uint8_t(int8_t(s - previous)));
        previous = s;
    }
    return b;
}

// The same tune as an impulse module in sample mode: 32 rows, so it lasts 32 * 0.12 s.
Bytes ImpulseModule() {
    std::vector<int8_t> sample = SquarePeriod(32);
    Bytes b;
    Put(b, "IMPM", 4);
    Put(b, "fixture", 26);
    Put(b, 0x1004, 2);  // row highlights
    Put(b, 2, 2);       // orders
    Put(b, 0, 2);       // instruments
    Put(b, 1, 2);       // samples
    Put(b, 1, 2);       // patterns
    Put(b, 0x0214, 2);  // made with
    Put(b, 0x0214, 2);  // compatible with
    Put(b, 1, 2);       // stereo, samples without instruments
    Put(b, 0, 2);
    b.insert(b.end(), {128, 48, 6, 125, 128, 0});  // volumes, speed, tempo, separation
    Put(b, 0, 2);
    Put(b, 0, 4);
    Put(b, 0, 4);
    for (int c = 0; c < 64; c++) b.push_back(c == 0 ? 32 : 32 + 128);  // one channel on
    for (int c = 0; c < 64; c++) b.push_back(64);
    b.insert(b.end(), {0, 255});
    size_t offsets = b.size();
    Put(b, 0, 4);  // sample header
    Put(b, 0, 4);  // pattern

    PutAt(b, offsets, b.size(), 4);
    size_t sampleHeader = b.size();
    Put(b, "IMPS", 4);
    Put(b, "square.raw", 12);
    b.insert(b.end(), {0, 64, 1 | 16, 64});  // global volume; present and looping; volume
    Put(b, "square", 26);
    b.insert(b.end(), {1, 0});  // signed samples; no default pan
    Put(b, sample.size(), 4);
    Put(b, 0, 4);
    Put(b, sample.size(), 4);
    Put(b, 8363, 4);
    Put(b, 0, 4);
    Put(b, 0, 4);
    size_t samplePointer = b.size();
    Put(b, 0, 4);
    Put(b, 0, 4);  // vibrato
    EXPECT_EQ(b.size() - sampleHeader, 80u);

    PutAt(b, offsets + 4, b.size(), 4);
    Bytes rows = {0x81, 0x03, 60, 1, 0};  // C-5 with sample 1, then the end of the row
    for (int r = 1; r < 32; r++) rows.push_back(0);
    Put(b, rows.size(), 2);
    Put(b, 32, 2);
    Put(b, 0, 4);
    b.insert(b.end(), rows.begin(), rows.end());

    PutAt(b, samplePointer, b.size(), 4);
    for (int8_t s : sample) b.push_back(uint8_t(s));
    return b;
}

TEST(AudioDecoder, RendersModulesToTheEndOfTheSong) {
    struct Case {
        const char* what;
        Bytes bytes;
        AudioType type;
        double seconds;
    };
    const Case cases[] = {{"xm", ExtendedModule(), AudioType::Xm, 16 * 0.12},
                          {"it", ImpulseModule(), AudioType::It, 32 * 0.12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(DetectAudioType(c.bytes), c.type);
        auto clip = DecodeAudio(c.bytes);
        EXPECT_EQ(clip->Channels(), 2);
        EXPECT_EQ(clip->Rate(), kModuleRate);
        // The renderer lets the last row ring on for a moment after the song's end.
        EXPECT_GE(clip->Length(), c.seconds - 0.01);
        EXPECT_LE(clip->Length(), c.seconds + 0.15);
        float peak = 0;
        for (float x : clip->Stored()) peak = std::max(peak, std::abs(x));
        EXPECT_GT(peak, 0.05f);
    }
}

// A WAV file of 8-bit mono samples at a very low rate: tiny, yet as long as we like.
Bytes LongWav(int rate, int frames) {
    Bytes b;
    Put(b, "RIFF", 4);
    Put(b, 36 + uint64_t(frames), 4);
    Put(b, "WAVEfmt ", 8);
    Put(b, 16, 4);
    Put(b, 1, 2);  // PCM
    Put(b, 1, 2);
    Put(b, uint64_t(rate), 4);
    Put(b, uint64_t(rate), 4);
    Put(b, 1, 2);
    Put(b, 8, 2);
    Put(b, "data", 4);
    Put(b, uint64_t(frames), 4);
    b.resize(b.size() + size_t(frames), 128);
    return b;
}

TEST(AudioDecoder, RefusesWhatItCannotReadOrWhatLastsOverAnHour) {
    EXPECT_EQ(DecodeAudio(LongWav(100, 360000))->Length(), 3600);

    Bytes riffJunk = {'R', 'I', 'F', 'F', 1, 2, 3, 4, 'j', 'u', 'n', 'k'};
    Bytes moduleJunk = ExtendedModule();
    moduleJunk.resize(80);
    const std::pair<const char*, Bytes> cases[] = {
        {"nothing", {}},
        {"text", {'h', 'e', 'l', 'l', 'o'}},
        {"a WAV header and no sound", riffJunk},
        {"a WAV header and no samples", LongWav(8000, 0)},
        {"a cut module", moduleJunk},
        {"a second over an hour", LongWav(100, 360100)},
    };
    for (const auto& [what, bytes] : cases) {
        try {
            DecodeAudio(bytes);
            ADD_FAILURE() << what << " was read";
        } catch (const AudioDecodeError& e) {
            EXPECT_STREQ(e.what(), "Unable to read audio (unsupported format?)") << what;
        }
    }
}

}  // namespace
}  // namespace zx
