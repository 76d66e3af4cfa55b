/*
 * Turns seeded random draws into driver command lines, carries them out and judges the JSON
 * answers. Step asks NextCommand for a line, which may first query the controls on screen or copy
 * a world, then sends it through Run and looks for an unexpected error. ReadBack is meant to
 * follow the steps: it brings the app out of pause, clears waiting files and opens the saved
 * worlds through the same Run. The random generator and the paused flag carry over from step to
 * step, so an extra draw anywhere changes the commands after it.
 */
#include "Monkey.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "base/File.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "files/SelectedWorld.h"
#include "files/WorldFiles.h"
#include "screens/FileReceiveGUI.h"

namespace zx::drive {

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

/// Worlds the monkey copies into the data folder are named from this list, so that they are
/// overwritten rather than piling up.
constexpr int kCopies = 4;

/// What the monkey types: names, blanks, a path, markup, letters beyond ASCII, and nothing.
const std::vector<std::string> kTexts = {"a",    "World", "my world", " ",  "../up", "a/b", "<b>x</b>",
                                         "ação", "★",     "0",        "-1", "1e9",   "",    "x.zumbrix"};
const std::vector<std::string> kKeys = {"Escape", "Return", "BackSpace", "Space", "W",     "A", "S",
                                        "D",      "Up",     "Down",      "Left",  "Right", "P", "Tab"};

// A file that cannot be opened gives an empty vector, not an error.
std::vector<uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
    WriteFileAtomically(path, bytes);
}

/// Half a second of a tone, as a mono 16-bit WAV file.
std::vector<uint8_t> ToneWav() {
    // Integer division makes 5512 samples, which is 11024 bytes of sound.
    constexpr uint32_t rate = 11025, count = rate / 2;
    std::vector<uint8_t> out;
    // Appends the low n bytes of v, lowest first, as WAV requires: 11025 (0x2B11) in four bytes
    // becomes 11 2B 00 00.
    auto put = [&](uint32_t v, int n) {
        for (int i = 0; i < n; i++) out.push_back(uint8_t(v >> (8 * i)));
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; i++) out.push_back(uint8_t(t[i]));
    };
    // The RIFF size leaves out its own first eight bytes: 36 more header bytes plus 11024 of sound
    // give 11060, in a file of 11068.
    tag("RIFF"), put(36 + count * 2, 4), tag("WAVE");
    tag("fmt "), put(16, 4), put(1, 2), put(1, 2), put(rate, 4), put(rate * 2, 4), put(2, 2), put(16, 2);
    tag("data"), put(count * 2, 4);
    // A sawtooth that climbs from -10000 to 9600 in steps of 400 and starts over every 50 samples,
    // about 220 times a second.
    for (uint32_t i = 0; i < count; i++) put(uint16_t(int16_t((i % 50) * 400 - 10000)), 2);
    return out;
}

// Keeps blanks and empty text together as one argument. Only quotes and backslashes are escaped,
// so a"b becomes "a\"b".
std::string Quoted(const std::string& s) {
    std::string q = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') q += '\\';
        q += c;
    }
    return q + '"';
}

std::string Coordinates(float x, float y) {
    std::ostringstream s;
    s << x << ' ' << y;
    return s.str();
}

}  // namespace

// With no built-in world found it returns empty fixtures and creates nothing, and the caller has
// to check for that. A missing subfolder is passed over, because the error code keeps the iterator
// from throwing.
MonkeyFixtures MonkeyFixtures::Make(const fs::path& resources, const fs::path& folder, uint64_t seed) {
    MonkeyFixtures f;
    for (const char* sub : {"Templates", "Demos", "Tutorials"}) {
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(resources / sub, ec))
            if (WorldFiles::IsWorldFile(entry.path())) f.worlds.push_back(entry.path());
    }
    // Directory order is unspecified; without sorting, the same seed could pick different worlds
    // on another machine.
    std::sort(f.worlds.begin(), f.worlds.end());
    if (f.worlds.empty()) return f;
    fs::create_directories(folder);
    std::mt19937_64 random(seed);
    fs::path world = f.worlds[random() % f.worlds.size()];
    fs::path intact = folder / "arrived.zumbrix";
    fs::copy_file(world, intact, fs::copy_options::overwrite_existing);
    // A world cut short and with bytes overwritten: what a broken transfer delivers.
    std::vector<uint8_t> bytes = ReadBytes(world);
    bytes.resize(bytes.size() * 2 / 3);
    // The empty check guards the modulo against zero. Positions may repeat, so 16 is the most
    // bytes that change.
    for (int i = 0; i < 16 && !bytes.empty(); i++) bytes[random() % bytes.size()] = uint8_t(random());
    fs::path damaged = folder / "damaged.zumbrix";
    WriteBytes(damaged, bytes);
    fs::path sound = folder / "tone.wav";
    WriteBytes(sound, ToneWav());
    f.arrivals = {intact, damaged, sound};
    // The exact bytes are kept so that ReadBack can recognise this file if it was imported
    // unchanged.
    f.damaged = {bytes};
    return f;
}

