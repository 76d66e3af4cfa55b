// zumbrix-first-frame: starts, presents one frame and exits, so that a benchmark can time a fresh
// process from its start to its first picture on screen. It writes one line to standard output
// as soon as that picture has been swapped, and then leaves without tearing anything down.
//
//     zumbrix-first-frame [--linger] bare DATA          a bare SDL window, cleared and swapped once
//     zumbrix-first-frame [--linger] menu DATA          the app, up to the menu's first frame
//     zumbrix-first-frame [--linger] edit DATA FILE     the app, up to the editor's first frame on FILE
//
// DATA is an empty folder for the app's worlds. The window is 1280 x 720 with the app's own
// OpenGL ES 3.0 context attributes in every case. With --linger the program stays a second after
// its report before it leaves, so that the driver's shader cache is written as a longer run
// would write it.
#include <cstdio>
#include <string>

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <unistd.h>

#include "desktop/App.h"
#include "desktop/SdlWindow.h"
#include "editor/file/EditorFile.h"
#include "engine/render/FramePicture.h"
#include "engine/scene/Scene.h"
#include "files/SelectedWorld.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;

bool linger = false;

[[noreturn]] void Presented() {
    std::fputs("presented\n", stdout);
    std::fflush(stdout);
    if (linger) sleep(1);
    _exit(0);
}

[[noreturn]] void Fail(const std::string& why) {
    std::fprintf(stderr, "zumbrix-first-frame: %s\n", why.c_str());
    _exit(1);
}

[[noreturn]] void BareWindow() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail(SDL_GetError());
    zx::desktop::RequestAppContext();  // the app's own context, so that only the app's work differs
    SDL_Window* window = SDL_CreateWindow("Zumbrix", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window || !SDL_GL_CreateContext(window)) Fail(SDL_GetError());
    SDL_GL_SetSwapInterval(1);
    glClearColor(0.08f, 0.09f, 0.11f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    Presented();
}

bool InScene(zx::Engine& engine, const char* name) {
    return engine.CurrentScene() && engine.CurrentScene()->Name() == name;
}

/// Runs `start` and then the app's frames as its window does, until a frame is presented after
/// which `ready` holds. Gives up after 600 frames, as the driver does for a load.
[[noreturn]] void AppUntil(const std::string& data, const std::function<void(zx::Engine&)>& start,
                           const std::function<bool(zx::Engine&)>& ready) {
    zx::desktop::AppOptions options;
    options.dataFolder = data;
    options.width = kWidth, options.height = kHeight;
    zx::desktop::App app(options);
    auto& window = static_cast<zx::desktop::SdlWindow&>(app.GetWindow());
    zx::render::FramePicture::SetOnChangeOnly(true);
    start(app.GetEngine());
    for (int frame = 0; frame < 600 && app.Running(); frame++) {
        if (!window.PumpEvents(app.GetEngine(), app.Mouse())) break;
        app.Frame(1 / 60.f);
        if (zx::render::FramePicture::Started() && ready(app.GetEngine())) Presented();
    }
    zx::Scene* scene = app.GetEngine().CurrentScene();
    Fail("no frame was presented; the scene is " + (scene ? scene->Name() : std::string("none")));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "--linger") {
        linger = true;
        argc--, argv++;
    }
    std::string what = argc > 2 ? argv[1] : "";
    try {
        if (what == "bare" && argc == 3) BareWindow();
        if (what == "menu" && argc == 3)
            AppUntil(
                argv[2], [](zx::Engine&) {}, [](zx::Engine& e) { return InScene(e, "menuScene"); });
        if (what == "edit" && argc == 4) {
            zx::SelectedWorld::SelectSavedWorld(argv[3]);
            AppUntil(
                argv[2], [](zx::Engine& e) { e.LoadScene("editScene"); },
                [](zx::Engine& e) {
                    zx::EditorFile* file = zx::EditorFile::instance.Get();
                    return InScene(e, "editScene") && file && file->Loaded();
                });
        }
    } catch (const std::exception& e) {
        Fail(e.what());
    }
    Fail("usage: zumbrix-first-frame [--linger] bare DATA | menu DATA | edit DATA FILE");
}
