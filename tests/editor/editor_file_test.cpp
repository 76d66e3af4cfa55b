// The edited world's life: it is read when the editor opens, written when it is left, and never
// written over the user's file unless it was read and the write succeeds.
#include <filesystem>

#include <gtest/gtest.h>

#include "base/File.h"
#include "edit_stage.h"
#include "files/SelectedWorld.h"
#include "files/WorldFiles.h"
#include "files/fakePlatform.h"
#include "ui/DialogGUI.h"
#include "ui/LargeMessageGUI.h"
#include "ui/LoadingGUI.h"
#include "ui/texts/GUIStringSet.h"

namespace zx {
namespace {

namespace fs = std::filesystem;
using test::Crate;
using test::EditStage;
using test::LogLines;
using test::MemoryPreferences;

// The world written is 3 by 2 blocks, so 6 voxels are expected after the load; Edit adds one at
// (0, 1, 0), above the floor, which makes 7. Reading the file a second time at the end proves that
// Close put the seventh on the disk and did not just keep it in memory.
TEST(EditorFile, ReadsTheWorldThenWakesTheEditorAndSavesEachEditOnce) {
    EditStage stage;
    fs::path path = stage.folder.path / "garden.zumbrix";
    stage.WriteWorld(path, 3);
    // The selection has to come before Open, because the edit scene takes no path and its
    // EditorFile loads whatever world is selected.
    SelectedWorld::SelectSavedWorld(path);

    EditorFile& file = stage.Open();
    EXPECT_TRUE(file.Loaded());
    EXPECT_EQ(stage.Editor().VoxelCount(), 6u);
    EXPECT_FALSE(stage.Editor().unsavedChanges);
    // The stage creates this component disabled, so finding it enabled means that the load reached
    // its end and woke it.
    EXPECT_TRUE(file.enableOnLoad[0]->Enabled());
    EXPECT_EQ(stage.Find<LoadingGUI>(), nullptr) << "the loading panel is gone";

    std::string before = ReadTextFile(path);
    {
        LogLines log;
        // Save returns true when there is nothing to write, so the result alone can't tell a
        // skipped write from a real one. The log line and the comparison of the file's content
        // settle which it was.
        EXPECT_TRUE(file.Save(false));
        EXPECT_TRUE(log.Has("No unsaved changes"));
    }
    EXPECT_EQ(ReadTextFile(path), before) << "an unchanged world is not written";

    stage.Edit();
    file.Close();
    stage.Frames(1);
    EXPECT_EQ(stage.SceneName(), "menuScene");
    EXPECT_TRUE(fs::exists(WorldFiles::GetBackupPath())) << "the previous file is kept as the backup";
    // The backup must hold the bytes from before the edit, the 6-voxel world, and not a copy of
    // what Close has just written.
    EXPECT_EQ(ReadTextFile(WorldFiles::GetBackupPath()), before);

    stage.Open();
    EXPECT_EQ(stage.Editor().VoxelCount(), 7u);
}

// Floor of 2 by 2 is 4 voxels and the edit makes 5. Coming back to 4 shows that Revert read the
// file again and did not save the edit on its way out.
TEST(EditorFile, RevertDropsWhatWasNotSaved) {
    EditStage stage;
    fs::path path = stage.folder.path / "garden.zumbrix";
    stage.WriteWorld(path, 2);
    SelectedWorld::SelectSavedWorld(path);
    EditorFile& file = stage.Open();
    stage.Edit();
    file.Revert();
    stage.Frames(1);
    EXPECT_EQ(stage.SceneName(), "editScene");
    // After the frame that brings up the new edit scene, its load gets the same four frames that
    // EditStage::Open allows.
    stage.Frames(4);
    EXPECT_EQ(stage.Editor().VoxelCount(), 4u);
}

// Both ways of dismissing the dialog are tried, each on a stage of its own, since each one ends in
// the menu scene.
TEST(EditorFile, ADamagedWorldIsNeverWrittenOverAndEveryWayOutReturnsToTheMenu) {
    for (bool button : {true, false}) {
        EditStage stage;
        fs::path path = stage.folder.path / "broken.zumbrix";
        // Its blocks read well; its crate has lost its type, which ends the read half way.
        stage.WriteWorld(path, 2, /*crate=*/true);
        std::string damaged = ReadTextFile(path);
        // In MessagePack, A1 and A5 start strings of one and five bytes, so this finds the key "n"
        // followed by the value "Crate". The literal is split because C is a hex digit and would
        // otherwise be taken into the \xA5 escape.
        size_t type = damaged.find(
            "\xA1n\xA5"
            "Crate");
        ASSERT_NE(type, std::string::npos);
        // Skips the length byte and changes the key from "n" to "q". The length stays the same, so
        // the file is still well-formed MessagePack and just the crate's type can't be found.
        damaged[type + 1] = 'q';
        WriteTextFile(path, damaged);
        SelectedWorld::SelectSavedWorld(path);
        LogLines log;
        EditorFile& file = stage.Open();

        // Loaded means that the world was read, LoadEnded merely that reading is over; a failed
        // read is the case where the two differ.
        EXPECT_FALSE(file.Loaded());
        EXPECT_TRUE(file.LoadEnded());
        EXPECT_FALSE(file.enableOnLoad[0]->Enabled()) << "the editor stays asleep";
        DialogGUI* dialog = stage.Find<DialogGUI>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->yesButtonText, std::string(GUIPanel::StringSet().Close()));
        EXPECT_FALSE(dialog->noButtonText.has_value());

        // What the reader built before it gave up is not the user's world.
        ASSERT_FALSE(stage.Editor().IsEmpty());
        // With voxels present and changes flagged, neither the empty-world rule nor the no-changes
        // rule can hold back a write. What keeps the file intact through Pause, Resume and Quit
        // must then be the failed load.
        stage.Editor().unsavedChanges = true;
        stage.engine.Pause();
        stage.engine.Resume();
        stage.engine.Quit();
        EXPECT_EQ(ReadTextFile(path), damaged);

        if (button)
            dialog->yesButtonHandler();
        else
            dialog->Destroy();  // a tap outside or the back key
        stage.Frames(1);
        EXPECT_EQ(stage.SceneName(), "menuScene");
        EXPECT_EQ(ReadTextFile(path), damaged);
    }
}

// The target's parent folder is missing, so each save of this demo fails. The edit must survive
// that, Close must not leave the scene, and the selection must still point at the demo.
TEST(EditorFile, AFailedSaveKeepsTheWorkAndTheEditorAndTheDemo) {
    EditStage stage;
    fs::path demoFolder = stage.folder.path / "resources";
    fs::create_directories(demoFolder / "Demos");
    stage.WriteWorld(demoFolder / "Demos" / "doors", 2);
    // The folder the world would be saved in does not exist.
    fs::path target = stage.folder.path / "missing" / "Demo - Doors.zumbrix";
    SelectedWorld::SelectDemoWorld({Resources(demoFolder), "Demos/doors"}, target);

    EditorFile& file = stage.Open();
    ASSERT_TRUE(file.Loaded());
    stage.Edit();
    EXPECT_FALSE(file.Save(false));
    EXPECT_TRUE(stage.Editor().unsavedChanges) << "the next pause or close tries again";

    file.Close();
    stage.Frames(1);
    EXPECT_EQ(stage.SceneName(), "editScene");
    EXPECT_TRUE(stage.Editor().unsavedChanges);
    LargeMessageGUI* message = stage.Find<LargeMessageGUI>();
    ASSERT_NE(message, nullptr);
    // Compares just the beginning, because details of the failure may follow the general text.
    EXPECT_TRUE(message->message.starts_with(GUIPanel::StringSet().UnknownSaveError()));
    message->Destroy();
    stage.Frames(1);
    EXPECT_EQ(stage.SceneName(), "editScene") << "closing the message leaves the editor open";

    EXPECT_FALSE(SelectedWorld::IsUserCreatedWorld()) << "still a demo, so Revert finds it";
    file.Revert();
    // One frame for the change of scene and four for the load. The demo's 4 voxels come back
    // without the unsaved fifth.
    stage.Frames(5);
    EXPECT_EQ(stage.Editor().VoxelCount(), 4u);
}

// Opening and closing a demo without an edit must leave no file at the target path. After an edit,
// Play saves too, and that first successful write is what turns the selection into a user's world.
TEST(EditorFile, ADemoBecomesTheUsersWorldOnlyWhenItsFirstEditIsWritten) {
    EditStage stage;
    fs::path demoFolder = stage.folder.path / "resources";
    fs::create_directories(demoFolder / "Demos");
    stage.WriteWorld(demoFolder / "Demos" / "doors", 2);
    fs::path target = WorldFiles::GetNewWorldPath("Demo - Doors");
    SelectedWorld::SelectDemoWorld({Resources(demoFolder), "Demos/doors"}, target);

    stage.Open().Close();
    stage.Frames(1);
    EXPECT_EQ(stage.SceneName(), "menuScene");
    EXPECT_FALSE(fs::exists(target));
    EXPECT_FALSE(fs::exists(SelectedWorld::GetThumbnailPath())) << "a demo gets no thumbnail at load";

    // Takes a new reference, since the EditorFile of the first visit belonged to the scene that
    // the menu replaced.
    EditorFile& file = stage.Open();
    stage.Edit();
    file.Play();
    stage.Frames(1);
    EXPECT_EQ(stage.SceneName(), "playScene");
    EXPECT_TRUE(fs::exists(target));
    EXPECT_TRUE(SelectedWorld::IsUserCreatedWorld());
}

// A width of 1 gives two voxels, at z 0 and 1, and the loop clears both. The crate stays, which
// shows that objects don't count when the editor decides whether a world is empty.
TEST(EditorFile, AWorldWithoutVoxelsIsNeverWritten) {
    EditStage stage;
    fs::path path = stage.folder.path / "bare.zumbrix";
    stage.WriteWorld(path, 1, /*crate=*/true);
    SelectedWorld::SelectSavedWorld(path);
    EditorFile& file = stage.Open();
    std::string before = ReadTextFile(path);
    for (Vec3i p : {Vec3i(0, 0, 0), Vec3i(0, 0, 1)}) {
        stage.Editor().VoxelAt(p, false)->ClearFaces();
        stage.Editor().VoxelModified(p);
    }
    stage.Frames(1);
    ASSERT_TRUE(stage.Editor().IsEmpty());
    // Makes sure that a change is pending; without one, the file would stay the same for another
    // reason and the test would prove nothing.
    ASSERT_TRUE(stage.Editor().unsavedChanges);
    file.Close();
    stage.Frames(1);
    EXPECT_EQ(stage.SceneName(), "menuScene");
    EXPECT_EQ(ReadTextFile(path), before);
}

TEST(EditorFile, WarningsOfTheReaderAreListedOneABullet) {
    EditStage stage;
    fs::path path = stage.folder.path / "garden.zumbrix";
    stage.WriteWorld(path, 2, /*crate=*/true);
    // Must come after WriteWorld, which writes with the same type list, and before Open, because
    // the stage's fileContext builds its context from this list when it is called.
    stage.types.objects.clear();  // this app no longer knows crates
    SelectedWorld::SelectSavedWorld(path);
    stage.Open();
    LargeMessageGUI* message = stage.Find<LargeMessageGUI>();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->message,
              std::string(GUIPanel::StringSet().WorldWarningsHeader()) + "\n\n  •  Unrecognized object type: Crate");
}

