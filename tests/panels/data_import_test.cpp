// The data import dialog: its previews, its choice, and what it shows for worlds and received
// files that hold nothing or cannot be read.
#include <cmath>
#include <filesystem>
#include <sstream>

#include <gtest/gtest.h>

#include "editor/file/EditorFile.h"
#include "files/AudioClipWorldReader.h"
#include "files/MessagePackWorldWriter.h"
#include "files/ShareMap.h"
#include "paintStage.h"
#include "panels/paint/DataImportGUI.h"
#include "panels/paint/ImportReading.h"

namespace zx::testing {
namespace {

/// Records the previews started and stopped.
struct Previews {
    // Totals over every player the factory makes; they stay readable after the players themselves
    // are gone.
    int started = 0, stopped = 0;
    // What the latest preview was asked to play. `Sound` gives each item a single byte of its own,
    // so this tells which item started.
    std::vector<uint8_t> lastBytes;

    class Player : public AudioPlayer {
    public:
        // The player keeps only a reference to the counters, so the `Previews` must outlive every
        // player made from it.
        explicit Player(Previews& p) : previews(p) {}
        void Stop() override { previews.stopped++; }
        Previews& previews;
    };
    AudioPlayerFactory Factory() {
        // The factory captures `this`, so it must not be called once its `Previews` is gone. The
        // bytes are copied because a span owns nothing and may point at storage that goes away.
        return [this](std::span<const uint8_t> bytes) -> std::unique_ptr<AudioPlayer> {
            started++;
            lastBytes.assign(bytes.begin(), bytes.end());
            return std::make_unique<Player>(*this);
        };
    }
};

// An audio item whose whole content is one byte. Nothing decodes it in these tests; the byte only
// serves to tell items apart.
std::shared_ptr<EmbeddedData> Sound(const std::string& name, uint8_t byte) {
    return std::make_shared<EmbeddedData>(name, std::vector<uint8_t>{byte}, EmbeddedDataType::Audio);
}

// Opens the dialog for audio and notes each choice in `chosen`. The callback holds `chosen` by
// reference, so the vector must live as long as the dialog can still call it. A null factory means
// that no previews are offered.
DataImportGUI& OpenImport(PaintStage& stage, std::vector<std::shared_ptr<EmbeddedData>>& chosen,
                          AudioPlayerFactory factory) {
    auto& d = stage.Open<DataImportGUI>();
    d.type = EmbeddedDataType::Audio;
    d.playerFactory = std::move(factory);
    d.dataAction = [&chosen](std::shared_ptr<EmbeddedData> item) { chosen.push_back(std::move(item)); };
    // The settings above are in place before these frames run, so the dialog has been drawn with
    // them when a test first touches it.
    stage.Frame(2);
    return d;
}

TEST(DataImport, OnePreviewPlaysAtATimeAndChoosingEndsIt) {
    PaintStage stage("previews");
    Previews previews;
    std::vector<std::shared_ptr<EmbeddedData>> chosen;
    auto& d = OpenImport(stage, chosen, previews.Factory());
    auto door = Sound("door", 1), bell = Sound("bell", 2);
    // Setting the flag and the list by hand goes straight to the list of items, without any world
    // file being read.
    d.worldSelected = true;
    d.dataList = std::vector{door, bell};
    stage.Frame();
    // Both items carry the same play icon, so a search by name could not tell them apart. The
    // rectangles are gathered in drawing order, door then bell, and reused for all later taps,
    // which therefore do not depend on the icon a button shows while its item plays.
    const std::string play = GUIPanel::IconSet().playAudio.icon;
    std::vector<Rect> buttons;
    for (const auto& c : stage.system.gui.Controls())
        if (c.name == play) buttons.push_back(c.rect);
    ASSERT_EQ(buttons.size(), 2u);

    stage.Tap(buttons[0].Center());
    EXPECT_EQ(previews.started, 1);
    EXPECT_EQ(d.playingData, door);
    stage.Tap(buttons[1].Center());  // another item: the first stops, the second starts
    EXPECT_EQ(previews.stopped, 1);
    EXPECT_EQ(previews.started, 2);
    EXPECT_EQ(previews.lastBytes, std::vector<uint8_t>{2});
    stage.Tap(buttons[1].Center());  // the playing item: it stops and nothing starts
    EXPECT_EQ(previews.stopped, 2);
    EXPECT_EQ(previews.started, 2);
    EXPECT_EQ(d.playingData, nullptr);

    // This starts a third preview, so that one is running when the bell is chosen. That is why the
    // stop count below goes from 2 to 3.
    stage.Tap(buttons[0].Center());
    stage.TapControl("bell");
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0], bell);
    EXPECT_EQ(previews.stopped, 3);  // the dialog closed and took its preview with it
    EXPECT_TRUE(GUIPanel::GUIObject()->GetComponents<DataImportGUI>().empty());
}

