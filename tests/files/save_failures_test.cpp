// Saving and making worlds when the disk lets us down: every file operation of each job is failed
// in turn, once and then for good. Failing for good is also what a process that dies at that
// point leaves: nothing after it reaches the disk, not even the clean-up.
#include <functional>
#include <sstream>

#include <gtest/gtest.h>

#include "files/WorldFixture.h"
#include "files/worldFolder.h"

namespace zx {
namespace {

namespace fs = std::filesystem;
using testing::WorldFolder;

enum class Failure { Once, ForGood };

/// The real file system, but call number `failAt` (from 1) fails: alone, or with every call after
/// it. A failed write writes half its bytes, as a disk that fills up does; a failed close still
/// lets the file go, as close does; every other failed call does nothing.
class FailingFiles final : public FileOperations {
public:
    FailingFiles(int failAt, Failure failure) : failAt_(failAt), failure_(failure) {}

    int calls = 0;

    int Create(const fs::path& path) override {
        Step();
        return real_.Create(path);
    }
    int OpenForReading(const fs::path& path) override {
        Step();
        return real_.OpenForReading(path);
    }
    size_t Read(int file, std::span<uint8_t> into, const fs::path& path) override {
        Step();
        return real_.Read(file, into, path);
    }
    void Write(int file, std::span<const uint8_t> data, const fs::path& path) override {
        if (Fails()) {
            real_.Write(file, data.first(data.size() / 2), path);
            throw IoError("no space left on the disk");
        }
        real_.Write(file, data, path);
    }
    void Sync(int file, const fs::path& path) override {
        Step();
        real_.Sync(file, path);
    }
    void Close(int file, const fs::path& path) override {
        if (Fails()) {
            real_.Close(file, path);
            throw IoError("cannot close");
        }
        real_.Close(file, path);
    }
    void Rename(const fs::path& from, const fs::path& to) override {
        Step();
        real_.Rename(from, to);
    }
    void Link(const fs::path& from, const fs::path& to) override {
        Step();
        real_.Link(from, to);
    }
    void Remove(const fs::path& path) override {
        Step();
        real_.Remove(path);
    }
    void SyncFolder(const fs::path& folder) override {
        Step();
        real_.SyncFolder(folder);
    }

private:
    bool Fails() {
        calls++;
        return calls == failAt_ || (failure_ == Failure::ForGood && failAt_ > 0 && calls > failAt_);
    }
    void Step() {
        if (Fails()) throw IoError("injected failure");
    }

