#include "files/WorldFiles.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>

#include <fcntl.h>
#include <unistd.h>

#include "base/File.h"
#include "base/Log.h"
#include "platform/Platform.h"
#include "ui/GUIPanel.h"

namespace zx {

namespace {

bool EndsWithIgnoringCase(const std::string& text, std::string_view end) {
    if (text.size() < end.size()) return false;
    return std::equal(end.begin(), end.end(), text.end() - std::ptrdiff_t(end.size()), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

[[noreturn]] void Fail(const std::string& what, const fs::path& path, int error) {
    throw IoError(what + " " + path.string() + ": " + std::strerror(error));
}

void SyncFile(const fs::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) Fail("cannot open", path, errno);
    int failed = ::fsync(fd) != 0 ? errno : 0;
    if (::close(fd) != 0 && !failed) failed = errno;
    if (failed) Fail("cannot sync", path, failed);
}

}  // namespace

fs::path& WorldFiles::FolderOverride() {
    static fs::path folder;
    return folder;
}

fs::path WorldFiles::GetWorldsDirectory() {
    if (!FolderOverride().empty()) return FolderOverride();
    return platform::Platform::Current().folders.data;
}

void WorldFiles::SetWorldsDirectory(fs::path folder) {
    FolderOverride() = std::move(folder);
}

fs::path WorldFiles::GetNewWorldPath(const std::string& name) {
    // Appended as text: a name like "a.b" must keep its period.
    return GetWorldsDirectory() / fs::path(name + EXTENSION);
}

fs::path WorldFiles::GetTempPath() {
    return GetNewWorldPath(TEMP_NAME);
}

fs::path WorldFiles::GetBackupPath() {
    return GetNewWorldPath(BACKUP_NAME);
}

fs::path WorldFiles::GetThumbnailPath(const fs::path& worldPath) {
    fs::path p = worldPath;
    return p.replace_extension("jpg");
}

bool WorldFiles::IsWorldFile(const fs::path& path) {
    return EndsWithIgnoringCase(path.string(), EXTENSION);
}

bool WorldFiles::IsOldWorldFile(const fs::path& path) {
    return EndsWithIgnoringCase(path.string(), ".json");
}

std::string WorldFiles::WorldName(const fs::path& path) {
    return path.stem().string();
}

void WorldFiles::ListWorlds(std::vector<fs::path>& worldPaths, std::vector<std::string>& worldNames) {
    worldPaths.clear();
    worldNames.clear();
    struct Entry {
        fs::path path;
        fs::file_time_type time;
        size_t order;  // as the folder listed it, which breaks ties of time
    };
    std::vector<Entry> entries;
    std::error_code ec;
    fs::directory_iterator it(GetWorldsDirectory(), ec);
    if (ec) throw IoError("cannot list " + GetWorldsDirectory().string() + ": " + ec.message());
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        std::error_code fileEc;
        if (!it->is_regular_file(fileEc)) continue;
        fs::file_time_type time = it->last_write_time(fileEc);
        if (fileEc) continue;  // it went away while we looked
        entries.push_back({it->path(), time, entries.size()});
    }
    if (ec) throw IoError("cannot list " + GetWorldsDirectory().string() + ": " + ec.message());
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.time != b.time ? a.time > b.time : a.order < b.order; });

    for (const Entry& e : entries) {
        std::string name = WorldName(e.path);
        if (IsWorldFile(e.path)) {
            if (name == BACKUP_NAME || name == TEMP_NAME) continue;
            worldPaths.push_back(e.path);
            worldNames.push_back(name);
        } else if (IsOldWorldFile(e.path)) {
            fs::path newPath = GetNewWorldPath(name);
            LogMessage("Updating {} to {}", e.path.string(), newPath.string());
            // A hard link fails when the new name is taken, so nothing is ever overwritten; the
            // old name goes only once the new one holds the world.
            if (::link(e.path.c_str(), newPath.c_str()) != 0) {
                LogError("Cannot update {} to {}: {}", e.path.string(), newPath.string(), std::strerror(errno));
                continue;
            }
            if (::unlink(e.path.c_str()) != 0)
                LogError("Cannot remove {} after updating it: {}", e.path.string(), std::strerror(errno));
            worldPaths.push_back(newPath);
            worldNames.push_back(name);
        }
    }
}

