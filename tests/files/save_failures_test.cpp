// Saving and making worlds when the disk lets us down: every file operation of each job is failed
// in turn, once and then for good, and a child process is stopped dead at it. Whatever happens,
// a world is whole under its name or absent, and a failure is never reported as a success.
#include <functional>
#include <map>

#include <gtest/gtest.h>
#include <unistd.h>

#include "files/ShareMap.h"
#include "files/failingFiles.h"
#include "files/fakePlatform.h"
#include "files/worldFolder.h"

namespace zx {
namespace {

namespace fs = std::filesystem;
using testing::WorldFolder;

/// What a later, working run finds: the named worlds and nothing else that would count as one.
std::vector<std::string> Listed() {
    std::vector<fs::path> paths;
    std::vector<std::string> names;
    WorldFiles::ListWorlds(paths, names);
    // Sorted so that the tests can compare with fixed lists whatever order the folder is read in.
    std::sort(names.begin(), names.end());
    return names;
}

// Tells an absent file from an empty one, so a world cut down to nothing is not taken for a
// missing one. An absent file equals no text, and a comparison with the expected content fails for
// it.
std::optional<std::string> Content(const fs::path& path) {
    if (!fs::exists(path)) return std::nullopt;
    return ReadTextFile(path);
}

// Runs a job against every failure and hands the outcome to a check. The tests name their files
// through WorldFiles, so the WorldFolder that the shared helper passes along is dropped here.
class SaveFailures : public ::testing::Test {
protected:
    /// Fails each call of `job` in turn on a folder that `prepare` sets up afresh.
    static void EachFailure(const std::function<void()>& prepare, const std::function<void(FileOperations&)>& job,
                            const std::function<void(bool succeeded)>& check) {
        testing::EachFailure<WorldFolder>([&](WorldFolder&) { prepare(); },
                                          [&](WorldFolder&, FileOperations& files) { job(files); },
                                          [&](WorldFolder&, bool succeeded) { check(succeeded); });
    }

