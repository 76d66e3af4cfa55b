/*
 * Connects the platform's file hand-over and gallery to world import, sharing and picture loading.
 * A received file is looked up afresh through Waiting each time, and the path of the import copy
 * is the only state kept here. GetImportStream records that path and ClearFileWaitingToImport
 * deletes the file behind it, so an import should end with the clearing. Audio picked by the user
 * takes the same received-file route, while pictures come back through a callback.
 */
#include "files/ShareMap.h"

#include <fstream>
#include <regex>

#include "base/File.h"
#include "base/Log.h"
#include "engine/image/ImageCodecs.h"
#include "engine/scene/Engine.h"
#include "files/FileStream.h"
#include "files/ShareListener.h"
#include "files/WorldFiles.h"
#include "platform/Platform.h"
#include "ui/DialogGUI.h"

namespace zx {

namespace {

platform::FileHandOver* HandOver() {
    platform::Platform* p = platform::Platform::CurrentOrNull();
    return p ? p->handOver : nullptr;
}

platform::Gallery* Gallery() {
    platform::Platform* p = platform::Platform::CurrentOrNull();
    return p ? p->gallery : nullptr;
}

std::optional<platform::ReceivedFile> Waiting() {
    platform::FileHandOver* handOver = HandOver();
    if (!handOver) return std::nullopt;
    std::optional<platform::ReceivedFile> file = handOver->Pending();
    // The hand-over may still report a file that was already used, so the flag is checked here,
    // once for all callers.
    if (!file || file->used || file->path.empty()) return std::nullopt;
    return file;
}

void ShowMessage(std::string_view text) {
    // Without a GUI object there is nowhere to show a dialog, and the message is dropped.
    if (SceneObject* object = GUIPanel::GUIObject()) DialogGUI::ShowMessageDialog(*object, std::string(text));
}

}  // namespace

std::optional<std::filesystem::path>& ShareMap::TempPath() {
    static std::optional<std::filesystem::path> path;
    return path;
}

const std::optional<std::filesystem::path>& ShareMap::ImportCopyPath() {
    return TempPath();
}

void ShareMap::Share(const std::filesystem::path& filePath, std::function<void(const std::string&)> failed) {
    platform::Gallery* gallery = Gallery();
    if (!gallery) throw std::runtime_error("this device cannot share files");
    gallery->ShareFile(filePath, WORLD_FILE_TYPE, SHARE_TITLE, std::move(failed));
}

bool ShareMap::OpenFileManager() {
    platform::Gallery* gallery = Gallery();
    if (!gallery) {
        LogError("Cannot open a file chooser: this device has none");
        return false;
    }
    // The chosen file comes back as a received file, not through this answer.
    gallery->PickFile({"audio/*"}, [](const std::optional<std::filesystem::path>&) {});
    return true;
}

bool ShareMap::FileWaitingToImport() {
    std::optional<platform::ReceivedFile> file = Waiting();
    if (!file) return false;
    LogMessage("Received file {} named {}", file->path.string(), file->name);
    return true;
}

void ShareMap::ClearFileWaitingToImport() {
    // Marked before the deletion, so a copy that cannot be deleted does not make the same file
    // count as waiting again.
    if (platform::FileHandOver* handOver = HandOver()) handOver->MarkUsed();
    std::optional<std::filesystem::path>& copy = TempPath();
    if (!copy) return;
    std::error_code ec;
    // Removing a file that is already gone sets no error, so a copy the system cleared counts as
    // deleted and its path is forgotten.
    fs::remove(*copy, ec);
    if (ec) {
        LogError("Cannot delete the import copy {}: {}", copy->string(), ec.message());
        return;
    }
    copy.reset();
}

void ShareMap::HoldArrivals(bool hold) {
    if (platform::FileHandOver* handOver = HandOver()) handOver->Hold(hold);
}

void ShareMap::ImportSharedFile(const std::filesystem::path& filePath, FileOperations& files) {
    std::optional<platform::ReceivedFile> file = Waiting();
    if (!file) throw IoError("no received file is waiting");
    WorldFiles::CopyToNewFile(file->path, filePath, files);
}

std::optional<std::string> ShareMap::ImportCopyName(std::string_view uri) {
    std::string base(uri.substr(uri.rfind('/') == std::string_view::npos ? 0 : uri.rfind('/') + 1));
    if (size_t dot = base.rfind('.'); dot != std::string::npos) base.resize(dot);
    LogMessage("Original name: {}", base);

    static const std::regex encodedSlash("%2[fF]"), escape("%[0-9a-fA-F]{2}");
    std::string last;
    // The -1 asks the iterator for the text between matches, so the loop ends with the last piece
    // that is not empty.
    for (std::sregex_token_iterator it(base.begin(), base.end(), encodedSlash, -1), end; it != end; ++it)
        if (it->length() > 0) last = *it;
    if (last.empty()) return std::nullopt;

    // Escapes are removed, not decoded, so none can bring a slash or a dot into the name: "%2E%2E"
    // becomes empty and ends as "Imported".
    std::string name = std::regex_replace(last, escape, "");
    std::erase_if(name, [](char c) { return c == '%' || c == '/' || c == '\0'; });
    // Spelled out because isspace depends on the locale and is undefined for negative char values,
    // which UTF-8 bytes can be.
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!name.empty() && blank(name.back())) name.pop_back();
    size_t start = 0;
    while (start < name.size() && blank(name[start])) start++;
    name.erase(0, start);
    // "." and ".." would name the folder itself.
    if (name.empty() || name == "." || name == "..") return "Imported";
    // Cut at a character, never inside one: count the bytes that begin a UTF-8 sequence.
    size_t characters = 0;
    for (size_t i = 0; i < name.size(); i++) {
        // Continuation bytes have 10 as their top bits: in C3 A9 (é), A9 & C0 is 80, so only C3 is
        // counted.
        if ((static_cast<unsigned char>(name[i]) & 0xC0) == 0x80) continue;
        // The old count is compared, so the cut falls just before the 33rd character. Forty é, 80
        // bytes, are cut at byte 64 and keep 32 whole characters.
        if (characters++ == IMPORT_NAME_LIMIT) {
            name.resize(i);
            break;
        }
    }
    return name;
}

