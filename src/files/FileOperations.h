// The file-system calls with which worlds are saved, made, renamed and copied. Every operation of
// the world folder goes through one of these, so that a test can fail any one of them, or stop
// dead after it, and see what a full disk or a crash leaves behind.
//
// Each call either does its whole job or throws IoError with the path and the system's reason.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>

namespace zx {

class FileOperations {
public:
    /// The real file system.
    static FileOperations& System();

    virtual ~FileOperations() = default;

    /// Opens a file for writing, made when absent and emptied when present.
    virtual int Create(const std::filesystem::path& path) = 0;
    virtual int OpenForReading(const std::filesystem::path& path) = 0;
    /// Reads up to `into.size()` bytes; 0 at the end of the file.
    virtual size_t Read(int file, std::span<uint8_t> into, const std::filesystem::path& path) = 0;
    /// Writes all of `data`.
    virtual void Write(int file, std::span<const uint8_t> data, const std::filesystem::path& path) = 0;
    /// Puts what was written to the file on the disk.
    virtual void Sync(int file, const std::filesystem::path& path) = 0;
    /// Releases the file also when it throws.
    virtual void Close(int file, const std::filesystem::path& path) = 0;
    /// Gives `from` the name `to`, replacing a file there in one step.
    virtual void Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    /// Gives the file at `from` the second name `to`; throws when `to` is taken.
    virtual void Link(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    /// Removes a name; a name that is already absent is no failure.
    virtual void Remove(const std::filesystem::path& path) = 0;
    /// Puts the folder's names on the disk, so that a rename or a new file survives a power cut.
    virtual void SyncFolder(const std::filesystem::path& folder) = 0;
};

/// An open file that is closed when it goes; Close() reports the close's own failure.
class OpenFile {
public:
    OpenFile(FileOperations& files, int file, std::filesystem::path path)
        : files_(files), file_(file), path_(std::move(path)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile();

    size_t Read(std::span<uint8_t> into) { return files_.Read(file_, into, path_); }
    void Write(std::span<const uint8_t> data) { files_.Write(file_, data, path_); }
    void Sync() { files_.Sync(file_, path_); }
    void Close();

private:
    FileOperations& files_;
    int file_;
    std::filesystem::path path_;
};

}  // namespace zx
