// Sounds that worlds carry: a Sound behavior's sound written and read back byte for byte, and a
// plain audio file opened as the indoor template world whose player plays it.
#include <cmath>
#include <fstream>

#include <unistd.h>

#include "files/AudioClipWorldReader.h"
#include "files/FileStream.h"
#include "files/MapReadException.h"
#include "files/WorldFixture.h"
#include "game/behaviors/SoundBehavior.h"
#include "game/objects/PlayerObject.h"
#include "world/sound/AudioCompression.h"

namespace zx::test {
namespace {

using GamePlayer = ::zx::PlayerObject;

/// A second of a tone at 22050 Hz, as a 16-bit WAV file's bytes.
Bytes ToneWav() {
    constexpr int rate = 22050;
    // As many samples as the rate makes exactly one second. The peak of 8000 stays well inside the
    // 16-bit range.
    std::vector<int16_t> samples(rate);
    for (size_t i = 0; i < samples.size(); i++)
        samples[i] = int16_t(8000 * std::sin(2 * M_PI * 440 * double(i) / rate));
    Bytes out;
    // Writes the low n bytes of v, lowest first, as WAV needs: put(22050, 4) gives 22 56 00 00 in
    // hex.
    auto put = [&](uint32_t v, int n) {
        for (int i = 0; i < n; i++) out.push_back(uint8_t(v >> (8 * i)));
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; i++) out.push_back(uint8_t(t[i]));
    };
    uint32_t data = uint32_t(samples.size() * 2);
    // The RIFF size leaves out its own 8-byte header: 4 bytes for "WAVE", 24 for the format chunk
    // and 8 for the data chunk's header make 36, plus the samples. Here data is 44100, so the
    // field holds 44136.
    tag("RIFF"), put(36 + data, 4), tag("WAVE");
    // In order: a 16-byte chunk, PCM, one channel, the sample rate, bytes per second, bytes per
    // frame and bits per sample. With one 16-bit channel a frame is 2 bytes, hence rate * 2.
    tag("fmt "), put(16, 4), put(1, 2), put(1, 2), put(rate, 4), put(rate * 2, 4), put(2, 2), put(16, 2);
    tag("data"), put(data, 4);
    for (int16_t s : samples) put(uint16_t(s), 2);
    return out;
}

class EmbeddedSound : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // Must follow WorldTest::SetUp, which fills types with its few test types; these tests
        // need the game's player and Sound behavior.
        types = WorldTypes::FromCatalogue();
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        folder = std::filesystem::temp_directory_path() / ("zx-sound-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        // The factory is static, so a reader installed by one test would otherwise still be there
        // for the next.
        ReadWorldFile::audioReaderFactory = nullptr;
        std::filesystem::remove_all(folder);
        WorldTest::TearDown();
    }
    std::filesystem::path Save(const char* name, const Bytes& bytes) {
        std::filesystem::path p = folder / name;
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before its path is returned.
        std::ofstream(p, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return p;
    }
    /// The indoor template as the test makes it: a world holding only a player.
    Bytes IndoorTemplate() {
        // Uses a world of its own, leaving the fixture's world untouched.
        VoxelArray* w = NewWorld();
        auto player = Unpainted<GamePlayer>();
        player->position = {2.5f, 0, 2.5f};
        w->AddObject(player);
        return Write(*w);
    }
    // Collects the Sound behaviors of the world's objects, in the order the world iterates them.
    // Substances aren't searched.
    static std::vector<std::shared_ptr<SoundBehavior>> Sounds(const VoxelArray& w) {
        std::vector<std::shared_ptr<SoundBehavior>> out;
        for (const auto& [key, o] : w.IterateObjects())
            for (const auto& b : o->behaviors)
                if (auto s = std::dynamic_pointer_cast<SoundBehavior>(b)) out.push_back(s);
        return out;
    }

    std::filesystem::path folder;
};

TEST_F(EmbeddedSound, ASoundInAWorldWritesAndReadsBackByteForByte) {
    // 4410 samples at 44100 Hz are a tenth of a second.
    auto clip = AudioClip::FromSamples("beep", std::vector<float>(4410, 0.25f), 1, 44100);
    auto player = Unpainted<GamePlayer>();
    auto sound = std::make_shared<SoundBehavior>();
    sound->soundData =
        std::make_shared<EmbeddedData>("beep", AudioCompression::Compress(*clip), EmbeddedDataType::Audio);
    sound->playMode = PlayMode::LOOP;
    player->behaviors.push_back(sound);
    world->AddObject(player);
    MpBytes first = Write(*world);

    VoxelArray& back = Read(first);
    EXPECT_TRUE(warnings.empty());
    auto sounds = Sounds(back);
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0]->soundData->name, "beep");
    EXPECT_EQ(sounds[0]->soundData->type, EmbeddedDataType::Audio);
    EXPECT_EQ(sounds[0]->soundData->bytes, sound->soundData->bytes);
    EXPECT_EQ(sounds[0]->playMode, PlayMode::LOOP);
    EXPECT_EQ(Write(back), first);

    std::istringstream stream(std::string(first.begin(), first.end()));
    // The same bytes are searched for sounds directly, with no world given to fill.
    auto found = ReadWorldFile::ReadEmbeddedData(stream, EmbeddedDataType::Audio, context);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].bytes, sound->soundData->bytes);
}