// A version is two to four numbers parted by dots, and text after the last number is dropped:
// "1.3.2b" gives 1, 3, 2. One number, five numbers, an empty part or a negative part is refused.
TEST(EditorFile, ParsesAppVersions) {
    struct Case {
        const char* text;
        std::optional<std::vector<int>> version;
    };
    for (const Case& c : {Case{"1.3.2b", std::vector{1, 3, 2}}, Case{"1.5.0-beta", std::vector{1, 5, 0}},
                          Case{"1.4", std::vector{1, 4}}, Case{"1.4.0.7", std::vector{1, 4, 0, 7}},
                          Case{"2", std::nullopt}, Case{"1.2.3.4.5", std::nullopt}, Case{"abc", std::nullopt},
                          Case{"1..2", std::nullopt}, Case{"1.-2", std::nullopt}, Case{"", std::nullopt}}) {
        std::vector<int> version;
        bool parsed = EditorFile::ParseAppVersion(c.text, version);
        EXPECT_EQ(parsed, c.version.has_value()) << c.text;
        // The second condition keeps the test from reading an empty optional when a text parses
        // that should not have.
        if (parsed && c.version) {
            EXPECT_EQ(version, *c.version) << c.text;
        }
    }
}

TEST(EditorFile, TellsOfTheUpdateOnceToThoseWhoEditedWithAnOlderApp) {
    struct Case {
        std::optional<std::string> stored;
        bool notice;
    };
    // The notice is due below 1.4.0. "1.4" counts as older, as the list 1, 4 sorts before 1, 4, 0,
    // while "1.4.1-rc" is newer. An unreadable or absent version brings no notice.
    for (const Case& c : {Case{"1.3.9b", true}, Case{"1.4", true}, Case{"1.4.0", false}, Case{"1.4.1-rc", false},
                          Case{"2.0", false}, Case{"abc", false}, Case{std::nullopt, false}}) {
        EditStage stage;
        testing::FakePlatform platform(stage.folder.path);
        MemoryPreferences preferences;
        platform.platform.preferences = &preferences;
        // With nothing stored, the key is left out altogether rather than set to an empty text,
        // which would be a different case.
        if (c.stored) preferences.values["last_editScene_version"] = *c.stored;
        fs::path path = stage.folder.path / "garden.zumbrix";
        stage.WriteWorld(path, 2);
        SelectedWorld::SelectSavedWorld(path);
        LogLines log;
        stage.Open();

        LargeMessageGUI* message = stage.Find<LargeMessageGUI>();
        std::string label = c.stored.value_or("(none)");
        EXPECT_EQ(message && message->message == GUIPanel::StringSet().UpdateMessage_1_4_0(), c.notice) << label;
        EXPECT_EQ(log.Has("Unable to parse version: abc"), c.stored == "abc") << label;
        // The running app's version is stored in every case, even over "abc", and this is what
        // keeps the notice from coming back at the next opening.
        EXPECT_EQ(preferences.values["last_editScene_version"], platform.platform.info.version) << label;
    }
}