Monkey::Monkey(Driver& driver, MonkeyFixtures fixtures, fs::path dataFolder, uint64_t seed)
    : driver_(driver), fixtures_(std::move(fixtures)), dataFolder_(std::move(dataFolder)), random_(seed) {}

// The standard leaves the distributions' algorithm to the library, so a seed replays the same
// values only with the same standard library.
float Monkey::Uniform(float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random_);
}

// Both ends are included, and low must not exceed high; Pick therefore needs a non-empty vector.
int Monkey::Between(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random_);
}

// The receive screen is a component within a scene, so it is looked for before the scene's own
// name is used.
std::string Monkey::Where() const {
    Scene* scene = driver_.GetApp().GetEngine().CurrentScene();
    if (!scene) return "none";
    if (scene->FindComponent<FileReceiveGUI>()) return "receive";
    return scene->Name();
}

// Queries the state straight from the driver, not through Run, so the query stays out of the
// trail. A control that does not say whether it is enabled counts as enabled.
std::string Monkey::TapControl() {
    json state = json::parse(driver_.Execute("state"));
    std::vector<json> enabled;
    for (const json& c : state["controls"])
        if (c.value("enabled", true)) enabled.push_back(c);
    if (enabled.empty()) return "frames 1";
    const json& rect = Pick(enabled)["rect"];
    // The rectangle is x, y, width, height, and the tap goes to its centre: 100, 40, 60, 20 gives
    // "130 50".
    float x = rect[0].get<float>() + rect[2].get<float>() / 2, y = rect[1].get<float>() + rect[3].get<float>() / 2;
    return "tap-at " + Coordinates(x, y);
}

// Needs at least one built-in world, which NextCommand checks before calling.
std::string Monkey::CopyWorld() {
    std::string name = "copy " + std::to_string(Between(0, kCopies - 1));
    fs::path target = WorldFiles::GetNewWorldPath(name);
    // The world open in the editor is the app's to write: it is opened again, not copied over.
    bool open = Where() == "editScene" && SelectedWorld::WorldPath() == target;
    if (!open) fs::copy_file(Pick(fixtures_.worlds), target, fs::copy_options::overwrite_existing);
    return Quoted(name);
}

