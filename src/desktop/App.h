// The whole app on the desktop: its folders, preferences, window (real or offscreen), engine and
// scenes. main() runs it in a window; the driver and the journeys in the tests run it offscreen
// on a fixed clock.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "desktop/Choosers.h"
#include "desktop/EntryBox.h"
#include "desktop/FilePreferences.h"
#include "desktop/MouseTouches.h"
#include "desktop/ReceivedFiles.h"
#include "desktop/SingleInstance.h"
#include "desktop/Windows.h"
#include "engine/scene/Engine.h"
#include "platform/Platform.h"

namespace zx::gui {
class GuiSystem;
}

namespace zx::desktop {

struct AppOptions {
    bool headless = false;
    std::optional<bool> touch;  // unset: whether a touch screen is present
    std::optional<std::filesystem::path> dataFolder;
    int width = 1280, height = 720;
    int fps = 60;
    bool keyboard = true;  // false: text prompts have no keyboard of their own
    uint64_t seed = 0x5EED;
    std::optional<std::filesystem::path> resources;  // default: found beside the executable
    std::optional<std::filesystem::path> file;       // handed to the app as a received file
};

/// Thrown by App when another process already runs on the same world folder; it has been given
/// the file, and this one should exit quietly.
struct AlreadyRunning {};

/// The standard folders: the XDG locations, and resources beside the executable.
platform::Folders FindFolders(const AppOptions& options);

class App {
public:
    /// Opens the window and loads the first scene. Throws StartupError with one clear sentence.
    explicit App(const AppOptions& options);
    ~App();

    /// Runs one frame that lasted `dt` seconds: events, the engine's frame, presenting.
    void Frame(float dt);
    /// Runs in a window until the user quits, capping the frame rate.
    int RunWindowed();

    Engine& GetEngine() { return *engine_; }
    MouseTouches& Mouse() { return *mouse_; }
    ReceivedFiles& Received() { return *received_; }
    Choosers& GetChoosers() { return *choosers_; }
    platform::Platform& GetPlatform() { return platform_; }
    platform::Window& GetWindow() { return *window_; }
    /// The GUI of the running scene, for the driver's view of what is on screen.
    gui::GuiSystem& GetGui() { return *gui_; }
    /// The on-screen keyboard; null when text prompts have none (`keyboard` false).
    EntryBox* GetEntryBox() { return entryBox_.get(); }
    const AppOptions& Options() const { return options_; }
    bool Running() const { return running_; }
    void Quit();

private:
    AppOptions options_;
    platform::Platform platform_;
    std::unique_ptr<platform::Window> window_;
    std::unique_ptr<FilePreferences> preferences_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<MouseTouches> mouse_;
    std::unique_ptr<EntryBox> entryBox_;
    std::unique_ptr<gui::GuiSystem> gui_;
    std::optional<SingleInstance> instance_;
    std::unique_ptr<ReceivedFiles> received_;
    std::unique_ptr<Choosers> choosers_;
    bool running_ = true;
    bool traceInput_ = false;
    bool cursorLocked_ = false;
};

}  // namespace zx::desktop
