// zumbrix-monkey: careless fingers on the app, from a seed, then every world of its folder read
// back. On a fault, a crash, a sanitizer report or a hang it prints the seed and its last commands;
// the same seed and event count replay the run.
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#include <CLI/CLI.hpp>
#include <unistd.h>

#include "Monkey.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// Clang reports the sanitizer through __has_feature and GCC through __SANITIZE_ADDRESS__; both
// lead to the same macro.
#define ZUMBRIX_MONKEY_SANITIZER_HOOK 1
#endif
#elif defined(__SANITIZE_ADDRESS__)
#define ZUMBRIX_MONKEY_SANITIZER_HOOK 1
#endif
#ifdef ZUMBRIX_MONKEY_SANITIZER_HOOK
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// What a dying process prints: kept ready as plain bytes, since it is written from a signal.
char gTrail[1 << 16];
// Zero until the first KeepTrail, so an earlier death prints no trail.
std::atomic<size_t> gTrailSize{0};
// Steady clock ticks, stamped by main and compared with the current time by the watching thread.
std::atomic<int64_t> gLastEvent{0};

// Does the formatting ahead of time, because snprintf and strings are not for use in a signal
// handler.
void KeepTrail(uint64_t seed, uint64_t event, const std::string& trail) {
    int n = std::snprintf(gTrail, sizeof gTrail, "monkey: stopped at event %llu of seed %llu; its last commands:\n%s",
                          static_cast<unsigned long long>(event), static_cast<unsigned long long>(seed), trail.c_str());
    // snprintf returns the length it wanted, which may exceed the buffer; the size is held to the
    // 65535 characters that fit, and an error counts as zero.
    gTrailSize = std::min(sizeof gTrail - 1, size_t(std::max(0, n)));
}

// Uses write, which may be called from a signal handler, unlike the stdio functions.
void PrintTrail() {
    [[maybe_unused]] ssize_t written = ::write(STDERR_FILENO, gTrail, gTrailSize);
}

#ifndef ZUMBRIX_MONKEY_SANITIZER_HOOK
void OnFatalSignal(int signal) {
    PrintTrail();
    // With the default action restored, raising the signal again ends the process as that signal
    // would have, so its parent sees the true cause.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}
#endif

/// Ends the process when one command takes longer than `limit`: the app hangs.
void Watch(std::chrono::seconds limit) {
    // The thread is detached and runs until the process ends. It sleeps before each check, so a
    // hang is noticed up to about a second after the limit.
    std::thread([limit] {
        for (;;) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            auto since = Clock::now().time_since_epoch() - Clock::duration(gLastEvent.load());
            if (since > limit) {
                std::fprintf(stderr, "monkey: one command has run for over %lld s: the app hangs\n",
                             static_cast<long long>(limit.count()));
                PrintTrail();
                // Leaves without running destructors or exit handlers, which could block on the
                // hung app.
                std::_Exit(4);
            }
        }
    }).detach();
}

}  // namespace

// Returns 0 for a run without faults, 1 for a fault and 2 when no built-in worlds are found; the
// watching thread ends a hung run with 4.
int main(int argc, char** argv) {
    CLI::App cli{"Careless fingers on Zumbrix: random taps, drags, keys and files from a seed."};
    uint64_t seed = 1, events = 2000;
    int hangSeconds = 120;
    std::string data, resources;
    cli.add_option("--seed", seed, "The seed of the run");
    cli.add_option("--events", events, "How many commands to carry out");
    cli.add_option("--data", data, "The world folder (default: a fresh temporary one, removed after)");
    cli.add_option("--resources", resources, "The built-in worlds and asset pack (default: beside the program)");
    cli.add_option("--hang", hangSeconds, "Seconds one command may take before the run counts as hung");
    CLI11_PARSE(cli, argc, argv);

    // Resolves the link to the running program, so the default does not depend on the current
    // directory.
    fs::path resourceFolder =
        resources.empty() ? fs::canonical("/proc/self/exe").parent_path() / "resources" : fs::path(resources);
    // The process id keeps runs going on at the same time out of each other's folders.
    fs::path scratch = fs::temp_directory_path() / ("zumbrix-monkey-" + std::to_string(::getpid()));
    // A folder given with --data lies outside the scratch path unless the caller puts it there, so
    // the clean-up at the end leaves it in place.
    fs::path dataFolder = data.empty() ? scratch / "worlds" : fs::path(data);
    fs::create_directories(dataFolder);

#ifdef ZUMBRIX_MONKEY_SANITIZER_HOOK
    // The sanitizers report crashes themselves, with stacks; their handlers stay.
    __sanitizer_set_death_callback(PrintTrail);
#else
    for (int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS}) std::signal(signal, OnFatalSignal);
#endif

    int status = 0;
    {
        // The block destroys the monkey, then the driver it refers to, before the scratch folder
        // is removed below.
        zx::drive::DriverOptions options;
        options.dataFolder = dataFolder;
        options.resources = resourceFolder;
        zx::drive::Driver driver(options);
        // The arrivals get a folder of their own, so ReadBack does not take them for saved worlds
        // unless the app imports them.
        auto fixtures = zx::drive::MonkeyFixtures::Make(resourceFolder, scratch / "arrivals", seed);
        if (fixtures.worlds.empty()) {
            std::fprintf(stderr, "monkey: no built-in worlds under %s\n", resourceFolder.c_str());
            return 2;
        }
        zx::drive::Monkey monkey(driver, std::move(fixtures), dataFolder, seed);
        Watch(std::chrono::seconds(hangSeconds));
        auto start = Clock::now();
        bool ok = true;
        while (ok && monkey.Events() < events) {
            // Stamped before the step, so the watcher measures this command and not the time since
            // the run began.
            gLastEvent = Clock::now().time_since_epoch().count();
            ok = monkey.Step();
            KeepTrail(seed, monkey.Events(), monkey.Trail());
        }
        double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        // Worlds are read back only after a run without faults; otherwise the trail still ends at
        // the faulty command.
        if (ok) {
            gLastEvent = Clock::now().time_since_epoch().count();
            ok = monkey.ReadBack();
            KeepTrail(seed, monkey.Events(), monkey.Trail());
        }
        std::fprintf(stderr, "monkey: seed %llu, %llu events in %.1f s (%.1f a second); commands begun in",
                     static_cast<unsigned long long>(seed), static_cast<unsigned long long>(monkey.Events()), seconds,
                     double(monkey.Events()) / std::max(seconds, 1e-9));
        for (const auto& [scene, count] : monkey.Visits())
            std::fprintf(stderr, " %s %llu", scene.c_str(), static_cast<unsigned long long>(count));
        std::fprintf(stderr, "; %d worlds read back\n", monkey.WorldsRead());
        if (!ok) {
            std::fprintf(stderr, "monkey: fault: %s\n", monkey.Fault().c_str());
            PrintTrail();
            status = 1;
        }
    }
    // The watcher is still running, so the removal gets a fresh time limit.
    gLastEvent = Clock::now().time_since_epoch().count();
    std::error_code ec;
    // With the error code a failed removal does not throw, and the run's status stands.
    fs::remove_all(scratch, ec);
    return status;
}
