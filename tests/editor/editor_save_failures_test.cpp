// The editor's save when the disk lets it down: each file operation of a save, the thumbnail's
// included, fails once, for good, or stops the process dead; the disk fills up; the folder is
// read-only. The world's file is always wholly the old or wholly the new one, a failure is never
// told as a success, and the user stays in the editor with the work.
#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "base/File.h"
#include "edit_stage.h"
#include "files/SelectedWorld.h"
#include "files/WorldFiles.h"
#include "files/failingFiles.h"
#include "ui/LargeMessageGUI.h"
#include "ui/texts/GUIStringSet.h"

namespace zx {
namespace {

namespace fs = std::filesystem;
using test::EditStage;
using testing::FailingFiles;
using testing::Failure;

std::optional<std::string> Content(const fs::path& path) {
    if (!fs::exists(path)) return std::nullopt;
    return ReadTextFile(path);
}

/// The save-error message on screen, if any.
std::optional<std::string> SaveError(EditStage& stage) {
    LargeMessageGUI* message = stage.Find<LargeMessageGUI>();
    if (!message) return std::nullopt;
    EXPECT_TRUE(message->message.starts_with(GUIPanel::StringSet().UnknownSaveError())) << message->message;
    return message->message;
}

/// The names in the world folder that are not worlds, thumbnails, or the temporary and backup
/// worlds: what a save left lying about.
std::vector<std::string> Leftovers(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(folder)) {
        std::string name = e.path().filename().string();
        if (!name.ends_with(".zumbrix") && !name.ends_with(".jpg") && name != "resources") names.push_back(name);
    }
    return names;
}

/// An edit stage with a world opened and edited, and what its save should put on the disk.
struct EditedWorld : EditStage {
    /// A saved world with a thumbnail of its own, or (`demo`) a demo world never saved yet.
    void OpenEdited(bool demo) {
        if (demo) {
            fs::path resources = folder.path / "resources";
            fs::create_directories(resources / "Demos");
            WriteWorld(resources / "Demos" / "doors", 2);
            SelectedWorld::SelectDemoWorld({Resources(resources), "Demos/doors"}, path);
        } else {
            WriteWorld(path, 2);
            WriteTextFile(thumbnail, "the old picture");
            SelectedWorld::SelectSavedWorld(path);
        }
        before = Content(path);
        file = &EditStage::Open();
        Edit();
        WorldFileContext context{assets, types, "1.4.0"};
        MpBytes bytes = MessagePackWorldWriter::WriteBytes(*file->cameraPivot, Editor(), context);
        after.assign(bytes.begin(), bytes.end());
    }

