// The world that the next editor or play scene opens: a saved world by its path, or a built-in
// demo world read from a resource until its first save writes it to a chosen path. It lives for
// the whole run and starts each run at the world named "mapsave".
#pragma once

#include <filesystem>
#include <istream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/scene/Resources.h"
#include "files/MapReadException.h"

namespace zx {

/// The chosen world cannot be opened: a read error like any other, whose message is "Error
/// opening file", with the cause as its inner error.
class WorldOpenError : public MapReadException {
public:
    explicit WorldOpenError(std::exception_ptr inner) : MapReadException("Error opening file", std::move(inner)) {}
};

/// A built-in world: a resource of the app, read when the world is loaded.
struct DemoWorldAsset {
    Resources resources;
    std::string path;  // "Demos/doors"
};

class SelectedWorld {
public:
    static void SelectSavedWorld(std::filesystem::path path);
    static void SelectDemoWorld(DemoWorldAsset asset, std::filesystem::path savePath);

    /// The chosen world's bytes as a stream that the caller owns. Throws WorldOpenError.
    static std::unique_ptr<std::istream> GetLoadStream();
    /// Forgets the demo asset: from now on the chosen world is the file at the returned path.
    static std::filesystem::path GetSavePath();
    static std::filesystem::path GetThumbnailPath();
    static bool IsUserCreatedWorld();

    /// Where the chosen world is read from and saved to; for tests and the log.
    static const std::filesystem::path& WorldPath();
    static const std::optional<DemoWorldAsset>& DemoAsset();
    /// Back to the state of a fresh start: the world named "mapsave", no demo.
    static void Reset();

private:
    struct State {
        std::optional<std::filesystem::path> worldPath;  // unset: "mapsave", resolved when first read
        std::optional<DemoWorldAsset> demoWorldAsset;
    };
    static State& Current();
};

}  // namespace zx
