// Read-only resources by path: world templates, demo and tutorial worlds, pictures, icons and the
// asset pack, under the resources folder. A path is relative, uses "/", and may not climb out.
#pragma once

#include <filesystem>
#include <string_view>

#include "base/File.h"

namespace zx {

class Resources {
public:
    Resources() = default;
    explicit Resources(std::filesystem::path root) : root_(std::move(root)) {}

    const std::filesystem::path& Root() const { return root_; }
    bool Exists(std::string_view path) const;
    /// The file's bytes; throws IoError for a missing file or a path that is not a resource path.
    Bytes Read(std::string_view path) const;
    /// Where the resource lies on disk, for libraries that open files themselves.
    std::filesystem::path Locate(std::string_view path) const;

private:
    std::filesystem::path root_;
};

}  // namespace zx