// The weights add up to 1000. Each is taken off the roll until it drops below zero: 400 less 330
// leaves 70, and 70 less 120 is negative, so a random tap is chosen. Changing one weight means
// adjusting another to keep the total.
std::string Monkey::NextCommand() {
    auto metrics = driver_.GetApp().GetWindow().Metrics();
    float w = float(metrics.width), h = float(metrics.height);
    // While paused, each step has one chance in four to resume; otherwise commands keep reaching
    // the paused app.
    if (paused_ && Between(0, 3) == 0) {
        paused_ = false;
        return "resume";
    }
    int roll = Between(0, 999);
    if ((roll -= 330) < 0) return TapControl();
    if ((roll -= 120) < 0)
        return "tap-at " + Coordinates(Uniform(0, w), Uniform(0, h)) + " " + std::to_string(Between(1, 2));
    if ((roll -= 120) < 0)
        return "drag " + Coordinates(Uniform(0, w), Uniform(0, h)) + " " + Coordinates(Uniform(0, w), Uniform(0, h)) +
               " " + std::to_string(Between(1, 3));
    if ((roll -= 50) < 0) return "pinch " + std::to_string(Uniform(0.4f, 2.5f));
    if ((roll -= 80) < 0) return "type " + Quoted(Pick(kTexts));
    if ((roll -= 60) < 0) return "press Escape";
    if ((roll -= 60) < 0) return "press " + Pick(kKeys);
    if ((roll -= 30) < 0) return "key " + Pick(kKeys) + (Between(0, 1) ? " down" : " up");
    if ((roll -= 50) < 0) return "frames " + std::to_string(Between(1, 90));
    // When a condition rules a choice out, the roll is already negative and the next permitted
    // choice takes it: 905 while paused falls through to receive.
    if ((roll -= 15) < 0 && !paused_) {
        paused_ = true;
        return "pause";
    }
    if ((roll -= 15) < 0 && !fixtures_.arrivals.empty()) return "receive " + Quoted(Pick(fixtures_.arrivals).string());
    if ((roll -= 10) < 0)
        return Between(0, 2) == 0 || fixtures_.arrivals.empty() ? "choose"
                                                                : "choose " + Quoted(Pick(fixtures_.arrivals).string());
    // Built-in worlds are played from copies too: play leads on to the editor.
    if ((roll -= 25) < 0 && !fixtures_.worlds.empty()) return "edit " + CopyWorld();
    if ((roll -= 25) < 0 && !fixtures_.worlds.empty()) return "play " + CopyWorld();
    if ((roll -= 10) < 0) return "save";
    return TapControl();
}

std::string Monkey::Run(const std::string& command) {
    trail_.push_back(command);
    // The 41st command pushes out the first, so the trail holds at most kTrail lines.
    if (trail_.size() > kTrail) trail_.pop_front();
    return driver_.Execute(command);
}

bool Monkey::Step() {
    if (!driver_.GetApp().Running() || driver_.Quitted()) {
        fault_ = "the app stopped running";
        return false;
    }
    // Counted before the command runs, since the command may change the scene.
    visits_[Where()]++;
    std::string command = NextCommand();
    json answer = json::parse(Run(command));
    events_++;
    // An ordinary refusal lacks this flag and passes. The event is counted either way.
    if (answer.value("unexpected", false)) {
        fault_ = command + ": " + answer.value("error", std::string());
        return false;
    }
    return true;
}

// Its commands enter the trail but do not add to Events, which only Step counts.
bool Monkey::ReadBack() {
    // Pausing saves the world open in the editor: one more save to read.
    if (!paused_) Run("pause");
    Run("resume");
    paused_ = false;
    // A file still waiting to be received takes the editor to the receive screen as soon as it
    // opens, so it would meet every world opened below: turn such files away first, as back does.
    for (int turn = 0; turn < kMostTurnedAway; turn++) {
        // Two frames let the app move on before its screen is checked. The loop ends once nothing
        // is pending and the receive screen is gone, or after kMostTurnedAway turns.
        Run("frames 2");
        if (Where() == "receive")
            Run("press Escape");
        else if (!driver_.GetApp().Received().Pending())
            break;
    }
    std::vector<fs::path> worlds;
    // The list is completed before any world is opened, so files written by the commands below
    // cannot disturb the iteration.
    for (const auto& entry : fs::directory_iterator(dataFolder_))
        if (WorldFiles::IsWorldFile(entry.path())) worlds.push_back(entry.path());
    std::sort(worlds.begin(), worlds.end());
    for (const fs::path& world : worlds) {
        const auto& damaged = fixtures_.damaged;
        // The whole content is compared, so a damaged world that was since saved differently is
        // opened like the others.
        if (std::find(damaged.begin(), damaged.end(), ReadBytes(world)) != damaged.end()) continue;
        json answer = json::parse(Run("edit " + Quoted(world.string())));
        // A missing field counts as false, so the answer must state both that the command worked
        // and that the world loaded.
        if (!answer.value("ok", false) || !answer.value("loaded", false)) {
            fault_ = "the saved world " + world.filename().string() + " does not read back: " + answer.dump();
            return false;
        }
        worldsRead_++;
    }
    return true;
}

std::string Monkey::Trail() const {
    std::string s;
    for (const std::string& line : trail_) s += line + '\n';
    return s;
}

}  // namespace zx::drive