// Three hand-overs run in one edit scene: to a working handler, to one that throws, and with no
// handler set. In each, Pause and Resume stand for the user leaving the app and returning with a
// file.
TEST(EditorFile, AReceivedFileGoesToTheImportDialogWhenOneIsOpen) {
    EditStage stage;
    testing::FakePlatform platform(stage.folder.path);
    fs::path path = stage.folder.path / "garden.zumbrix";
    stage.WriteWorld(path, 2);
    SelectedWorld::SelectSavedWorld(path);
    EditorFile& file = stage.Open();
    fs::path sound = stage.folder.path / "tune.wav";
    WriteTextFile(sound, "RIFF....");

    std::string received;
    file.importWorldHandler = [&](std::istream& stream) {
        received.assign(std::istreambuf_iterator<char>(stream), {});
    };
    platform.handOver.file = platform::ReceivedFile{sound, "tune.wav"};
    stage.engine.Pause();
    stage.engine.Resume();
    stage.Frames(1);
    EXPECT_EQ(received, "RIFF....");
    EXPECT_EQ(stage.SceneName(), "editScene");

    // A handler that fails tells the user and marks the file used.
    file.importWorldHandler = [](std::istream&) { throw std::runtime_error("not a sound"); };
    stage.engine.Pause();
    stage.engine.Resume();
    stage.Frames(1);
    DialogGUI* dialog = stage.Find<DialogGUI>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->message, GUIPanel::StringSet().UnknownReadError());
    EXPECT_TRUE(platform.handOver.file->used);

    // Without the dialog, the edit is saved and the receive screen takes the file.
    file.importWorldHandler = nullptr;
    // Hands over a fresh ReceivedFile, because the previous one is already marked used.
    platform.handOver.file = platform::ReceivedFile{sound, "tune.wav"};
    stage.Edit();
    stage.engine.Pause();
    stage.engine.Resume();
    stage.Frames(1);
    EXPECT_EQ(stage.SceneName(), "fileReceiveScene");
    stage.Open();
    // 4 voxels from the floor plus the edit: the work was written before the receive scene took
    // over.
    EXPECT_EQ(stage.Editor().VoxelCount(), 5u);
}

}  // namespace
}  // namespace zx
