// zumbrix [FILE]: opens the app in a window; a FILE is handed to it as a received world.
#include <cstdio>

#include <CLI/CLI.hpp>

#include "base/Log.h"
#include "desktop/App.h"

// Turns the command line into options, runs the app and maps how it ends to an exit code: the
// app's own result, 1 for a failed start, 2 for bad arguments, 3 for another standard exception.
int main(int argc, char** argv) {
    CLI::App cli{"Zumbrix: sculpt a voxel world, give it behaviors and play it."};
    zx::desktop::AppOptions options;
    bool touch = false, noTouch = false;
    std::string file;
    cli.add_flag("--touch", touch, "Treat the screen as a touch screen (on-screen play controls)");
    cli.add_flag("--no-touch", noTouch, "Treat the screen as mouse-only");
    cli.add_option("FILE", file, "A world, sound or picture to open");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        // CallForHelp derives from ParseError, so it must be caught first, or --help would end as
        // an error with 2.
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "zumbrix: %s (try --help)\n", e.what());
        return 2;
    }
    if (touch) options.touch = true;
    // Assigned last, so --no-touch wins when both flags are given; with neither, the default
    // stays.
    if (noTouch) options.touch = false;
    if (!file.empty()) options.file = file;
    try {
        zx::desktop::App app(options);
        return app.RunWindowed();
    } catch (const zx::desktop::AlreadyRunning&) {
        return 0;  // the running app has the file now
    } catch (const zx::desktop::StartupError& e) {
        // StartupError is also a std::exception, so this handler must precede the general one.
        std::fprintf(stderr, "zumbrix: %s\n", e.what());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zumbrix: stopped by an unexpected error: %s\n", e.what());
        return 3;
    }
}
