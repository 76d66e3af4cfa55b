/*
 * Maps a resource path to a place under root_; Exists, Locate and Read share the one check in
 * IsResourcePath, which looks only at the text of the path.
 */
#include "engine/scene/Resources.h"

namespace zx {

static bool IsResourcePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    size_t start = 0;
    // The bound is <= so that a trailing slash gets one more pass: for "a/" start becomes 2, the
    // size, and the empty part is refused.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        std::string_view part =
            path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return true;
}

std::filesystem::path Resources::Locate(std::string_view path) const {
    if (!IsResourcePath(path)) throw IoError("not a resource path: " + std::string(path));
    return root_ / std::filesystem::path(std::string(path));
}

bool Resources::Exists(std::string_view path) const {
    if (!IsResourcePath(path)) return false;
    // With an error code, a failed lookup on disk gives false instead of an exception.
    std::error_code ec;
    return std::filesystem::is_regular_file(Locate(path), ec);
}

Bytes Resources::Read(std::string_view path) const {
    return ReadFile(Locate(path));
}

}  // namespace zx
