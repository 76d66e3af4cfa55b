// A stream read from a file of the device, which knows its path: readers that need the file
// itself (audio files opened as worlds are named after theirs) ask a stream for it.
#pragma once

#include <filesystem>
#include <fstream>

namespace zx {

class FileStream : public std::ifstream {
public:
    explicit FileStream(std::filesystem::path path) : std::ifstream(path, std::ios::binary), path_(std::move(path)) {}

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace zx