    fs::path path = WorldFiles::GetNewWorldPath("garden");
    fs::path thumbnail = WorldFiles::GetThumbnailPath(path);
    EditorFile* file = nullptr;
    std::optional<std::string> before;  // none for a world that has no file yet
    std::string after;
    /// Set by the save; a save that ran in a child process, stopped dead, leaves it clear here.
    bool saved = false;
};

TEST(EditorSaveFailures, TheWorldIsWhollyOldOrNewAndTheUserIsToldAndKeepsTheWork) {
    for (bool demo : {false, true}) {
        SCOPED_TRACE(demo ? "first save of a demo world" : "save over a world's file");
        const std::string picture = [&] {
            EditedWorld w;
            w.OpenEdited(demo);
            EXPECT_TRUE(w.file->Save(true));
            return Content(w.thumbnail).value_or("");
        }();
        testing::EachFailure<EditedWorld>(
            [&](EditedWorld& w) { w.OpenEdited(demo); },
            [](EditedWorld& w, FileOperations& files) {
                w.file->fileOperations = &files;
                w.saved = true;
                if (!w.file->Save(true)) throw IoError("not saved");
            },
            [&](EditedWorld& w, bool succeeded) {
                std::optional<std::string> now = Content(w.path);
                EXPECT_TRUE(now == w.before || now == w.after);
                // A half-written picture never takes the thumbnail's name either.
                std::optional<std::string> thumbnail = Content(w.thumbnail);
                if (thumbnail) {
                    EXPECT_TRUE(*thumbnail == picture || *thumbnail == "the old picture");
                }
                if (succeeded) {
                    EXPECT_EQ(now, w.after);
                    EXPECT_EQ(thumbnail, picture);
                }
                // What the user sees; a save stopped dead in a child process showed nothing here.
                if (w.saved) {
                    std::optional<std::string> shown = SaveError(w);
                    EXPECT_EQ(shown.has_value(), !succeeded) << "a failed save is told, and only that";
                    EXPECT_EQ(w.Editor().VoxelCount(), 5u) << "the work is still in the editor";
                    if (now == w.before) {
                        EXPECT_TRUE(w.Editor().unsavedChanges);
                    }
                    if (succeeded) {
                        EXPECT_FALSE(w.Editor().unsavedChanges);
                    }
                    if (!now) {
                        EXPECT_FALSE(SelectedWorld::IsUserCreatedWorld()) << "still the demo, for Revert";
                    }
                }

                // Once the disk works again, the next Close saves what was not saved, and leaves.
                w.file->fileOperations = &FileOperations::System();
                if (LargeMessageGUI* message = w.Find<LargeMessageGUI>()) message->Destroy();
                w.Frames(1);
                EXPECT_EQ(w.SceneName(), "editScene") << "closing the message leaves the editor open";
                w.file->Close();
                w.Frames(1);
                EXPECT_EQ(w.SceneName(), "menuScene");
                EXPECT_EQ(Content(w.path), w.after);
            });
    }
}

TEST(EditorSaveFailures, AFullDiskKeepsTheWorkAndSaysSo) {
    EditedWorld w;
    w.OpenEdited(false);
    FailingFiles full(1, Failure::FullDisk);
    w.file->fileOperations = &full;

    // Leaving for the background finds no room and says nothing; the next save tries again.
    w.engine.Pause();
    w.engine.Resume();
    EXPECT_EQ(SaveError(w), std::nullopt);
    EXPECT_TRUE(w.Editor().unsavedChanges);
    EXPECT_EQ(Content(w.path), w.before);

    for (bool play : {false, true}) {
        play ? w.file->Play() : w.file->Close();
        w.Frames(1);
        EXPECT_EQ(w.SceneName(), "editScene");
        std::optional<std::string> shown = SaveError(w);
        ASSERT_TRUE(shown);
        EXPECT_NE(shown->find("No space left on device"), std::string::npos) << *shown;
        EXPECT_TRUE(w.Editor().unsavedChanges);
        EXPECT_EQ(w.Editor().VoxelCount(), 5u);
        EXPECT_EQ(Content(w.path), w.before);
        EXPECT_EQ(Leftovers(w.folder.path), std::vector<std::string>{});
        w.Find<LargeMessageGUI>()->Destroy();
        w.Frames(1);
    }

    w.file->fileOperations = &FileOperations::System();
    w.file->Play();
    w.Frames(1);
    EXPECT_EQ(w.SceneName(), "playScene");
    EXPECT_EQ(Content(w.path), w.after);
    EXPECT_EQ(Content(WorldFiles::GetBackupPath()), w.before);
}

TEST(EditorSaveFailures, AReadOnlyFolderKeepsTheWorkAndSaysSo) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes into a read-only folder; run this test as another user";
    EditedWorld w;
    w.OpenEdited(false);
    fs::permissions(w.folder.path, fs::perms::owner_write, fs::perm_options::remove);
    struct Writable {
        fs::path folder;
        ~Writable() { fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add); }
    } writable{w.folder.path};

    w.file->Close();
    w.Frames(1);
    EXPECT_EQ(w.SceneName(), "editScene");
    std::optional<std::string> shown = SaveError(w);
    ASSERT_TRUE(shown);
    EXPECT_NE(shown->find("Permission denied"), std::string::npos) << *shown;
    EXPECT_TRUE(w.Editor().unsavedChanges);
    EXPECT_EQ(w.Editor().VoxelCount(), 5u);
    EXPECT_EQ(Content(w.path), w.before);

    fs::permissions(w.folder.path, fs::perms::owner_write, fs::perm_options::add);
    w.Find<LargeMessageGUI>()->Destroy();
    w.file->Close();
    w.Frames(1);
    EXPECT_EQ(w.SceneName(), "menuScene");
    EXPECT_EQ(Content(w.path), w.after);
}

TEST(EditorSaveFailures, AThumbnailThatCannotBeWrittenIsToldAndTheWorldStands) {
    EditStage stage;
    fs::path path = WorldFiles::GetNewWorldPath("garden");
    stage.WriteWorld(path, 2);
    // Something that is no file holds the name under which the picture is written.
    fs::path picture = WorldFiles::GetThumbnailPath(path);
    fs::create_directories(picture.string() + ".partial");
    SelectedWorld::SelectSavedWorld(path);

    test::LogLines log;
    EditorFile& file = stage.Open();
    EXPECT_TRUE(log.Has("Creating new thumbnail"));
    EXPECT_TRUE(log.Has("thumbnail could not be saved")) << "at load it is only logged";
    EXPECT_EQ(stage.Find<LargeMessageGUI>(), nullptr);

    stage.Edit();
    file.Close();
    stage.Frames(1);
    EXPECT_EQ(stage.SceneName(), "editScene");
    std::optional<std::string> shown = SaveError(stage);
    ASSERT_TRUE(shown);
    EXPECT_NE(shown->find(picture.filename().string()), std::string::npos) << *shown;
    EXPECT_FALSE(stage.Editor().unsavedChanges) << "the world itself was written";
    EXPECT_FALSE(fs::exists(picture));

    stage.Find<LargeMessageGUI>()->Destroy();
    file.Close();
    stage.Frames(1);
    EXPECT_EQ(stage.SceneName(), "menuScene");
    stage.Open();
    EXPECT_EQ(stage.Editor().VoxelCount(), 5u);
}

}  // namespace
}  // namespace zx
