#include "desktop/App.h"

#include <chrono>
#include <csignal>
#include <locale>
#include <stdexcept>
#include <thread>

#include <GLES3/gl3.h>
#include <unistd.h>

#include "base/Log.h"
#include "desktop/SdlWindow.h"
#include "engine/audio/AudioOutput.h"
#include "engine/gui/GuiSystem.h"
#include "engine/render/FramePicture.h"
#include "engine/render/GlInfo.h"
#include "screens/MenuBackdrop.h"
#include "screens/Scenes.h"

namespace zx::desktop {

namespace fs = std::filesystem;

static fs::path XdgFolder(const char* variable, const char* fallback) {
    if (const char* v = std::getenv(variable); v && *v && fs::path(v).is_absolute()) return fs::path(v) / "zumbrix";
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : "/tmp") / fallback / "zumbrix";
}

static fs::path ExecutableFolder() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path() : exe.parent_path();
}

/// The device's language as the app names it, from the usual locale variables.
static std::string DeviceLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(variable);
        if (!v || !*v) continue;
        std::string_view locale(v);
        return locale.starts_with("pt") ? "Portuguese" : "English";
    }
    return "English";
}

/// The decimal mark of the locale that numbers are formatted in; a point when the system lacks
/// that locale.
static char DecimalMark() {
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* v = std::getenv(variable);
        if (!v || !*v) continue;
        try {
            return std::use_facet<std::numpunct<char>>(std::locale(v)).decimal_point();
        } catch (const std::runtime_error&) {
            return '.';
        }
    }
    return '.';
}

platform::Folders FindFolders(const AppOptions& options) {
    platform::Folders f;
    f.data = options.dataFolder ? *options.dataFolder : XdgFolder("XDG_DATA_HOME", ".local/share");
    f.cache = XdgFolder("XDG_CACHE_HOME", ".cache");
    f.config = XdgFolder("XDG_CONFIG_HOME", ".config");
    if (options.resources) {
        f.resources = *options.resources;
    } else {
        // In the build tree resources sit beside the executable; installed, under share/.
        fs::path exe = ExecutableFolder();
        for (const fs::path& candidate : {exe / "resources", exe.parent_path() / "share/zumbrix/resources"})
            if (fs::exists(candidate / "zumbrix.resources")) {
                f.resources = candidate;
                break;
            }
    }
    return f;
}

App::App(const AppOptions& options) : options_(options) {
    // A developer's aid: ZUMBRIX_TRACE_INPUT=1 logs where touches begin.
    if (const char* trace = std::getenv("ZUMBRIX_TRACE_INPUT")) traceInput_ = *trace && *trace != '0';
    platform_.folders = FindFolders(options);
    if (platform_.folders.resources.empty() || !fs::exists(platform_.folders.resources / "zumbrix.resources"))
        throw StartupError("the app's resources are missing (looked beside " + ExecutableFolder().string() + ")");
    std::error_code ec;
    fs::create_directories(platform_.folders.data, ec);
    if (ec) throw StartupError("cannot make the world folder " + platform_.folders.data.string() + ": " + ec.message());
    // Received files are copied here before they are read; without it an import fails later.
    fs::create_directories(platform_.folders.cache, ec);
    if (ec) LogError("cannot make the cache folder {}: {}", platform_.folders.cache.string(), ec.message());
    instance_ = SingleInstance::Claim(platform_.folders.data, options.file);
    if (!instance_) {
        if (options.headless) throw StartupError("another Zumbrix is using " + platform_.folders.data.string());
        throw AlreadyRunning{};
    }

    // The menu's pictures are decoded while the window and its context are made.
    screens::DecodeMenuBackdropAhead(platform_.folders.resources);
    WindowOptions w;
    w.width = options.width, w.height = options.height;
    w.touch = options.touch;
    window_ = options.headless ? OpenHeadlessWindow(w) : OpenSdlWindow(w);
    preferences_ = std::make_unique<FilePreferences>(platform_.folders.config / "preferences");
    platform_.window = window_.get();
    platform_.preferences = preferences_.get();
    received_ = std::make_unique<ReceivedFiles>([this] {
        engine_->Pause();
        engine_->Resume();
    });
    choosers_ = std::make_unique<Choosers>(
        *received_, [this](bool open) { open ? engine_->Pause() : engine_->Resume(); }, options.headless);
    platform_.handOver = received_.get();
    platform_.gallery = choosers_.get();
    if (options.headless) {
        platform_.openUrl = [](const std::string& url) { LogMessage("Would open {}", url); };
    } else {
        platform_.openUrl = [](const std::string& url) {
            if (SDL_OpenURL(url.c_str()) != 0) LogError("Cannot open {}: {}", url, SDL_GetError());
        };
        static_cast<SdlWindow*>(window_.get())->onDropFile = [this](const std::string& file) {
            received_->Deliver(file);
        };
    }
    platform_.info.version = ZUMBRIX_VERSION;
    platform_.info.deviceLanguage = DeviceLanguage();
    platform_.info.decimalMark = DecimalMark();
    platform_.info.engineVersion = ZUMBRIX_VERSION ", drawing with " + render::GlInfo::Query().renderer;
    platform_.info.buildId = ZUMBRIX_BUILD_ID;
    platform::Platform::SetCurrent(&platform_);

    // The driver and the tests run silently; the app plays through the default device, if any.
    if (!options.headless) AudioOutput::SetCurrent(AudioOutput::OpenDefault());
    engine_ = std::make_unique<Engine>();
    engine_->random.Seed(options.seed);
    engine_->resources = Resources(platform_.folders.resources);
    engine_->input.touchSupported = window_->TouchSupported();
    mouse_ = std::make_unique<MouseTouches>(engine_->input);
    mouse_->SetDpi(window_->Metrics().dpi);
    auto screenSize = [this] {
        platform::ScreenMetrics m = window_->Metrics();
        return Vec2i(m.width, m.height);
    };
    // The entry box's GUI is made first, so that the app's GUI is the current one.
    if (options.keyboard) {
        entryBox_ = std::make_unique<EntryBox>(screenSize, window_->TouchSupported(), gui::MakeGlPainter());
        platform_.keyboard = entryBox_.get();
    }
    gui_ = std::make_unique<gui::GuiSystem>(*engine_, screenSize, gui::MakeGlPainter());
    if (entryBox_) {
        // The box is drawn over the app's GUI.
        engine_->onAfterRender = [this, drawGui = std::move(engine_->onAfterRender)] {
            if (drawGui) drawGui();
            entryBox_->Frame(engine_->time.unscaledDeltaTime);
        };
        if (!options.headless) static_cast<SdlWindow*>(window_.get())->entryBox = entryBox_.get();
    }
    mouse_->overPanel = [this](Vec2 pixel) { return gui_->OverWindow(pixel); };
    screens::RegisterScenes(*engine_);
    engine_->LoadSceneNow(screens::kFirstScene);
    if (options.file) received_->Deliver(*options.file);
}

