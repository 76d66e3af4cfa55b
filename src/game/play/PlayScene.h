// Assembles a play scene: the world's store with its chunks drawn and collided, the loader, the
// pause bar, the touch controls and a sun. The world comes from the chosen world file, through
// the loader's reader, or from `buildWorld` when it is made in code.
#pragma once

#include <functional>

namespace zx {

class Scene;
class VoxelArray;

struct PlaySceneOptions {
    /// Fills the store; its objects are then built for play. Empty: the loader reads the world.
    std::function<void(VoxelArray&)> buildWorld;
};

void BuildPlayScene(Scene& scene, const PlaySceneOptions& options = {});

/// A small world to walk around in: a floor over several chunks, a step, a wall, a platform
/// up a stair, and the player at the floor's middle. For trying play without a world file.
void BuildCourtyard(VoxelArray& store);

/// Builds the play object of every object in the store, in the store's order.
void BuildObjectsForPlay(VoxelArray& store);

}  // namespace zx
