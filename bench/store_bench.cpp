// The voxel store at the size of a large world: reading 100,000 voxels and meshing them, and one
// edit in such a world, which should cost one chunk.
#include <benchmark/benchmark.h>

#include "engine/render/Material.h"
#include "engine/scene/Engine.h"
#include "world/store/VoxelArray.h"

namespace {

const zx::MaterialRef& Paint() {
    static const zx::MaterialRef paint = std::make_shared<zx::render::Material>("Standard");
    return paint;
}

/// A slab of 100 x 10 x 100 voxels, painted on top and bottom, as a reader fills it.
void FillSlab(zx::VoxelArray& store) {
    for (int x = 0; x < 100; x++)
        for (int z = 0; z < 100; z++)
            for (int y = 0; y < 10; y++) {
                zx::Voxel& voxel = *store.VoxelAt({x, y, z}, true);
                if (y == 9) voxel.faces[3].material = Paint();
                if (y == 0) voxel.faces[2].material = Paint();
                store.UpdateVoxel({x, y, z});
            }
}

struct World {
    zx::Engine engine;
    zx::VoxelArray* store;
    World() {
        engine.RegisterScene("w", [](zx::Scene&) {});
        engine.LoadSceneNow("w");
        store = &engine.CurrentScene()->CreateObject("World").AddComponent<zx::VoxelArray>();
    }
};

void ReadAndMeshAHundredThousandVoxels(benchmark::State& state) {
    for (auto _ : state) {
        World world;
        FillSlab(*world.store);
        world.engine.RunFrame(1 / 60.f);
        benchmark::DoNotOptimize(world.store->VoxelCount());
    }
}
BENCHMARK(ReadAndMeshAHundredThousandVoxels)->Unit(benchmark::kMillisecond);

void OneEditInAHundredThousandVoxels(benchmark::State& state) {
    World world;
    FillSlab(*world.store);
    world.engine.RunFrame(1 / 60.f);
    int i = 0;
    for (auto _ : state) {
        zx::Vec3i p{i % 100, 9, (i / 100) % 100};
        world.store->VoxelAt(p, false)->faces[3].orientation = uint8_t(i++ & 3);
        world.store->VoxelModified(p);
        world.engine.RunFrame(1 / 60.f);
    }
}
BENCHMARK(OneEditInAHundredThousandVoxels)->Unit(benchmark::kMicrosecond);

// The baseline: a frame of the same world with nothing edited.
void BaselineIdleFrameInAHundredThousandVoxels(benchmark::State& state) {
    World world;
    FillSlab(*world.store);
    world.engine.RunFrame(1 / 60.f);
    for (auto _ : state) world.engine.RunFrame(1 / 60.f);
}
BENCHMARK(BaselineIdleFrameInAHundredThousandVoxels)->Unit(benchmark::kMicrosecond);

}  // namespace