App::~App() {
    if (preferences_) preferences_->Save();
    gui_.reset();
    engine_.reset();
    entryBox_.reset();
    AudioOutput::SetCurrent(nullptr);
    window_.reset();
    if (platform::Platform* p = &platform_; p) platform::Platform::SetCurrent(nullptr);
}

void App::Quit() {
    if (!running_) return;
    engine_->Quit();
    running_ = false;
}

void App::Frame(float dt) {
    // The constructor throws without the claim, so the app always holds it here.
    for (const fs::path& file : instance_->Poll())  // NOLINT(bugprone-unchecked-optional-access)
        received_->Deliver(file);
    choosers_->Poll();
    platform::ScreenMetrics m = window_->Metrics();
    glViewport(0, 0, m.width, m.height);
    render::FramePicture::Begin([] {
        glClearColor(0.08f, 0.09f, 0.11f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    });
    engine_->RunFrame(dt);
    if (engine_->input.cursorLocked != cursorLocked_) {
        cursorLocked_ = engine_->input.cursorLocked;
        window_->SetCursorLocked(cursorLocked_);
    }
    if (traceInput_)
        for (const Touch& t : engine_->input.Touches())
            if (t.phase == TouchPhase::Began)
                LogMessage("touch began at {:.0f} {:.0f}, tap {}", t.position.x, t.position.y, t.tapCount);
    if (render::FramePicture::Started()) window_->Present();
    if (engine_->QuitRequested()) running_ = false;
}

static volatile std::sig_atomic_t signalled = 0;

int App::RunWindowed() {
    std::signal(SIGTERM, [](int) { signalled = 1; });
    std::signal(SIGINT, [](int) { signalled = 1; });
    auto* sdl = static_cast<SdlWindow*>(window_.get());
    using Clock = std::chrono::steady_clock;
    const auto frameLength = std::chrono::duration<double>(1.0 / std::max(1, options_.fps));
    // Outside play the window keeps its picture until something changes; a little after any
    // input every frame is drawn whole, so that nothing the user does can go unseen.
    const auto inputSettles = std::chrono::milliseconds(250);
    // With nothing to draw and no input, frames run this far apart until an event wakes them.
    constexpr int kIdleFrameMs = 100;
    auto last = Clock::now(), lastInput = last;
    while (running_) {
        if (!sdl->PumpEvents(*engine_, *mouse_) || signalled) {
            Quit();
            break;
        }
        auto now = Clock::now();
        if (sdl->TookInput()) lastInput = now;
        bool play = engine_->CurrentScene() && engine_->CurrentScene()->Name() == screens::kPlayScene;
        render::FramePicture::SetOnChangeOnly(!play);
        bool settling = now - lastInput < inputSettles;
        if (settling) render::FramePicture::Invalidate();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        Frame(dt);
        if (render::FramePicture::Started() || settling || engine_->input.AnythingHeld()) {
            // Vsync is not always there (not under Xvfb): cap the rate ourselves.
            std::this_thread::sleep_until(now + std::chrono::duration_cast<Clock::duration>(frameLength));
        } else {
            SDL_WaitEventTimeout(nullptr, kIdleFrameMs);
        }
    }
    if (preferences_) preferences_->Save();
    return 0;
}

}  // namespace zx::desktop
