// Sending world files to other apps, and taking in the files that other apps hand to this one.
// Everything goes through the platform's file hand-over and gallery; a platform without them
// (a test of panels alone) has nothing waiting and cannot share.
//
// A received file is waiting from its arrival until ClearFileWaitingToImport marks it used; each
// check in between sees it again. It is taken either as a new world (ImportSharedFile) or as an
// import copy in the cache folder (GetImportStream), which the next clearing deletes.
#pragma once

#include <filesystem>
#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"
#include "files/FileOperations.h"

namespace zx {

class ShareMap {
public:
    static constexpr const char* WORLD_FILE_TYPE = "application/vnd.telmaro.zumbrix";
    static constexpr const char* SHARE_TITLE = "Share world...";
    static constexpr size_t IMPORT_NAME_LIMIT = 32;  // characters

    /// Offers the world file to the user to save a copy elsewhere. Throws when the platform
    /// cannot share; a copy that cannot be written once the user has chosen where is reported
    /// to `failed`, later.
    static void Share(const std::filesystem::path& filePath, std::function<void(const std::string&)> failed);
    /// Lets the user pick an audio file, which then arrives as a received file. False, logged,
    /// when the platform has no chooser.
    static bool OpenFileManager();

    static bool FileWaitingToImport();
    /// Marks the waiting file used and deletes the import copy. A copy that cannot be deleted is
    /// logged and kept, and the next clearing tries again.
    static void ClearFileWaitingToImport();
    /// Copies the waiting file into a new file at `filePath`. Throws IoError when nothing is
    /// waiting, the name is taken, or reading or writing fails; no file is left behind then.
    static void ImportSharedFile(const std::filesystem::path& filePath,
                                 FileOperations& files = FileOperations::System());
    /// Copies the waiting file into the cache folder and returns it open at its start.
    static std::unique_ptr<std::istream> GetImportStream();
    /// While held, files that arrive wait until the hold ends (a screen is busy with one).
    static void HoldArrivals(bool hold);

    /// The import copy's file name for a received file's name or address: the last path segment
    /// without extension, after the last encoded slash, without percent escapes, percent signs,
    /// slashes and NULs, trimmed, at most 32 characters; "Imported" when nothing usable is left.
    /// Nothing at all after the last slash (or encoded slash) is refused: nullopt.
    static std::optional<std::string> ImportCopyName(std::string_view uri);
    /// The import copy made last and not yet deleted.
    static const std::optional<std::filesystem::path>& ImportCopyPath();

private:
    static std::optional<std::filesystem::path>& TempPath();
};

/// Pictures from the gallery, and sounds through the file chooser.
class PhotoGalleryWrapper {
public:
    static constexpr int MAX_SIZE = 1024;  // pixels on the longer side

    /// Lets the user pick a picture; `callback` gets it as a texture, or null when the user
    /// cancelled or it could not be loaded (then a message says so).
    static void ImportTexture(const std::function<void(std::shared_ptr<render::Texture>)>& callback);
    /// The desktop asks no permission for its files: granted at once.
    static void RequestPermission(const std::function<void()>& grantedAction, std::string_view errorMessage);
    /// Sends the user to pick an audio file, which comes back as a received file.
    static void ImportAudioStream();

    /// A picture loaded from bytes, halved until neither side exceeds MAX_SIZE. Throws ImageError.
    static std::shared_ptr<render::Texture> LoadTexture(std::span<const uint8_t> bytes);
};

}  // namespace zx