bool WorldFiles::ValidateName(const std::string& name, std::optional<std::string>& errorMessage) {
    errorMessage.reset();
    if (name.empty()) return false;
    const GUIStringSet& strings = GUIPanel::StringSet();
    if (name.find('/') != std::string::npos || name.find('\0') != std::string::npos) {
        errorMessage = std::string(strings.ErrorSpecialCharacter());
        return false;
    }
    if (name.front() == '.') {
        errorMessage = std::string(strings.ErrorPeriodName());
        return false;
    }
    // No file system here takes a name longer than 255 bytes.
    if (name.size() + std::strlen(EXTENSION) > 255) {
        errorMessage = std::string(strings.ErrorNameTooLong());
        return false;
    }
    std::error_code ec;
    if (fs::exists(fs::symlink_status(GetNewWorldPath(name), ec))) {
        errorMessage = std::string(strings.ErrorWorldAlreadyExists());
        return false;
    }
    return true;
}

void WorldFiles::RestoreTempFile(const fs::path& path) {
    fs::path temp = GetTempPath(), backup = GetBackupPath();
    SyncFile(temp);
    // The old world is kept as the backup by a second link to it, so that the world's own name
    // is never absent: the rename below replaces it in one step.
    if (::unlink(backup.c_str()) != 0 && errno != ENOENT) Fail("cannot remove", backup, errno);
    if (::link(path.c_str(), backup.c_str()) != 0) Fail("cannot keep a backup of", path, errno);
    if (::rename(temp.c_str(), path.c_str()) != 0) Fail("cannot replace", path, errno);
    SyncFolder(path.parent_path());
}

}  // namespace zx

namespace zx {

namespace {

/// A file made exclusively, removed again unless Commit is reached.
class NewFile {
public:
    explicit NewFile(fs::path path) : path_(std::move(path)) {
        fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd_ < 0) Fail("cannot create", path_, errno);
    }
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;
    ~NewFile() {
        if (fd_ >= 0) ::close(fd_);
        if (!committed_) ::unlink(path_.c_str());
    }

    void Write(const uint8_t* data, size_t size) {
        while (size > 0) {
            ssize_t n = ::write(fd_, data, size);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) Fail("cannot write", path_, n < 0 ? errno : EIO);
            data += n, size -= size_t(n);
        }
    }
    void Commit() {
        if (::fsync(fd_) != 0) Fail("cannot sync", path_, errno);
        int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0) Fail("cannot close", path_, errno);
        SyncFolder(path_.parent_path());
        committed_ = true;
    }

private:
    fs::path path_;
    int fd_ = -1;
    bool committed_ = false;
};

}  // namespace

void WorldFiles::CreateNewFile(const fs::path& path, std::span<const uint8_t> data) {
    NewFile file(path);
    file.Write(data.data(), data.size());
    file.Commit();
}

void WorldFiles::CreateNewFile(const fs::path& path, std::istream& source) {
    NewFile file(path);
    char buffer[8192];
    while (source) {
        source.read(buffer, sizeof buffer);
        if (source.gcount() > 0) file.Write(reinterpret_cast<const uint8_t*>(buffer), size_t(source.gcount()));
    }
    // A stream that stopped for any reason but its end did not deliver the whole file.
    if (source.bad() || !source.eof()) throw IoError("cannot read the file to copy into " + path.string());
    file.Commit();
}

void WorldFiles::CopyToNewFile(const fs::path& from, const fs::path& to) {
    std::ifstream source(from, std::ios::binary);
    if (!source) throw IoError("cannot open " + from.string());
    CreateNewFile(to, source);
}

void WorldFiles::MoveToNewName(const fs::path& from, const fs::path& to) {
    // link fails when the new name is taken, where rename would replace the file there.
    if (::link(from.c_str(), to.c_str()) != 0) Fail("cannot rename " + from.string() + " to", to, errno);
    if (::unlink(from.c_str()) != 0) {
        int error = errno;
        ::unlink(to.c_str());
        Fail("cannot rename", from, error);
    }
    SyncFolder(to.parent_path());
}

}  // namespace zx
