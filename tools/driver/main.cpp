// zumbrix-drive: reads a command a line from standard input and answers each with a JSON line.
#include <cstdio>
#include <iostream>

#include <CLI/CLI.hpp>

#include "Driver.h"

// Exit status is 0 when the driver quits or input ends, 2 for bad arguments, 1 for a startup
// failure and 3 for an exception that escapes later.
int main(int argc, char** argv) {
    CLI::App cli{"Drives Zumbrix with no window or sound, on a fixed clock."};
    zx::drive::DriverOptions options;
    std::string data, size = "1280x720";
    bool noKeyboard = false;
    std::string language = "english";
    cli.add_option("--data", data, "The world folder (default: a fresh temporary one)");
    cli.add_option("--size", size, "Screen size, WIDTHxHEIGHT");
    cli.add_option("--fps", options.fps, "Frames per second of the fixed clock")->check(CLI::Range(1, 1000));
    cli.add_flag("--touch", options.touch, "Act as a touch device");
    cli.add_flag("--no-keyboard", noKeyboard, "Text prompts have no keyboard of their own");
    cli.add_option("--language", language, "The texts' language, english or portuguese (not stored)")
        ->check(CLI::IsMember({"english", "portuguese"}));
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        // Asking for help arrives as an exception too. It is caught ahead of ParseError so that
        // the help text is printed with status 0 instead of an error with status 2.
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "zumbrix-drive: %s (try --help)\n", e.what());
        return 2;
    }
    // Both numbers must parse: "1280" alone yields one conversion and is refused. Each side may
    // run from 16 to 8192, both ends included.
    if (std::sscanf(size.c_str(), "%dx%d", &options.width, &options.height) != 2 || options.width < 16 ||
        options.height < 16 || options.width > 8192 || options.height > 8192) {
        std::fprintf(stderr, "zumbrix-drive: --size takes WIDTHxHEIGHT, such as 1280x720\n");
        return 2;
    }
    if (!data.empty()) options.dataFolder = data;
    options.keyboard = !noKeyboard;
    options.portuguese = language == "portuguese";
    try {
        zx::drive::Driver driver(options);
        std::string line;
        // Quitted is asked before reading, so after a quitting command the loop ends without
        // waiting for another line.
        while (!driver.Quitted() && std::getline(std::cin, line)) {
            // The flush in std::endl lets a program at the other end of a pipe read each answer
            // before it sends its next command.
            std::cout << driver.Execute(line) << std::endl;
        }
    } catch (const zx::desktop::StartupError& e) {
        std::fprintf(stderr, "zumbrix-drive: %s\n", e.what());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zumbrix-drive: stopped by an unexpected error: %s\n", e.what());
        return 3;
    }
    return 0;
}
