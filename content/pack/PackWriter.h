// The entries of the pack being made, written out at the end in one go. Entries may be added
// from several threads; the archive keeps them by name, so the order of adding does not matter.
#pragma once

#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <string>

#include "world/pack/PackArchive.h"

namespace zx::content {

class PackWriter {
public:
    void Add(const std::string& name, Bytes bytes) {
        std::lock_guard lock(mutex_);
        if (!entries_.emplace(name, std::move(bytes)).second) throw std::logic_error("Two pack entries named " + name);
    }
    void AddText(const std::string& name, const std::string& text) { Add(name, Bytes(text.begin(), text.end())); }
    void Write(const std::filesystem::path& path) const { pack::WritePackArchive(path, entries_); }

private:
    std::mutex mutex_;
    pack::PackEntries entries_;
};

}  // namespace zx::content
