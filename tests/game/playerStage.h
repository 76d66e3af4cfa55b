// A play scene for the player's stories: a floor of voxels built in code, spread over several
// chunks, blocks to climb, and a player; frames run at a chosen rate.
#pragma once

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Engine.h"
#include "game/objects/PlayerComponent.h"
#include "game/objects/PlayerObject.h"
#include "game/play/PlayScene.h"
#include "game/player/FootstepSounds.h"
#include "game/player/GameInput.h"
#include "game/player/NewRigidbodyController.h"
#include "world/store/VoxelArray.h"

namespace zx::test {

struct PlayWorld {
    /// Floor cells from `floorMin` to `floorMax` (x and z) with their tops at height 0.
    Vec2i floorMin{-4, -4}, floorMax{8, 24};
    /// Blocks standing on the floor: a cell and how many blocks high.
    std::vector<std::pair<Vec2i, int>> towers;
    /// Where players stand, on the object grid.
    std::vector<Vec3> players{{1.5f, 0, 1.5f}};
};

class PlayStage {
public:
    Engine engine;
    VoxelArray* store = nullptr;

    explicit PlayStage(PlayWorld world = {}, bool touch = true) {
        render::RenderSystem::SetDrawing(false);  // no GPU here; visibility still runs
        engine.input.touchSupported = touch;
        engine.RegisterScene("playScene", [world](Scene& scene) {
            BuildPlayScene(scene, {.buildWorld = [world](VoxelArray& s) { Build(s, world); }});
        });
        engine.LoadSceneNow("playScene");
        store = engine.CurrentScene()->FindComponent<VoxelArray>();
        engine.RunFrame(1.0f / 60);
    }
    ~PlayStage() {
        GameInput::Reset();
        render::RenderSystem::SetDrawing(true);
    }

    static void Build(VoxelArray& s, const PlayWorld& world) {
        auto paint = std::make_shared<render::Material>("Standard", "floor");
        for (int x = world.floorMin.x; x < world.floorMax.x; x++)
            for (int z = world.floorMin.y; z < world.floorMax.y; z++) {
                s.VoxelAt({x, -1, z}, true)->faces[3].material = paint;
                s.VoxelModified({x, -1, z});
            }
        for (auto [cell, height] : world.towers)
            for (int y = 0; y < height; y++) {
                Voxel& v = *s.VoxelAt({cell.x, y, cell.y}, true);
                for (auto& f : v.faces) f.material = paint;
                s.VoxelModified({cell.x, y, cell.y});
            }
        for (Vec3 at : world.players) {
            auto p = std::make_shared<PlayerObject>();
            p->position = at;
            s.AddObject(p);
        }
    }

    PlayerComponent* Player() const { return PlayerComponent::instance; }
    Rigidbody& Body() const { return *Player()->Object().GetComponent<Rigidbody>(); }
    NewRigidbodyController& Controller() const { return *Player()->Object().GetComponent<NewRigidbodyController>(); }
    FootstepSounds& Footsteps() const { return *Player()->Object().GetComponent<FootstepSounds>(); }
    SceneObject& Eye() const { return Controller().cam->Object(); }

    /// Runs `seconds` of frames at `fps`; physics keeps its own step.
    void Run(float seconds, float fps = 60) {
        int frames = int(std::lround(seconds * fps));
        for (int i = 0; i < frames; i++) engine.RunFrame(1.0f / fps);
    }
    /// Runs until the player's body rests on the ground.
    void Settle() { Run(0.5f); }
};

}  // namespace zx::test
