#include "files/WorldFiles.h"

#include <algorithm>
#include <cstring>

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

void WorldFiles::ListWorlds(std::vector<fs::path>& worldPaths, std::vector<std::string>& worldNames,
                            FileOperations& files) {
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
            try {
                files.Link(e.path, newPath);
            } catch (const IoError& error) {
                LogError("Cannot update {}: {}", e.path.string(), error.what());
                continue;
            }
            try {
                files.Remove(e.path);
            } catch (const IoError& error) {
                LogError("Cannot remove {} after updating it: {}", e.path.string(), error.what());
            }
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
    // No file system here takes a name longer than 255 bytes, and a world is first written
    // under its file name with the partial suffix.
    if (name.size() + std::strlen(EXTENSION) + std::strlen(PARTIAL_SUFFIX) > 255) {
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

void WorldFiles::RestoreTempFile(const fs::path& path, FileOperations& files) {
    fs::path temp = GetTempPath(), backup = GetBackupPath();
    {
        OpenFile written(files, files.OpenForReading(temp), temp);
        written.Sync();
        written.Close();
    }
    // The old world is kept as the backup by a second link to it, so that the world's own name
    // is never absent: the rename below replaces it in one step.
    files.Remove(backup);
    files.Link(path, backup);
    files.Rename(temp, path);
    files.SyncFolder(path.parent_path());
}

namespace {

fs::path PartialPath(const fs::path& path) {
    fs::path partial = path;
    return partial += WorldFiles::PARTIAL_SUFFIX;
}

void RemoveOrLog(FileOperations& files, const fs::path& path) {
    try {
        files.Remove(path);
    } catch (const IoError& e) {
        LogError("{}", e.what());
    }
}

/// Runs `write` on a file made at the path's partial name, which is synced, closed and handed to
/// `finish` once `write` returns. On a failure the partial name is removed again.
template <class WriteFn, class FinishFn>
void WritePartial(const fs::path& path, FileOperations& files, WriteFn write, FinishFn finish) {
    const fs::path partial = PartialPath(path);
    try {
        OpenFile file(files, files.Create(partial), partial);
        write(file);
        file.Sync();
        file.Close();
        finish(partial);
    } catch (...) {
        RemoveOrLog(files, partial);
        throw;
    }
}

/// Makes a new file at `path` from what `write` puts in it; see CreateNewFile.
template <class WriteFn>
void MakeNewFile(const fs::path& path, FileOperations& files, WriteFn write) {
    WritePartial(path, files, write, [&](const fs::path& partial) {
        files.Link(partial, path);
        try {
            files.SyncFolder(path.parent_path());
        } catch (...) {
            // Not known to last, so not made: the caller hears of a failure and finds no file.
            RemoveOrLog(files, path);
            throw;
        }
        // The world is made; a partial name left behind is no world and is written over later.
        RemoveOrLog(files, partial);
    });
}

/// Writes `path` anew from what `write` puts in it, replacing any file there; see ReplaceFile.
template <class WriteFn>
void ReplaceWithNew(const fs::path& path, FileOperations& files, WriteFn write) {
    WritePartial(path, files, write, [&](const fs::path& partial) {
        files.Rename(partial, path);
        files.SyncFolder(path.parent_path());
    });
}

/// Copies what is left to read of `from` into `to`.
void CopyRest(OpenFile& from, OpenFile& to) {
    uint8_t buffer[8192];
    while (size_t n = from.Read(buffer)) to.Write(std::span(buffer, n));
}

}  // namespace

void WorldFiles::SaveWorld(const fs::path& path, std::span<const uint8_t> world, FileOperations& files) {
    std::error_code ec;
    if (fs::exists(path, ec)) {
        ReplaceFile(GetTempPath(), world, files);
        RestoreTempFile(path, files);
    } else {
        ReplaceFile(path, world, files);
    }
}

void WorldFiles::ReplaceFile(const fs::path& path, std::span<const uint8_t> data, FileOperations& files) {
    ReplaceWithNew(path, files, [&](OpenFile& file) { file.Write(data); });
}

void WorldFiles::CreateNewFile(const fs::path& path, std::span<const uint8_t> data, FileOperations& files) {
    MakeNewFile(path, files, [&](OpenFile& file) { file.Write(data); });
}

void WorldFiles::CreateNewFile(const fs::path& path, std::istream& source, FileOperations& files) {
    MakeNewFile(path, files, [&](OpenFile& file) {
        char buffer[8192];
        while (source) {
            source.read(buffer, sizeof buffer);
            if (source.gcount() > 0)
                file.Write(std::span(reinterpret_cast<const uint8_t*>(buffer), size_t(source.gcount())));
        }
        // A stream that stopped for any reason but its end did not deliver the whole file.
        if (source.bad() || !source.eof()) throw IoError("cannot read the file to copy into " + path.string());
    });
}

void WorldFiles::CopyToNewFile(const fs::path& from, const fs::path& to, FileOperations& files) {
    OpenFile source(files, files.OpenForReading(from), from);
    MakeNewFile(to, files, [&](OpenFile& file) { CopyRest(source, file); });
}

void WorldFiles::RenameWorld(const fs::path& from, const fs::path& to, FileOperations& files) {
    MoveToNewName(from, to, files);
    const fs::path oldThumb = GetThumbnailPath(from), newThumb = GetThumbnailPath(to);
    try {
        files.Remove(newThumb);
        std::error_code ec;
        if (fs::exists(oldThumb, ec)) files.Rename(oldThumb, newThumb);
    } catch (const IoError& e) {
        LogWarning("The thumbnail does not follow the world: {}", e.what());
    }
}

void WorldFiles::CopyWorld(const fs::path& from, const fs::path& to, FileOperations& files) {
    CopyToNewFile(from, to, files);
    const fs::path oldThumb = GetThumbnailPath(from), newThumb = GetThumbnailPath(to);
    std::error_code ec;
    if (!fs::exists(oldThumb, ec)) return;
    try {
        OpenFile source(files, files.OpenForReading(oldThumb), oldThumb);
        ReplaceWithNew(newThumb, files, [&](OpenFile& file) { CopyRest(source, file); });
    } catch (const IoError& e) {
        LogWarning("The copy has no thumbnail: {}", e.what());
    }
}

void WorldFiles::DeleteWorld(const fs::path& path, FileOperations& files) {
    files.Remove(path);
    try {
        files.Remove(GetThumbnailPath(path));
    } catch (const IoError& e) {
        LogWarning("The thumbnail stays behind: {}", e.what());
    }
}

void WorldFiles::MoveToNewName(const fs::path& from, const fs::path& to, FileOperations& files) {
    // A link fails when the new name is taken, where a rename would replace the file there.
    files.Link(from, to);
    try {
        files.Remove(from);
    } catch (...) {
        RemoveOrLog(files, to);
        throw;
    }
    files.SyncFolder(to.parent_path());
}

}  // namespace zx
