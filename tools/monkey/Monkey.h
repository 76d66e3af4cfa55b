// The monkey: careless fingers on the whole app. From a seed it makes a stream of driver commands
// (taps on what is on screen and anywhere else, drags, pinches, typing, back presses, keys, pause
// and resume, files arriving, built-in worlds opened in the editor and in play) and carries them
// out on a driver in process. The same seed gives the same run, so a failure can be replayed.
//
// A fault is an answer that is not a plain refusal: an error escaping the app. Crashes, hangs and
// sanitizer reports end the process; the monkey then prints the seed and its last commands.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "Driver.h"

namespace zx::drive {

/// What the monkey hands the app: the built-in worlds to copy and play, and the files that arrive.
struct MonkeyFixtures {
    std::vector<std::filesystem::path> worlds;    // built-in worlds, never written
    std::vector<std::filesystem::path> arrivals;  // files to receive: worlds, a damaged one, a sound
    std::vector<std::vector<uint8_t>> damaged;    // the bytes of those that cannot read

    /// The built-in worlds under `resources`, and the arrivals made from them in `folder`.
    static MonkeyFixtures Make(const std::filesystem::path& resources, const std::filesystem::path& folder,
                               uint64_t seed);
};

class Monkey {
public:
    Monkey(Driver& driver, MonkeyFixtures fixtures, std::filesystem::path dataFolder, uint64_t seed);

    /// Makes and carries out one command; false when its answer was a fault (see Fault()).
    bool Step();
    /// Opens every world of the data folder in the editor; false at the first that does not load,
    /// unless it is a damaged arrival imported as it came.
    bool ReadBack();

    uint64_t Events() const { return events_; }
    /// How many worlds the last ReadBack opened.
    int WorldsRead() const { return worldsRead_; }
    const std::string& Fault() const { return fault_; }
    /// The last commands, oldest first, one a line.
    std::string Trail() const;
    /// How many commands began in each scene ("receive" for the file-receive screen).
    const std::map<std::string, uint64_t>& Visits() const { return visits_; }

    static constexpr size_t kTrail = 40;
    /// How many waiting files a read-back turns away before it opens the saved worlds.
    static constexpr int kMostTurnedAway = 20;

private:
    std::string NextCommand();
    std::string TapControl();
    /// Copies a built-in world into the data folder and answers its name there, quoted.
    std::string CopyWorld();
    std::string Where() const;
    float Uniform(float low, float high);
    int Between(int low, int high);
    template <class T>
    const T& Pick(const std::vector<T>& from) {
        return from[size_t(Between(0, int(from.size()) - 1))];
    }
    std::string Run(const std::string& command);

    Driver& driver_;
    MonkeyFixtures fixtures_;
    std::filesystem::path dataFolder_;
    std::mt19937_64 random_;
    uint64_t events_ = 0;
    int worldsRead_ = 0;
    bool paused_ = false;
    std::deque<std::string> trail_;
    std::string fault_;
    std::map<std::string, uint64_t> visits_;
};

}  // namespace zx::drive
