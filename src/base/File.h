// Checked file I/O: every read, write, sync and close is tested, and a failure throws IoError
// with the path and the system's reason.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace zx {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

class IoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads a whole file. Refuses files larger than `limit` bytes.
Bytes ReadFile(const fs::path& path, uint64_t limit = uint64_t(1) << 32);
std::string ReadTextFile(const fs::path& path, uint64_t limit = uint64_t(1) << 30);

/// Writes `data` to `path` and syncs it to the disk before returning.
void WriteFile(const fs::path& path, std::span<const uint8_t> data);
void WriteTextFile(const fs::path& path, std::string_view text);

/// Writes beside `path` under a temporary name, syncs, renames over `path` and syncs the folder:
/// afterwards the file is wholly the old or wholly the new one.
void WriteFileAtomically(const fs::path& path, std::span<const uint8_t> data);

/// Syncs a folder, so that a rename inside it survives a power cut.
void SyncFolder(const fs::path& folder);

}  // namespace zx
