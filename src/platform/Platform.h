// What the app needs of the device it runs on. This layer holds interfaces only; the desktop
// layer implements them on Linux, and tests supply their own.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/Math.h"

namespace zx::platform {

namespace fs = std::filesystem;

/// Size, safe area and density of the screen the app draws on.
struct ScreenMetrics {
    int width = 1280, height = 720;  // pixels
    float dpi = 160;
    Rect safeArea{0, 0, 1280, 720};  // pixels, from the top left
};

class Window {
public:
    virtual ~Window() = default;
    virtual ScreenMetrics Metrics() const = 0;
    /// Shows the frame just drawn.
    virtual void Present() = 0;
    virtual void SetCursorLocked(bool locked) = 0;
    /// Whether the app has the device's touch screen, or only a mouse.
    virtual bool TouchSupported() const = 0;
};

/// A store of small named values that survives restarts. Damaged contents read as empty.
class Preferences {
public:
    virtual ~Preferences() = default;
    virtual std::optional<std::string> GetString(const std::string& key) const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual std::optional<int> GetInt(const std::string& key) const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void Delete(const std::string& key) = 0;
    virtual void Save() = 0;
};

struct Folders {
    fs::path data;       // worlds and thumbnails, nothing else
    fs::path cache;      // temporary files
    fs::path config;     // preferences
    fs::path resources;  // read-only: templates, pictures, the asset pack
};

/// The on-screen keyboard: a modal entry with a prompt.
class Keyboard {
public:
    enum class Status { Visible, Done, Canceled, LostFocus };
    virtual ~Keyboard() = default;
    virtual void Open(const std::string& text, const std::string& prompt, bool multiline) = 0;
    virtual bool Available() const = 0;
    virtual Status GetStatus() const = 0;
    virtual std::string Text() const = 0;
    virtual void SetText(const std::string& text) = 0;
    virtual void Close() = 0;
};

/// Pictures and files the user picks; the answer comes later, on the main thread.
class Gallery {
public:
    virtual ~Gallery() = default;
    /// Asks for a picture under the chooser's `title`; `done` gets its path, or nothing when the
    /// user cancels.
    virtual void PickImage(const std::string& title, std::function<void(std::optional<fs::path>)> done) = 0;
    /// Asks for any file of the given kinds ("audio/*"); delivered as a received file.
    virtual void PickFile(const std::vector<std::string>& mimeTypes,
                          std::function<void(std::optional<fs::path>)> done) = 0;
    /// Asks where to save a copy of `file`, under the chooser's `title`. When the copy cannot be
    /// written, `failed` gets the reason, later.
    virtual void ShareFile(const fs::path& file, const std::string& mimeType, const std::string& title,
                           std::function<void(const std::string&)> failed) = 0;
};

/// A file handed to the app by another app, kept until it is marked used.
struct ReceivedFile {
    fs::path path;
    std::string name;
    bool used = false;
};

/// Files handed to the app: by another app, a second start, a drop on the window or a chooser.
/// Each arrival pauses and resumes the app, and the file is already waiting when it resumes.
class FileHandOver {
public:
    virtual ~FileHandOver() = default;
    /// The file waiting to be taken, if any.
    virtual std::optional<ReceivedFile> Pending() const = 0;
    /// Marks the waiting file as handled; the next one, if any, arrives with the next resume.
    virtual void MarkUsed() = 0;
    /// While held (a screen is busy with a file), arrivals are queued until the hold ends.
    virtual void Hold(bool hold) = 0;
};

/// Facts about the app and the device.
struct AppInfo {
    std::string version = "1.4.0";
    std::string buildId;
    std::string engineVersion;
    std::string deviceLanguage = "English";
    /// The decimal mark of the device's number format: how numbers are shown to the user (files
    /// always write a point).
    char decimalMark = '.';
};

/// Everything above, as one set; the desktop layer fills it in at start.
struct Platform {
    Window* window = nullptr;
    Preferences* preferences = nullptr;
    Keyboard* keyboard = nullptr;
    Gallery* gallery = nullptr;
    FileHandOver* handOver = nullptr;
    Folders folders;
    AppInfo info;
    std::function<void(const std::string&)> openUrl;

    static Platform& Current();
    /// The current platform, or null where there is none (tests and benchmarks of parts alone).
    static Platform* CurrentOrNull();
    static void SetCurrent(Platform* platform);
};

}  // namespace zx::platform
