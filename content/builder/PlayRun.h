// A world from a WorldBuilder in a real play scene, headless, on a fixed clock: the world is
// written as a world file and read back by the play scene's loader, as a saved world would be.
// Tests and benchmarks ask it for the score, the player and the entities in play.
//
//     EXPECT_EQ(Play(world).For(2s).Score(), 10);
//
// It runs its own engine, which is the current one while it lives; nothing is drawn.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "WorldBuilder.h"
#include "base/File.h"
#include "base/Math.h"

namespace zx {

class Engine;
class Scene;

class PlayRun {
public:
    /// What one entity in play is doing: its stored type name, where its play object stands and
    /// how it is turned, whether its sensor is on, and its health (100 for entities that have none).
    struct EntityState {
        std::string type;
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        bool on = false;
        float health = 100;
    };

    /// Loads the world in play and runs the first frame. Throws std::runtime_error with the
    /// loader's message when the world cannot be read.
    explicit PlayRun(const WorldBuilder& world, float fps = 60);
    /// The same for a world file's bytes.
    explicit PlayRun(Bytes file, float fps = 60);
    ~PlayRun();
    PlayRun(const PlayRun&) = delete;
    PlayRun& operator=(const PlayRun&) = delete;

    /// Runs frames for that much game time.
    PlayRun& For(std::chrono::duration<float> time);
    PlayRun& Frames(int count);
    /// Holds a key down or lets it go, as the keyboard would ("W", "Space").
    PlayRun& Key(const std::string& name, bool down);
    /// Taps the middle of the screen, where the player looks, and lifts after `hold`: with a finger
    /// when the run has touch, else with the left mouse button.
    PlayRun& Tap(std::chrono::duration<float> hold = std::chrono::duration<float>(0.1f));

    /// The player's score; 0 without a player.
    int Score() const;
    /// The player's health; none once the player is gone or when there never was one.
    std::optional<float> Health() const;
    /// Where the player's body stands; none without a player.
    std::optional<Vec3> PlayerPosition() const;
    /// Every entity with a play object, clones included, in the order they were made.
    std::vector<EntityState> Entities() const;
    /// The entities of one stored type name ("Ball", "Substance").
    std::vector<EntityState> Entities(const std::string& type) const;
    size_t VoxelCount() const;

    Engine& GetEngine() { return *engine_; }
    Scene& GetScene() const;
    /// The world file that was played.
    const Bytes& File() const { return file_; }

private:
    void Load();

    std::unique_ptr<Engine> engine_;
    Bytes file_;
    std::optional<std::string> readError_;
    float fps_;
};

/// The world in play; chain For() and the questions on it.
inline PlayRun Play(const WorldBuilder& world) {
    return PlayRun(world);
}

}  // namespace zx