TEST(DataImport, WithoutAPlayerThereAreNoPreviewButtons) {
    PaintStage stage("no-player");
    std::vector<std::shared_ptr<EmbeddedData>> chosen;
    auto& d = OpenImport(stage, chosen, nullptr);
    d.worldSelected = true;
    d.dataList = std::vector{Sound("door", 1)};
    stage.Frame();
    // The item itself must be on screen, or the missing button would prove nothing.
    EXPECT_TRUE(stage.Shows("door"));
    EXPECT_FALSE(stage.Shows(GUIPanel::IconSet().playAudio.icon));
}

TEST(DataImport, WorldsThatHoldNothingOrCannotBeReadSayWhy) {
    PaintStage stage("faults");
    // MessagePack never assigns the byte 0xc1, so what follows the 'm' cannot be decoded as a
    // value.
    WorldFiles::CreateNewFile(WorldFiles::GetNewWorldPath("Broken"), std::vector<uint8_t>{'m', 0xc1});
    WorldFileContext context = ImportReading::Context();
    // Both files are written before the dialog opens, because its list of worlds is checked right
    // after opening.
    MessagePackWorldWriter::Write(WorldFiles::GetNewWorldPath("Quiet"),
                                  GUIPanel::GUIObject()->GetScene().CreateObject("Pivot"), *stage.editor, context);
    std::vector<std::shared_ptr<EmbeddedData>> chosen;
    auto& d = OpenImport(stage, chosen, nullptr);
    ASSERT_EQ(d.worldNames.size(), 2u);
    // Loading is spread over frames. Right after the tap the dialog only shows that it is loading,
    // and the error appears in the frames that follow.
    stage.TapControl("Broken");
    EXPECT_TRUE(d.loadingWorld);
    EXPECT_TRUE(stage.ShowsText(std::string(GUIPanel::StringSet().LoadingWorld())));
    stage.Frame(3);
    EXPECT_FALSE(d.loadingWorld);
    EXPECT_EQ(d.errorMessage, "Error opening file");
    EXPECT_TRUE(stage.ShowsText("Error opening file"));
    EXPECT_TRUE(stage.ShowsText("Broken"));

    // Back to the worlds; a received file that is no world and no sound says so, and is handled.
    stage.TapControl(GUIPanel::IconSet().close.icon);
    // Inside a world the close icon leads back to the list and leaves the dialog open, so `d` can
    // still be used.
    EXPECT_FALSE(d.worldSelected);
    // The path leads nowhere on purpose: the content comes from the stream, while this record
    // carries the file's name and the `used` mark.
    stage.fake.handOver.file = platform::ReceivedFile{"/nowhere/notes.txt", "notes.txt"};
    std::istringstream notes("plain words");
    d.ImportWorldHandler(notes);
    stage.Frame(3);
    EXPECT_EQ(d.errorMessage, "Not a recognized file format");
    // The mark is set although reading failed, so a file that cannot be read also counts as dealt
    // with.
    EXPECT_TRUE(stage.fake.handOver.file->used);

    // A world without sounds shows the empty-list text for audio.
    stage.TapControl(GUIPanel::IconSet().close.icon);
    stage.TapControl("Quiet");
    stage.Frame(3);
    // The error of the previous attempt must be gone. A list that exists but is empty means the
    // world was read and holds no sounds, which differs from a failed read.
    EXPECT_FALSE(d.errorMessage);
    ASSERT_TRUE(d.dataList);
    EXPECT_TRUE(d.dataList->empty());
    EXPECT_TRUE(stage.ShowsText("World contains no Audio files."));
}

