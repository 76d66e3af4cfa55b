/*
 * Builds the benchmarks' engine, world files and filled store on first use and hands out the same
 * ones afterwards. Each step calls for what it needs: TerrainStore asks for TerrainFile, which
 * first brings up BenchEngine.
 */
#include "BenchWorlds.h"

#include "files/MessagePackWorldWriter.h"
#include "files/ReadWorldFile.h"
#include "files/WorldAssetsOfPack.h"
#include "files/WorldTypes.h"
#include "world/store/VoxelArray.h"

namespace zx::bench {

Engine& BenchEngine() {
    static Engine* engine = [] {
        auto* e = new Engine();  // lives for the whole run; benchmarks end with the process
        e->resources = Resources(ZUMBRIX_RESOURCES);
        e->RegisterScene("bench", [](Scene&) {});
        e->LoadSceneNow("bench");
        return e;
    }();
    return *engine;
}

WorldFileContext FileContext() {
    static const WorldTypes types = WorldTypes::FromCatalogue();
    return WorldFileContext{WorldAssetsOfPack::Current(), types, ZUMBRIX_BENCH_VERSION};
}

// `pivot` and `store` point into `scene`, so they are good only as long as it lives.
StoreScene::StoreScene() {
    scene = std::make_unique<Scene>(BenchEngine(), "store");
    pivot = &scene->CreateObject("CameraPivot");
    store = &scene->CreateObject("World").AddComponent<VoxelArray>();
}

const Bytes& TerrainFile() {
    // Called for its effect alone: the engine and its resources are in place before the hills are
    // written.
    BenchEngine();
    static const Bytes bytes = RollingHills().WriteBytes();
    return bytes;
}

const Bytes& MillionVoxelFile() {
    BenchEngine();
    // About ten times the area of the terrain: 1,000,000 stored voxels.
    static const Bytes bytes = RollingHills({705}).WriteBytes();
    return bytes;
}

// Every caller shares this one store, so a change made through it would show in later benchmarks.
StoreScene& TerrainStore() {
    static StoreScene* scene = [] {
        auto* s = new StoreScene();
        WorldFileContext context = FileContext();
        ReadWorldFile::Read(TerrainFile(), s->pivot, *s->store, true, context);
        return s;
    }();
    return *scene;
}

}  // namespace zx::bench
