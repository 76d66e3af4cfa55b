// The headless driver: runs the real app offscreen on a fixed clock and carries out one command a
// line, answering each with one line of JSON. The journeys in tests/app use it in process.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "desktop/App.h"

namespace zx::drive {

struct DriverOptions {
    std::optional<std::filesystem::path> dataFolder;  // unset: a fresh temporary folder
    int width = 1280, height = 720;
    int fps = 60;
    bool touch = false;
    bool keyboard = true;
    bool portuguese = false;  // the Portuguese texts, as the language operation installs them
    std::optional<std::filesystem::path> resources;
};

/// Splits a command line into words; double quotes hold blanks, backslash escapes a quote.
std::vector<std::string> SplitCommand(const std::string& line);

class Driver {
public:
    explicit Driver(const DriverOptions& options);
    ~Driver();

    /// Carries out one command line and returns its one-line JSON answer.
    std::string Execute(const std::string& line);
    bool Quitted() const { return quitted_; }
    desktop::App& GetApp() { return *app_; }

    /// Runs `n` frames of the fixed length.
    void RunFrames(int n);

private:
    using Args = std::vector<std::string>;
    using Command = std::function<std::string(const Args&)>;
    void AddCommands();
    /// The commands of play, in their own file: `play`.
    void AddPlayCommands();
    /// What `state` tells of the world on screen: `voxels`, `entities`, `score`, `health`.
    void AddPlayState(nlohmann::json& state);
    /// The commands of the editor, in their own file: `edit`, `save`, `tap-world`, `where`.
    void AddEditCommands();
    /// What `state` tells of the editor: `selected`.
    void AddEditState(nlohmann::json& state);
    void Tap(Vec2 position, int count);
    void Drag(Vec2 from, Vec2 to, int fingers);
    /// Raw input, as the window would hand it over: the entry box, while open, takes it first.
    void FeedKey(const std::string& key, bool down);
    void FeedText(const std::string& text);
    bool EntryTakesPointer(Vec2 position, bool down);
    /// The topmost control on screen of that caption or icon name, scrolled into sight.
    Rect FindControl(const std::string& name);

    DriverOptions options_;
    std::filesystem::path ownedData_;
    std::unique_ptr<desktop::App> app_;
    std::map<std::string, Command> commands_;
    bool quitted_ = false;
};

}  // namespace zx::drive