TEST(DataImport, AReceivedSoundFileListsItsOneSound) {
    PaintStage stage("received-sound");
    AudioClipWorldReader::Install([] { return Bytes{}; });  // as the app does when it starts
    // A tenth of a second of a 440 Hz tone, as a plain 16-bit WAV file.
    const int rate = 22050, frames = rate / 10;
    std::vector<uint8_t> wav;
    // Writes the low `bytes` bytes of `v`, lowest first, as WAV requires. For example `put(22050,
    // 4)`, which is 0x5622, appends 22 56 00 00.
    auto put = [&wav](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; i++) wav.push_back(uint8_t(v >> (8 * i)));
    };
    // Copies exactly four characters and no terminator, which is why "fmt " needs its trailing
    // space.
    auto tag = [&wav](const char* t) { wav.insert(wav.end(), t, t + 4); };
    // The header is 44 bytes long and the RIFF size leaves out the first 8, hence 36 plus the
    // samples. The comma operator runs the writes from left to right, so the fields land in order.
    // The last two values here are the PCM format and one channel.
    tag("RIFF"), put(36 + frames * 2, 4), tag("WAVE"), tag("fmt "), put(16, 4), put(1, 2), put(1, 2);
    // With one channel of 16 bits a frame takes 2 bytes, so the byte rate is 22050 * 2 = 44100 and
    // the block size is 2.
    put(rate, 4), put(rate * 2, 4), put(2, 2), put(16, 2), tag("data"), put(frames * 2, 4);
    // A peak of 8000 stays well inside the 16-bit range. Negative samples are written as their
    // two's complement bits, so -1 becomes FF FF.
    for (int i = 0; i < frames; i++) put(uint16_t(int16_t(8000 * std::sin(2 * 3.14159265 * 440 * i / rate))), 2);
    std::filesystem::path sent = PaintTestFolder("received-sound-file") / "Door Bell.wav";
    WorldFiles::CreateNewFile(sent, wav);
    stage.fake.handOver.file = platform::ReceivedFile{sent, "Door Bell.wav"};

    std::vector<std::shared_ptr<EmbeddedData>> chosen;
    auto& d = OpenImport(stage, chosen, nullptr);
    {
        // As the editor hands it over: a stream on the import copy, closed when the call returns.
        std::unique_ptr<std::istream> stream = ShareMap::GetImportStream();
        // The frames that finish loading run after the stream is gone, so whatever the dialog
        // needs from it must be taken during this call.
        d.ImportWorldHandler(*stream);
    }
    stage.Frame(3);
    // The message is only evaluated when the check fails, that is, when there is an error text to
    // read.
    EXPECT_FALSE(d.errorMessage) << *d.errorMessage;
    ASSERT_TRUE(d.dataList);
    ASSERT_EQ(d.dataList->size(), 1u);
    // The item is named after the received file, without its extension.
    EXPECT_EQ(d.dataList->front()->name, "Door Bell");
    EXPECT_TRUE(stage.fake.handOver.file->used);
}

TEST(DataImport, ClosingWhileAReceivedFileLoadsStillMarksItHandled) {
    PaintStage stage("close-loading");
    std::vector<std::shared_ptr<EmbeddedData>> chosen;
    auto& d = OpenImport(stage, chosen, nullptr);
    stage.fake.handOver.file = platform::ReceivedFile{"/nowhere/song.mp3", "song.mp3"};
    std::istringstream song("ID3 not really");
    d.ImportWorldHandler(song);
    EXPECT_TRUE(d.loadingWorld);
    // The dialog goes away before any frame could finish the load. From here on only the stage and
    // `chosen` are looked at, not `d`.
    d.Destroy();
    stage.Frame(3);
    EXPECT_TRUE(stage.fake.handOver.file->used);
    EXPECT_TRUE(chosen.empty());
}

TEST(DataImport, IsTheEditorsReceiverWhileOpen) {
    PaintStage stage("receiver");
    SceneObject& file = GUIPanel::GUIObject()->GetScene().CreateObject("Editor file");
    auto& editorFile = file.AddComponent<EditorFile>();
    // The instance is set before the dialog opens, so that the dialog can find the editor file and
    // register itself as the receiver.
    EditorFile::instance = Handle<EditorFile>(editorFile);
    std::vector<std::shared_ptr<EmbeddedData>> chosen;
    auto& d = OpenImport(stage, chosen, nullptr);
    ASSERT_TRUE(editorFile.importWorldHandler);
    std::istringstream junk("junk");
    // Called through the editor file and not through `d`, which shows that the registered handler
    // leads to this dialog.
    editorFile.importWorldHandler(junk);
    EXPECT_TRUE(d.worldSelected && d.loadingWorld);
    d.Destroy();
    stage.Frame();
    EXPECT_FALSE(editorFile.importWorldHandler);
    // The handle is static and would outlast this stage, so it is cleared to keep later tests from
    // finding an editor file whose scene is gone.
    EditorFile::instance = {};
}

}  // namespace
}  // namespace zx::testing
