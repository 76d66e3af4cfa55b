// What the benchmarks share: an engine over the asset pack, the hills and the worlds built from
// them, each made once per run, and a voxel store in a scene of its own.
#pragma once

#include <memory>

#include "RollingHills.h"
#include "base/File.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "files/WorldFileContext.h"

namespace zx::bench {

/// The engine that every benchmark of this program builds and reads worlds on.
Engine& BenchEngine();
/// The file context of the pack and the catalogue, as the app reads and writes with it.
WorldFileContext FileContext();

/// A scene holding a camera pivot and an empty voxel store, apart from the engine's own scene.
struct StoreScene {
    StoreScene();
    std::unique_ptr<Scene> scene;
    SceneObject* pivot;
    VoxelArray* store;
};

/// The world file of the hills: the 100,000-voxel terrain, or one of about 1,000,000 voxels.
const Bytes& TerrainFile();
const Bytes& MillionVoxelFile();
/// The terrain read into an editor's store, ready to be written or meshed.
StoreScene& TerrainStore();

}  // namespace zx::bench
