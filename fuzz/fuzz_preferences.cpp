// Preferences files from a damaged disk must read as empty, never crash.
#include <cstdint>
#include <filesystem>

#include <unistd.h>

#include "base/File.h"
#include "base/Log.h"
#include "desktop/FilePreferences.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The process id keeps fuzzers running side by side off each other's file; each input
    // overwrites the last one.
    static const auto path = std::filesystem::temp_directory_path() / ("zx-fuzz-prefs-" + std::to_string(::getpid()));
    // The comma expression lets a static's initialiser silence the log once, on the first input.
    static bool quiet = (zx::SetLogSink([](zx::LogLevel, std::string_view) {}), true);
    (void)quiet;
    zx::WriteFile(path, std::span(data, size));
    zx::desktop::FilePreferences prefs(path);
    (void)prefs.GetString("language");
    (void)prefs.GetInt("language");
    return 0;
}
