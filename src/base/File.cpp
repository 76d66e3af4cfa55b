/*
 * Works straight on POSIX descriptors and turns failed calls into IoError through Fail, which
 * reads errno and so must run before another call can change it. Fd owns the descriptor while the
 * steps in between may throw. WriteFileAtomically builds on the rest: WriteFile fills and syncs a
 * temporary file, a rename puts it in place, and SyncFolder makes the rename last.
 */
#include "base/File.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace zx {

[[noreturn]] static void Fail(const char* what, const fs::path& path) {
    throw IoError(std::string(what) + " " + path.string() + ": " + std::strerror(errno));
}

namespace {
/// Closes a descriptor on every path out; Close() reports the close's own failure.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    int Get() const { return fd_; }
    // Gives up ownership before closing, so that the destructor does not close the same number
    // again even when this close fails.
    bool Close() {
        int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};
}  // namespace

Bytes ReadFile(const fs::path& path, uint64_t limit) {
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0) Fail("Cannot open", path);
    Bytes out;
    uint8_t buffer[1 << 16];
    for (;;) {
        ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail("Cannot read", path);
        }
        if (n == 0) break;
        // Checked before appending, so `out` never grows past `limit`; a file of exactly `limit`
        // bytes still passes.
        if (out.size() + uint64_t(n) > limit) throw IoError("File too large: " + path.string());
        out.insert(out.end(), buffer, buffer + n);
    }
    return out;
}

std::string ReadTextFile(const fs::path& path, uint64_t limit) {
    Bytes b = ReadFile(path, limit);
    return std::string(b.begin(), b.end());
}

static void WriteAll(int fd, std::span<const uint8_t> data, const fs::path& path) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail("Cannot write", path);
        }
        // A write may take fewer bytes than it was offered: if 60 of 100 are taken, the next call
        // offers the other 40.
        done += size_t(n);
    }
}

void WriteFile(const fs::path& path, std::span<const uint8_t> data) {
    Fd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (fd.Get() < 0) Fail("Cannot create", path);
    WriteAll(fd.Get(), data, path);
    if (::fsync(fd.Get()) != 0) Fail("Cannot sync", path);
    if (!fd.Close()) Fail("Cannot close", path);
}

void WriteTextFile(const fs::path& path, std::string_view text) {
    WriteFile(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

void SyncFolder(const fs::path& folder) {
    // The parent path of a bare file name is empty, which here means the current folder.
    Fd fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() < 0) Fail("Cannot open", folder);
    if (::fsync(fd.Get()) != 0) Fail("Cannot sync", folder);
    if (!fd.Close()) Fail("Cannot close", folder);
}

void WriteFileAtomically(const fs::path& path, std::span<const uint8_t> data) {
    // Named for this process, so that two processes writing one file never share a partial one.
    fs::path temp = path;
    temp += ".partial-" + std::to_string(::getpid());
    try {
        WriteFile(temp, data);
    } catch (...) {
        // With an error_code a failed removal is not thrown, so the caller gets the write's own
        // exception.
        std::error_code ignored;
        fs::remove(temp, ignored);
        throw;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        // Removing the temporary file may change errno, which Fail needs for the rename's reason.
        int error = errno;
        std::error_code ignored;
        fs::remove(temp, ignored);
        errno = error;
        Fail("Cannot replace", path);
    }
    SyncFolder(path.parent_path());
}

}  // namespace zx
