// The real file system with one call made to go wrong, for the tests of what saving and making
// worlds leave behind when the disk lets us down or the app is stopped dead.
#pragma once

#include <cerrno>
#include <cstring>
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/File.h"
#include "files/FileOperations.h"

namespace zx::testing {

namespace fs = std::filesystem;

enum class Failure {
    Once,      // call n fails, the later ones work
    ForGood,   // call n and every later one fail
    Death,     // the process ends at call n, at once, with nothing after it
    FullDisk,  // from call n on every write fails; the rest works, as on a disk with no room
};

/// The real file system, but call number `failAt` (from 1) fails as `failure` says. A failed
/// write writes half its bytes and reports a full disk (ENOSPC), as a disk that fills up does; a failed
/// close still lets the file go, as close does; every other failed call does nothing. With
/// `failAt` 0 nothing fails, and `calls` counts what a job makes.
class FailingFiles final : public FileOperations {
public:
    /// How a process that died at its failing call ends.
    static constexpr int kDied = 86;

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
        if (Fails(true)) {
            real_.Write(file, data.first(data.size() / 2), path);
            if (failure_ == Failure::Death) _exit(kDied);
            throw IoError("cannot write " + path.string() + ": " + std::strerror(ENOSPC));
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
            throw IoError("cannot close " + path.string());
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
    bool Fails(bool write = false) {
        calls++;
        if (failAt_ == 0 || calls < failAt_) return false;
        if (failure_ == Failure::FullDisk) return write;
        if (calls == failAt_ && failure_ == Failure::Death) _exit(kDied);
        return calls == failAt_ || failure_ == Failure::ForGood;
    }
    void Step() {
        if (Fails()) throw IoError("injected failure");
    }

    FileOperations& real_ = FileOperations::System();
    int failAt_;
    Failure failure_;
};

/// Runs `job` in a child process that dies at file operation `n`; true when the job ran to its
/// end without an error instead. The child leaves by _exit, so that nothing of this process
/// (buffers, handlers at exit, the test framework) runs twice.
inline bool SurvivesDeathAt(int n, const std::function<void(FileOperations&)>& job) {
    pid_t child = fork();
    if (child < 0) throw std::runtime_error(std::string("cannot fork: ") + std::strerror(errno));
    if (child == 0) {
        FailingFiles files(n, Failure::Death);
        try {
            job(files);
        } catch (...) {
            _exit(1);
        }
        _exit(0);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || (WEXITSTATUS(status) != 0 && WEXITSTATUS(status) != FailingFiles::kDied))
        throw std::runtime_error("the child process ended in another way: status " + std::to_string(status));
    return WEXITSTATUS(status) == 0;
}

/// Runs `job` once for each call it makes, failing that call once, for good, and by death, and
/// once more with nothing failing. Each run has a `Stage` of its own (a world folder, an editor),
/// starts from what `prepare` sets up on it and ends with `check`, told whether the job reported
/// success. A job reports a failure by throwing IoError.
template <class Stage>
void EachFailure(const std::function<void(Stage&)>& prepare, const std::function<void(Stage&, FileOperations&)>& job,
                 const std::function<void(Stage&, bool succeeded)>& check) {
    int calls = 0;
    {
        Stage counting;
        prepare(counting);
        FailingFiles counter(0, Failure::Once);
        job(counting, counter);
        calls = counter.calls;
    }
    ASSERT_GT(calls, 0) << "the job made no call through the file operations";
    for (Failure failure : {Failure::Once, Failure::ForGood, Failure::Death}) {
        for (int n = 1; n <= calls + 1; n++) {
            static const char* const names[] = {"once", "for good", "by death"};
            SCOPED_TRACE(::testing::Message() << "call " << n << " of " << calls << " fails " << names[int(failure)]);
            Stage stage;
            prepare(stage);
            bool succeeded = false;
            if (failure == Failure::Death) {
                succeeded = SurvivesDeathAt(n, [&](FileOperations& files) { job(stage, files); });
            } else {
                FailingFiles files(n, failure);
                try {
                    job(stage, files);
                    succeeded = true;
                } catch (const IoError&) {
                }
            }
            if (n > calls) {
                EXPECT_TRUE(succeeded);
            }
            check(stage, succeeded);
        }
    }
}

}  // namespace zx::testing
