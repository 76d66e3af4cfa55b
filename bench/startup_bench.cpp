// Starting fresh processes and timing each from its start to its first frame on screen: the app's
// menu beside a bare SDL window's first swap, and the editor on the terrain beside the editor on
// the indoor template. The windows need a display: under `make bench` that is a virtual one.
//
// Every process has its own new folders for data, preferences and cache. A cold start also has
// an empty shader cache for the driver, as at the first start after installing; a warm one has
// the driver's cache as earlier starts of the same program left it, as at every start after.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "BenchWorlds.h"

extern char** environ;

namespace zx::bench {
namespace {

namespace fs = std::filesystem;

/// A folder of its own for one process's worlds, preferences and cache, removed afterwards.
struct Scratch {
    fs::path root;
    Scratch() {
        std::string pattern = (fs::temp_directory_path() / "zumbrix-start-XXXXXX").string();
        root = mkdtemp(pattern.data());
    }
    ~Scratch() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

/// Starts the first-frame program with `args` and returns the seconds from the start to its
/// report of the first presented frame; none when it failed. The driver keeps its compiled
/// shaders in `shaderCache`, or in the process's own cache folder when that is empty.
std::optional<double> SecondsToFirstFrame(std::vector<std::string> args, const Scratch& scratch,
                                          const fs::path& shaderCache = {}) {
    args.insert(args.begin(), ZUMBRIX_FIRST_FRAME);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> variables;
    for (char** e = environ; *e; e++) {
        std::string_view v(*e);
        if (!v.starts_with("XDG_DATA_HOME=") && !v.starts_with("XDG_CONFIG_HOME=") &&
            !v.starts_with("XDG_CACHE_HOME=") && !v.starts_with("MESA_SHADER_CACHE_DIR="))
            variables.emplace_back(v);
    }
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        variables.push_back(std::string(name) + "=" + (scratch.root / name).string());
    if (!shaderCache.empty()) variables.push_back("MESA_SHADER_CACHE_DIR=" + shaderCache.string());
    std::vector<char*> envp;
    for (std::string& v : variables) envp.push_back(v.data());
    envp.push_back(nullptr);

    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    auto end = start;
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string line;
    if (spawned == 0) {
        char c;
        while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
        end = std::chrono::steady_clock::now();
        int status = 0;
        waitpid(pid, &status, 0);
    }
    close(out[0]);
    if (line != "presented") return std::nullopt;
    return std::chrono::duration<double>(end - start).count();
}

/// How many files a folder holds, in all its subfolders.
size_t FilesIn(const fs::path& folder) {
    std::error_code ec;
    size_t files = 0;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        files += it->is_regular_file();
    return files;
}

using Arguments = std::function<std::vector<std::string>(const Scratch&)>;

/// Fills `shaderCache` with untimed starts, each waiting a while after its first frame so that
/// the driver writes what it compiled, until a start adds nothing: what a user's earlier starts
/// leave. The driver writes its cache from a thread of its own, which a start that leaves at once
/// can cut short. The error, if a start failed or the cache still grew after the last start allowed.
std::optional<std::string> FillShaderCache(const Arguments& args, const fs::path& shaderCache) {
    constexpr int kMostStarts = 10;
    size_t files = FilesIn(shaderCache);
    for (int start = 0; start < kMostStarts; start++) {
        Scratch scratch;
        std::vector<std::string> lingering = args(scratch);
        lingering.insert(lingering.begin(), "--linger");
        if (!SecondsToFirstFrame(lingering, scratch, shaderCache)) return "the program presented no frame";
        size_t after = FilesIn(shaderCache);
        if (after == files) return std::nullopt;
        files = after;
    }
    return "the shader cache still grew after " + std::to_string(kMostStarts) + " starts";
}

/// Whether the driver's shader cache starts empty, or as earlier starts left it.
enum class Shaders { Cold, Warm };

void TimeStarts(benchmark::State& state, const Arguments& args, Shaders shaders = Shaders::Cold) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        state.SkipWithError("needs a display (make bench runs under xvfb-run)");
        return;
    }
    std::optional<Scratch> shaderCache;
    if (shaders == Shaders::Warm)
        if (std::optional<std::string> error = FillShaderCache(args, shaderCache.emplace().root)) {
            state.SkipWithError(error->c_str());
            return;
        }
    for (auto _ : state) {
        Scratch scratch;
        std::optional<double> seconds =
            SecondsToFirstFrame(args(scratch), scratch, shaderCache ? shaderCache->root : fs::path());
        if (!seconds) {
            state.SkipWithError("the program presented no frame");
            return;
        }
        state.SetIterationTime(*seconds);
    }
}

std::vector<std::string> BareWindow(const Scratch& s) {
    return {"bare", (s.root / "worlds").string()};
}

std::vector<std::string> Menu(const Scratch& s) {
    return {"menu", (s.root / "worlds").string()};
}

void BaselineBareWindowFirstSwap(benchmark::State& state) {
    TimeStarts(state, BareWindow);
}
BENCHMARK(BaselineBareWindowFirstSwap)->UseManualTime()->Iterations(8)->Unit(benchmark::kMillisecond);

void StartToMenu(benchmark::State& state) {
    TimeStarts(state, Menu);
}
BENCHMARK(StartToMenu)->UseManualTime()->Iterations(8)->Unit(benchmark::kMillisecond);

void BaselineBareWindowFirstSwapWarm(benchmark::State& state) {
    TimeStarts(state, BareWindow, Shaders::Warm);
}
BENCHMARK(BaselineBareWindowFirstSwapWarm)->UseManualTime()->Iterations(8)->Unit(benchmark::kMillisecond);

void StartToMenuWarm(benchmark::State& state) {
    TimeStarts(state, Menu, Shaders::Warm);
}
BENCHMARK(StartToMenuWarm)->UseManualTime()->Iterations(8)->Unit(benchmark::kMillisecond);

/// The editor's first frame on a copy of a world file, in the process's own world folder.
void StartToEditor(benchmark::State& state, const Bytes& world) {
    TimeStarts(state, [&world](const Scratch& s) {
        fs::path worlds = s.root / "worlds";
        fs::create_directories(worlds);
        WriteFile(worlds / "bench.zumbrix", world);
        return std::vector<std::string>{"edit", worlds.string(), (worlds / "bench.zumbrix").string()};
    });
}

void StartToEditorOnTerrain(benchmark::State& state) {
    StartToEditor(state, TerrainFile());
}
BENCHMARK(StartToEditorOnTerrain)->UseManualTime()->Iterations(8)->Unit(benchmark::kMillisecond);

void StartToEditorOnIndoorTemplate(benchmark::State& state) {
    static const Bytes indoor = ReadFile(fs::path(ZUMBRIX_RESOURCES) / "Templates" / "indoor.zumbrix");
    StartToEditor(state, indoor);
}
BENCHMARK(StartToEditorOnIndoorTemplate)->UseManualTime()->Iterations(8)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zx::bench
