/*
 * Keeps one process-wide choice of world and turns it into a load stream, a save path or a
 * thumbnail path. While a demo asset is set, loading reads the asset and the path serves only for
 * saving; once it is cleared, both use the path.
 */
#include "files/SelectedWorld.h"

#include <fstream>
#include <sstream>

#include "base/File.h"
#include "files/FileStream.h"
#include "files/WorldFiles.h"

namespace zx {

SelectedWorld::State& SelectedWorld::Current() {
    // A function-local static is built on first use, so no other static's initialization order
    // matters.
    static State state;
    return state;
}

void SelectedWorld::SelectSavedWorld(std::filesystem::path path) {
    Current().worldPath = std::move(path);
    // A leftover demo would take precedence in GetLoadStream and hide the chosen path.
    Current().demoWorldAsset.reset();
}

void SelectedWorld::SelectDemoWorld(DemoWorldAsset asset, std::filesystem::path savePath) {
    Current().worldPath = std::move(savePath);
    Current().demoWorldAsset = std::move(asset);
}

const std::filesystem::path& SelectedWorld::WorldPath() {
    // The default is resolved late, since the world folder is known only once the app runs.
    State& s = Current();
    if (!s.worldPath) s.worldPath = WorldFiles::GetNewWorldPath("mapsave");
    return *s.worldPath;
}

const std::optional<DemoWorldAsset>& SelectedWorld::DemoAsset() {
    return Current().demoWorldAsset;
}

void SelectedWorld::Reset() {
    Current() = State{};
}

std::unique_ptr<std::istream> SelectedWorld::GetLoadStream() {
    try {
        if (const auto& demo = Current().demoWorldAsset) {
            // The resource is copied whole into the stream, so a later change of selection does
            // not disturb a load under way.
            Bytes bytes = demo->resources.Read(demo->path);
            return std::make_unique<std::istringstream>(std::string(bytes.begin(), bytes.end()));
        }
        auto file = std::make_unique<FileStream>(WorldPath());
        if (!*file) throw IoError("cannot open " + WorldPath().string());
        return file;
    } catch (...) {
        throw WorldOpenError(std::current_exception());
    }
}

std::filesystem::path SelectedWorld::GetSavePath() {
    // Ask for this path only when saving: the next GetLoadStream reads the file there, no longer
    // the demo.
    Current().demoWorldAsset.reset();
    return WorldPath();
}

std::filesystem::path SelectedWorld::GetThumbnailPath() {
    return WorldFiles::GetThumbnailPath(WorldPath());
}

bool SelectedWorld::IsUserCreatedWorld() {
    return !Current().demoWorldAsset;
}

}  // namespace zx