    FileOperations& real_ = FileOperations::System();
    int failAt_;
    Failure failure_;
};

/// Runs `job`; true when it reported success.
bool Succeeds(const std::function<void(FileOperations&)>& job, FileOperations& files) {
    try {
        job(files);
        return true;
    } catch (const IoError&) {
        return false;
    }
}

/// How many file operations `job` makes when nothing fails.
int CallsOf(const std::function<void(FileOperations&)>& job) {
    FailingFiles counting(0, Failure::Once);
    job(counting);
    return counting.calls;
}

/// What a later, working run finds: the named worlds and nothing else that would count as one.
std::vector<std::string> Listed() {
    std::vector<fs::path> paths;
    std::vector<std::string> names;
    WorldFiles::ListWorlds(paths, names);
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::string> Content(const fs::path& path) {
    if (!fs::exists(path)) return std::nullopt;
    return ReadTextFile(path);
}

class SaveFailures : public test::WorldTest {
protected:
    /// The editor's save: a world with no file yet is written straight to its path, any other
    /// by way of the temporary world and the swap.
    void Save(const fs::path& path, FileOperations& files) {
        if (fs::exists(path)) {
            MessagePackWorldWriter::Write(WorldFiles::GetTempPath(), *pivot, *world, context, files);
            WorldFiles::RestoreTempFile(path, files);
        } else {
            MessagePackWorldWriter::Write(path, *pivot, *world, context, files);
        }
    }

    /// Fails each call of `job` in turn, once and for good, on a folder that `prepare` sets up
    /// afresh, and hands each outcome to `check`.
    void EachFailure(const std::function<void()>& prepare, const std::function<void(FileOperations&)>& job,
                     const std::function<void(bool succeeded)>& check) {
        int calls = 0;
        {
            WorldFolder counting;
            prepare();
            calls = CallsOf(job);
        }
        ASSERT_GE(calls, 3);
        for (Failure failure : {Failure::Once, Failure::ForGood}) {
            for (int n = 1; n <= calls + 1; n++) {
                SCOPED_TRACE(::testing::Message()
                             << "call " << n << (failure == Failure::Once ? " once" : " for good"));
                WorldFolder folder;
                prepare();
                FailingFiles files(n, failure);
                bool succeeded = Succeeds(job, files);
                if (n > calls) {
                    EXPECT_TRUE(succeeded);
                }
                check(succeeded);
            }
        }
    }

    std::string Bytes() {
        MpBytes bytes = Write(*world);
        return std::string(bytes.begin(), bytes.end());
    }

    void PaintTwoVoxels() {
        Paint(*world, {0, 0, 0}, 3, assets.Pack("MATTE"));
        Paint(*world, {1, 0, 0}, 2, assets.Pack("MATTE"), assets.Pack("DOTS_overlay"));
    }
};

TEST_F(SaveFailures, TheWorldIsWhollyOldOrWhollyNewAndAFailureIsNeverASuccess) {
    PaintTwoVoxels();
    const std::string before = Bytes();
    Paint(*world, {5, 5, 5}, 0, assets.Pack("MATTE"));
    const std::string after = Bytes();
    fs::path path;

    EachFailure(
        [&] {
            path = WorldFiles::GetNewWorldPath("castle");
            if (!fs::exists(path)) WriteTextFile(path, before);
        },
        [&](FileOperations& files) { Save(path, files); },
        [&](bool succeeded) {
            std::optional<std::string> now = Content(path);
            ASSERT_TRUE(now);
            EXPECT_TRUE(*now == before || *now == after);
            if (succeeded) {
                EXPECT_EQ(*now, after);
            }
            // What a failed or broken-off save leaves does not stop the next one.
            Save(path, FileOperations::System());
            EXPECT_EQ(Content(path), after);
            EXPECT_EQ(Listed(), std::vector<std::string>{"castle"});
        });
}

TEST_F(SaveFailures, AWorldsFirstSaveLeavesTheWholeWorldOrNone) {
    PaintTwoVoxels();
    const std::string bytes = Bytes();
    const auto path = [] { return WorldFiles::GetNewWorldPath("first"); };
    EachFailure([] {}, [&](FileOperations& files) { Save(path(), files); },
                [&](bool succeeded) {
                    std::optional<std::string> now = Content(path());
                    if (succeeded) {
                        EXPECT_EQ(now, bytes);
                    }
                    if (now) {
                        EXPECT_EQ(*now, bytes);
                    }
                    EXPECT_EQ(Listed(), now ? std::vector<std::string>{"first"} : std::vector<std::string>{});
                });
}

TEST_F(SaveFailures, NewCopiedAndImportedWorldsAreWholeOrAbsent) {
    const std::string world(20000, 'w');  // more than one piece of the copy
    const auto source = [] { return WorldFiles::GetNewWorldPath("source"); };
    const auto target = [] { return WorldFiles::GetNewWorldPath("target"); };
    const auto prepare = [&] { WriteTextFile(source(), world); };
    const auto check = [&](bool succeeded) {
        std::optional<std::string> made = Content(target());
        if (succeeded) {
            EXPECT_EQ(made, world);
        }
        if (made) {
            EXPECT_EQ(*made, world);
        }
        EXPECT_EQ(Content(source()), world);
    };

    // A new world from its template, a copy, and an import (which copies the received file).
    EachFailure(
        prepare,
        [&](FileOperations& files) {
            std::istringstream from(world);
            WorldFiles::CreateNewFile(target(), from, files);
        },
        check);
    EachFailure(
        prepare, [&](FileOperations& files) { WorldFiles::CopyToNewFile(source(), target(), files); }, check);
}

TEST_F(SaveFailures, ARenamedWorldIsUnderOneOfItsNamesAndNeverLost) {
    const auto from = [] { return WorldFiles::GetNewWorldPath("old name"); };
    const auto to = [] { return WorldFiles::GetNewWorldPath("new name"); };
    EachFailure([&] { WriteTextFile(from(), "world"); },
                [&](FileOperations& files) { WorldFiles::MoveToNewName(from(), to(), files); },
                [&](bool succeeded) {
                    if (succeeded) {
                        EXPECT_FALSE(fs::exists(from()));
                    }
                    EXPECT_TRUE(Content(from()) == "world" || Content(to()) == "world");
                });
}

}  // namespace
}  // namespace zx