TEST_F(EmbeddedSound, AnUnknownKindOfEmbeddedDataFailsTheRead) {
    auto player = Unpainted<GamePlayer>();
    player->behaviors.push_back(std::make_shared<SoundBehavior>());
    world->AddObject(player);
    MpBytes bytes = Write(*world);
    std::string text(bytes.begin(), bytes.end());
    size_t at = text.find("None");
    ASSERT_NE(at, std::string::npos) << "an empty sound is stored with its kind";
    // The replacement has the same four letters' length, so the string's length in the MessagePack
    // data stays right and only the kind becomes unknown.
    text.replace(at, 4, "Nope");
    EXPECT_THROW(Read(MpBytes(text.begin(), text.end())), MapReadException);
}

TEST_F(EmbeddedSound, AnAudioFileOpensAsTheIndoorWorldWhosePlayerPlaysIt) {
    Bytes indoor = IndoorTemplate();
    // The lambda holds its own copy of the template's bytes, so it doesn't depend on this local
    // while it is installed.
    AudioClipWorldReader::Install([indoor] { return indoor; });
    std::filesystem::path song = Save("Song.wav", ToneWav());

    VoxelArray* w = NewWorld();
    ReadWorldFile::Read(std::make_unique<FileStream>(song), pivot, *w, true, context);
    auto sounds = Sounds(*w);
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0]->soundData->name, "Song");
    EXPECT_EQ(sounds[0]->volume, 50) << "a Sound with its defaults";
    const Bytes& packed = sounds[0]->soundData->bytes;
    // Stops the test before the header bytes are indexed if they aren't there, and also requires
    // some sound data after them.
    ASSERT_GT(packed.size(), size_t(AudioCompression::HEADER_SIZE));
    EXPECT_EQ(packed[0], 1) << "one channel";
    // The rate takes three bytes, highest first: 22050 is 00 56 22 in hex.
    EXPECT_EQ((packed[1] << 16) | (packed[2] << 8) | packed[3], 22050) << "at the file's own rate";

    auto found = ReadWorldFile::ReadEmbeddedData(song, EmbeddedDataType::Audio, context);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].bytes, packed);
    // The same file asked for another kind of data gives an empty list, not an error.
    EXPECT_TRUE(ReadWorldFile::ReadEmbeddedData(song, EmbeddedDataType::None, context).empty());

    // Blanks, "#" and "?" belong to the file's name; they never make it another file.
    Save("My song ", Bytes{'x'});
    // Cut at the "#", this name would be "My song ", the file of one junk byte saved just above,
    // so a reader that shortened the name would open the wrong file.
    std::filesystem::path odd = Save("My song #2?.wav", ToneWav());
    VoxelArray* o = NewWorld();
    ReadWorldFile::Read(std::make_unique<FileStream>(odd), pivot, *o, true, context);
    ASSERT_EQ(Sounds(*o).size(), 1u);
    EXPECT_EQ(Sounds(*o)[0]->soundData->name, "My song #2?");
}

TEST_F(EmbeddedSound, AudioThatIsNotAFileOrNotSoundFailsWithItsText) {
    // The template can be empty, since both cases expect an error about the audio and not about a
    // world.
    AudioClipWorldReader::Install([] { return Bytes{}; });
    Bytes wav = ToneWav();
    auto message = [&](auto&& read) -> std::string {
        try {
            read();
        } catch (const MapReadException& e) {
            return e.Message();
        }
        // Returned when nothing was thrown, so a read that wrongly succeeds shows up as a text
        // mismatch. Exceptions of other types aren't caught here and fail the test themselves.
        return "no error";
    };
    // The bytes are a valid WAV, but they are passed from memory, so there is no file to read the
    // audio from.
    EXPECT_EQ(message([&] { Read(wav); }), "Can't read audio from this location");
    // Has the RIFF and WAVE marks but no chunks after them: it looks like a WAV file from its
    // start, yet holds neither format nor samples.
    Bytes junk{'R', 'I', 'F', 'F', 1, 2, 3, 4, 'W', 'A', 'V', 'E'};
    std::filesystem::path bad = Save("Bad.wav", junk);
    EXPECT_EQ(
        message([&] { ReadWorldFile::Read(std::make_unique<FileStream>(bad), pivot, *NewWorld(), true, context); }),
        "Unable to read audio (unsupported format?)");
}

}  // namespace
}  // namespace zx::test