    // Views the string's own memory without copying, so the string must live until the job is
    // done. The callers pass locals of the test, which outlast all its runs.
    static std::span<const uint8_t> AsBytes(const std::string& text) {
        return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
    }
};

TEST_F(SaveFailures, TheWorldIsWhollyOldOrWhollyNewAndAFailureIsNeverASuccess) {
    const std::string before = "the world as it was", after = "the world as it is now";
    // A function and not a fixed path, because each run has a folder of its own and the path must
    // be asked for while that folder is in place.
    const auto path = [] { return WorldFiles::GetNewWorldPath("castle"); };
    EachFailure([&] { WriteTextFile(path(), before); },
                [&](FileOperations& files) { WorldFiles::SaveWorld(path(), AsBytes(after), files); },
                [&](bool succeeded) {
                    std::optional<std::string> now = Content(path());
                    // Stronger than whole or absent: once a world exists, no failure while saving
                    // over it may leave its name empty. The assertion leaves only this check, and
                    // the other runs go on.
                    ASSERT_TRUE(now);
                    EXPECT_TRUE(*now == before || *now == after);
                    // Tested in one direction only. A save may fail after the new world is already
                    // in place, so the new content together with a reported failure is allowed,
                    // but success with the old content is not.
                    if (succeeded) {
                        EXPECT_EQ(*now, after);
                    }
                    // Asked whether or not the save reported success: wherever the new world has
                    // taken the name, the old one must already be in the backup.
                    if (*now == after) {
                        EXPECT_EQ(Content(WorldFiles::GetBackupPath()), before) << "the old world is the backup";
                    }
                    // What a failed or broken-off save leaves does not stop the next one.
                    WorldFiles::SaveWorld(path(), AsBytes(after));
                    EXPECT_EQ(Content(path()), after);
                    // Neither the backup nor anything a broken save left behind may appear as a
                    // world.
                    EXPECT_EQ(Listed(), std::vector<std::string>{"castle"});
                });
}

TEST_F(SaveFailures, AWorldsFirstSaveLeavesTheWholeWorldOrNone) {
    const std::string world = "a world of its own";
    const auto path = [] { return WorldFiles::GetNewWorldPath("first"); };
    // Nothing is prepared: with no older world under the name, absence is a proper outcome here.
    EachFailure([] {}, [&](FileOperations& files) { WorldFiles::SaveWorld(path(), AsBytes(world), files); },
                [&](bool succeeded) {
                    std::optional<std::string> now = Content(path());
                    // An absent file fails this comparison too, so a save cannot claim success
                    // without leaving a world.
                    if (succeeded) {
                        EXPECT_EQ(now, world);
                    }
                    if (now) {
                        EXPECT_EQ(*now, world);
                    }
                    // The list must agree with the disk: a partly written file under some other
                    // name must not be offered as a world.
                    EXPECT_EQ(Listed(), now ? std::vector<std::string>{"first"} : std::vector<std::string>{});
                });
}

TEST_F(SaveFailures, NewCopiedAndImportedWorldsAreWholeOrAbsent) {
    const std::string world(20000, 'w');  // more than one piece of a copy
    const auto source = [] { return WorldFiles::GetNewWorldPath("source"); };
    const auto target = [] { return WorldFiles::GetNewWorldPath("target"); };
    // Shared by the three ways of making a world. Success requires the target, a target that is
    // there must be complete even after a failure, and the source must come through unchanged. For
    // the new world and the import, the source is just a neighbour that must not be touched.
    const auto check = [&](bool succeeded) {
        std::optional<std::string> made = Content(target());
        if (succeeded) {
            EXPECT_EQ(made, world);
        }
        if (made) {
            EXPECT_EQ(*made, world);
        }
        EXPECT_EQ(Content(source()), world);
        const std::vector<std::string> both{"source", "target"}, one{"source"};
        // Both lists are in alphabetical order, as Listed sorts the names.
        EXPECT_EQ(Listed(), made ? both : one);
    };
    const auto prepare = [&] { WriteTextFile(source(), world); };

    // A new world from its template.
    EachFailure(
        prepare, [&](FileOperations& files) { WorldFiles::CreateNewFile(target(), AsBytes(world), files); }, check);
    // A copy of a world, its thumbnail with it: the copy's thumbnail is whole or absent, and one
    // left at the target's name by an older world is replaced, never half written.
    const std::string picture(10000, 'p'), stale = "an old picture";
    const auto thumb = [](const fs::path& of) { return WorldFiles::GetThumbnailPath(of); };
    // The target's name already has a thumbnail but no world, so copying has to deal with a
    // leftover picture as well as with the failing operation.
    EachFailure(
        [&] {
            prepare();
            WriteTextFile(thumb(source()), picture);
            WriteTextFile(thumb(target()), stale);
        },
        [&](FileOperations& files) { WorldFiles::CopyWorld(source(), target(), files); },
        [&](bool succeeded) {
            check(succeeded);
            EXPECT_EQ(Content(thumb(source())), picture);
            std::optional<std::string> copied = Content(thumb(target()));
            // Either complete picture passes, whichever way the job ended. A mixture fails, and so
            // does no picture at all, since the stale one was there to begin with.
            EXPECT_TRUE(copied == picture || copied == stale) << copied.value_or("none");
        });
    // A received file, taken in as a new world; it waits outside the world folder.
    testing::FakePlatform platform(fs::temp_directory_path());
    // Written once and used by every run, which is why it must lie outside the folders that are
    // set up anew.
    const fs::path received = WorldFolder::Outside("received.zumbrix");
    WriteTextFile(received, world);
    platform.handOver.file = platform::ReceivedFile{received, "received.zumbrix"};
    EachFailure(
        prepare, [&](FileOperations& files) { ShareMap::ImportSharedFile(target(), files); }, check);
    // After all those imports the sender's file is unchanged, so importing has to copy it and not
    // move it.
    EXPECT_EQ(ReadTextFile(received), world);
    // Not in a world folder, so the test removes it itself.
    fs::remove(received);
}

TEST_F(SaveFailures, ARenamedWorldAndItsThumbnailAreEachUnderOneOfTheirNamesAndNeverLost) {
    const auto from = [] { return WorldFiles::GetNewWorldPath("old name"); };
    const auto to = [] { return WorldFiles::GetNewWorldPath("new name"); };
    const auto thumb = [](const fs::path& of) { return WorldFiles::GetThumbnailPath(of); };
    EachFailure(
        [&] {
            WriteTextFile(from(), "world");
            WriteTextFile(thumb(from()), "picture");
        },
        [&](FileOperations& files) { WorldFiles::RenameWorld(from(), to(), files); },
        [&](bool succeeded) {
            if (succeeded) {
                EXPECT_FALSE(fs::exists(from()));
            }
            // Each line accepts either name, and the two are judged apart: a rename broken off
            // halfway may leave the world under the new name and its picture still under the old
            // one.
            EXPECT_TRUE(Content(from()) == "world" || Content(to()) == "world");
            EXPECT_TRUE(Content(thumb(from())) == "picture" || Content(thumb(to())) == "picture");
        });
}

TEST_F(SaveFailures, ADeletedWorldIsGoneOnlyWhenItsDeletionSucceeded) {
    const auto path = [] { return WorldFiles::GetNewWorldPath("doomed"); };
    EachFailure(
        [&] {
            WriteTextFile(path(), "world");
            WriteTextFile(WorldFiles::GetThumbnailPath(path()), "picture");
        },
        [&](FileOperations& files) { WorldFiles::DeleteWorld(path(), files); },
        [&](bool succeeded) {
            // Only success promises that the world is gone. After a failure it may be there or
            // not, but what is there must be whole.
            if (succeeded) {
                EXPECT_FALSE(fs::exists(path()));
            } else {
                // Stopped dead after the removal, or refused before it: never half a world.
                std::optional<std::string> left = Content(path());
                EXPECT_TRUE(!left || *left == "world");
            }
        });
}

TEST_F(SaveFailures, AReadOnlyFolderRefusesEveryJobAndKeepsWhatIsThere) {
    // Permission bits do not hold root back, so the jobs would succeed and the test would prove
    // nothing.
    if (geteuid() == 0) GTEST_SKIP() << "root writes into a read-only folder; run this test as another user";
    WorldFolder folder;
    const fs::path castle = folder.Put("castle.zumbrix", "the castle");
    const fs::path received = WorldFolder::Outside("received.zumbrix");
    WriteTextFile(received, "a received world");
    testing::FakePlatform platform(fs::temp_directory_path());
    platform.handOver.file = platform::ReceivedFile{received, "received.zumbrix"};
    // Maps every file name in the folder to its content, so a changed world, a missing file and a
    // forgotten temporary one all show up in a single comparison.
    const auto snapshot = [&] {
        std::map<std::string, std::string> files;
        for (const fs::directory_entry& e : fs::directory_iterator(folder.path))
            files[e.path().filename().string()] = ReadTextFile(e.path());
        return files;
    };
    const auto before = snapshot();

    // Without write permission on the folder, files in it cannot be created, renamed or removed,
    // though they can still be read for the snapshots. The castle file itself stays writable, so a
    // save that wrote straight into it would succeed and be caught here.
    fs::permissions(folder.path, fs::perms::owner_write, fs::perm_options::remove);
    // Gives the permission back however the test is left. Declared after folder, it is destroyed
    // first, so the folder is writable again when its own destructor runs.
    struct Writable {
        fs::path folder;
        ~Writable() { fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add); }
    } writable{folder.path};
    const fs::path fort = WorldFiles::GetNewWorldPath("fort");
    const std::string world = "a new world";
    // castle exists and fort does not, so the jobs cover both changing a world and making one.
    const std::vector<std::pair<const char*, std::function<void()>>> jobs = {
        {"save", [&] { WorldFiles::SaveWorld(castle, AsBytes(world)); }},
        {"first save", [&] { WorldFiles::SaveWorld(fort, AsBytes(world)); }},
        {"new world", [&] { WorldFiles::CreateNewFile(fort, AsBytes(world)); }},
        {"copy", [&] { WorldFiles::CopyWorld(castle, fort); }},
        {"rename", [&] { WorldFiles::RenameWorld(castle, fort); }},
        {"delete", [&] { WorldFiles::DeleteWorld(castle); }},
        {"import", [&] { ShareMap::ImportSharedFile(fort); }},
    };
    for (const auto& [name, job] : jobs) {
        try {
            job();
            // Reached only if the job threw nothing.
            ADD_FAILURE() << name << " reported success";
        } catch (const IoError& e) {
            // The message must carry the system's reason, so that the user learns why and not just
            // that it failed.
            EXPECT_NE(std::string(e.what()).find("Permission denied"), std::string::npos) << name << ": " << e.what();
        }
        // Compared after each job and not once at the end, so the name printed is that of the job
        // that left a trace.
        EXPECT_EQ(snapshot(), before) << name;
    }
    fs::remove(received);
}

}  // namespace
}  // namespace zx