std::unique_ptr<std::istream> ShareMap::GetImportStream() {
    std::optional<platform::ReceivedFile> file = Waiting();
    if (!file) throw IoError("no received file is waiting");
    // A hand-over without a display name falls back to the name of the delivered file.
    std::string given = file->name.empty() ? file->path.filename().string() : file->name;
    std::optional<std::string> name = ImportCopyName(given);
    if (!name) throw IoError("the received file has no name: " + given);
    platform::Platform* p = platform::Platform::CurrentOrNull();
    std::filesystem::path folder = p ? p->folders.cache : std::filesystem::temp_directory_path();
    std::filesystem::path copy = folder / *name;
    // The cache folder is made when first needed, and the system may clear it at any time.
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) throw IoError("cannot make the cache folder " + folder.string() + ": " + ec.message());
    // A copy left by an earlier import is no one's any more.
    fs::remove(copy, ec);
    WorldFiles::CopyToNewFile(file->path, copy);
    // Recorded after the copy succeeds but before it is opened, so a copy that cannot be opened is
    // still deleted by the next clearing.
    TempPath() = copy;
    auto stream = std::make_unique<FileStream>(copy);
    if (!*stream) throw IoError("cannot open the import copy " + copy.string());
    return stream;
}

void ShareListener::CheckSharedFile() {
    if (ShareMap::FileWaitingToImport()) GetEngine().LoadScene(RECEIVE_SCENE);
}

std::shared_ptr<render::Texture> PhotoGalleryWrapper::LoadTexture(std::span<const uint8_t> bytes) {
    Image image = DecodeImage(bytes);
    // Both sides are halved together, which keeps the proportions apart from rounding: 4000x3000
    // becomes 2000x1500, then 1000x750. A picture already within the limit is left as it is.
    while (image.Width() > MAX_SIZE || image.Height() > MAX_SIZE) {
        // Halving averages each 2x2 block, so a large picture does not shimmer once shrunk.
        Image half(std::max(1, image.Width() / 2), std::max(1, image.Height() / 2));
        for (int y = 0; y < half.Height(); y++)
            for (int x = 0; x < half.Width(); x++) {
                int sum[4] = {0, 0, 0, 0}, n = 0;
                for (int dy = 0; dy < 2; dy++)
                    for (int dx = 0; dx < 2; dx++) {
                        // The clamp matters when a side is 1 pixel: the second sample falls back
                        // on the first, so n is still 4. With an odd side the last row or column
                        // is left out; a width of 1025 gives 512, which reads columns 0 to 1023.
                        int sx = std::min(x * 2 + dx, image.Width() - 1), sy = std::min(y * 2 + dy, image.Height() - 1);
                        Color32 c = image.At(sx, sy);
                        sum[0] += c.r, sum[1] += c.g, sum[2] += c.b, sum[3] += c.a, n++;
                    }
                half.Set(x, y,
                         Color32{uint8_t(sum[0] / n), uint8_t(sum[1] / n), uint8_t(sum[2] / n), uint8_t(sum[3] / n)});
            }
        image = std::move(half);
    }
    return std::make_shared<render::Texture>(std::move(image), true, false);
}

// The action runs before this call returns, so callers must be ready for that.
void PhotoGalleryWrapper::RequestPermission(const std::function<void()>& grantedAction, std::string_view) {
    if (grantedAction) grantedAction();
}

void PhotoGalleryWrapper::ImportTexture(const std::function<void(std::shared_ptr<render::Texture>)>& callback) {
    RequestPermission(
        [callback] {
            // Looked up when the action runs, and a missing gallery answers null like a cancelled
            // choice, so the caller needs no separate case.
            platform::Gallery* gallery = Gallery();
            if (!gallery) {
                if (callback) callback(nullptr);
                return;
            }
            std::string title(GUIPanel::StringSet().SelectTextureImage());
            // The callback is captured by value because the answer may come after ImportTexture
            // has returned.
            gallery->PickImage(title, [callback](std::optional<std::filesystem::path> path) {
                if (!path) {
                    if (callback) callback(nullptr);
                    return;
                }
                // Declared outside the try block so that the final callback runs after it; an
                // exception from the callback is then not reported as a bad picture.
                std::shared_ptr<render::Texture> texture;
                try {
                    texture = LoadTexture(ReadFile(*path, uint64_t(64) << 20));
                } catch (const std::exception& e) {
                    LogError("Cannot load the picture {}: {}", path->string(), e.what());
                    ShowMessage(GUIPanel::StringSet().ErrorImageImport());
                    if (callback) callback(nullptr);
                    return;
                }
                LogMessage("Dimensions: {}, {}", texture->Width(), texture->Height());
                if (callback) callback(texture);
            });
        },
        GUIPanel::StringSet().ErrorImagePermission());
}

void PhotoGalleryWrapper::ImportAudioStream() {
    // Only a missing chooser is reported here; the chosen file shows up later through
    // FileWaitingToImport.
    if (!ShareMap::OpenFileManager()) ShowMessage(GUIPanel::StringSet().ErrorFileManager());
}

}  // namespace zx
