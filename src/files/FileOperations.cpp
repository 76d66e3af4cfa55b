/*
 * Carries out the file operations with POSIX calls and turns their errno into IoError. SystemFiles
 * holds no state: callers keep the descriptor and pass the path along just for the error text.
 * OpenFile ties a descriptor to a scope, and -1 in `file_` marks it as already given up.
 */
#include "files/FileOperations.h"

#include <cerrno>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include "base/File.h"
#include "base/Log.h"

namespace zx {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(const std::string& what, const fs::path& path, int error) {
    throw IoError(what + " " + path.string() + ": " + std::strerror(error));
}

class SystemFiles final : public FileOperations {
public:
    int Create(const fs::path& path) override { return Open(path, O_WRONLY | O_CREAT | O_TRUNC, "cannot create"); }
    int OpenForReading(const fs::path& path) override { return Open(path, O_RDONLY, "cannot open"); }

    size_t Read(int file, std::span<uint8_t> into, const fs::path& path) override {
        for (;;) {
            // A read interrupted by a signal is tried again. A short count is handed back as it
            // is, so callers must loop until they get 0.
            ssize_t n = ::read(file, into.data(), into.size());
            if (n >= 0) return size_t(n);
            if (errno != EINTR) Fail("cannot read", path, errno);
        }
    }

    void Write(int file, std::span<const uint8_t> data, const fs::path& path) override {
        while (!data.empty()) {
            ssize_t n = ::write(file, data.data(), data.size());
            if (n < 0 && errno == EINTR) continue;
            // A write may take fewer bytes than asked: of 10 bytes with 4 taken, the loop goes on
            // with 6. A result of 0 sets no errno, so it is reported as EIO instead of looping
            // forever.
            if (n <= 0) Fail("cannot write", path, n < 0 ? errno : EIO);
            data = data.subspan(size_t(n));
        }
    }

    void Sync(int file, const fs::path& path) override {
        if (::fsync(file) != 0) Fail("cannot sync", path, errno);
    }

    void Close(int file, const fs::path& path) override {
        // The descriptor is gone even when close fails, so it is never closed twice.
        if (::close(file) != 0) Fail("cannot close", path, errno);
    }

    void Rename(const fs::path& from, const fs::path& to) override {
        if (::rename(from.c_str(), to.c_str()) != 0) Fail("cannot rename " + from.string() + " to", to, errno);
    }

    void Link(const fs::path& from, const fs::path& to) override {
        if (::link(from.c_str(), to.c_str()) != 0) Fail("cannot link " + from.string() + " to", to, errno);
    }

    void Remove(const fs::path& path) override {
        if (::unlink(path.c_str()) != 0 && errno != ENOENT) Fail("cannot remove", path, errno);
    }

    // The qualifier matters: without it the name would find this method and call itself.
    void SyncFolder(const fs::path& folder) override { zx::SyncFolder(folder); }

private:
    static int Open(const fs::path& path, int flags, const char* what) {
        int file = ::open(path.c_str(), flags | O_CLOEXEC, 0644);
        if (file < 0) Fail(what, path, errno);
        return file;
    }
};

}  // namespace

FileOperations& FileOperations::System() {
    static SystemFiles files;
    return files;
}

OpenFile::~OpenFile() {
    if (file_ < 0) return;
    // An exception leaving a destructor would end the program, so the failure is just logged; call
    // Close() first where it must be noticed.
    try {
        files_.Close(file_, path_);
    } catch (const IoError& e) {
        LogError("{}", e.what());
    }
}

void OpenFile::Close() {
    int file = file_;
    // Cleared before the call, so that when Close throws, the destructor doesn't close the
    // descriptor again.
    file_ = -1;
    files_.Close(file, path_);
}

}  // namespace zx
