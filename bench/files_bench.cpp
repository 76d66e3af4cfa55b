// Reading and writing world files beside one pass of a MessagePack visitor over the same bytes,
// and a world of a million voxels beside the terrain.
#include <benchmark/benchmark.h>
#include <msgpack.hpp>

#include "BenchWorlds.h"
#include "files/MessagePackWorldWriter.h"
#include "files/ReadWorldFile.h"
#include "world/store/VoxelArray.h"

namespace zx::bench {
namespace {

// The baseline: the library's parser walks every value of the file and keeps nothing.
void BaselineVisitorPassOverTerrain(benchmark::State& state) {
    const Bytes& file = TerrainFile();
    for (auto _ : state) {
        msgpack::null_visitor visitor;
        std::size_t offset = 1;  // past the file's marker byte
        bool whole = msgpack::parse(reinterpret_cast<const char*>(file.data()), file.size(), offset, visitor);
        // A pass that stopped early would make the baseline cheaper than the file.
        if (!whole || offset != file.size()) {
            state.SkipWithError("the visitor's pass did not reach the end of the file");
            return;
        }
    }
    state.SetBytesProcessed(int64_t(state.iterations() * file.size()));
}
BENCHMARK(BaselineVisitorPassOverTerrain)->Unit(benchmark::kMillisecond);

/// Reads a world file into a fresh editor store, and when `mesh` also meshes every chunk, as
/// opening a world does before its first frame. The store's scene is made and ended untimed.
void ReadInto(benchmark::State& state, const Bytes& file, bool mesh) {
    WorldFileContext context = FileContext();
    for (auto _ : state) {
        state.PauseTiming();
        auto target = std::make_unique<StoreScene>();
        state.ResumeTiming();
        ReadWorldFile::Read(file, target->pivot, *target->store, true, context);
        if (mesh) target->store->RebuildMarkedChunks();
        state.PauseTiming();
        state.counters["voxels"] = double(target->store->VoxelCount());
        target.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(int64_t(state.iterations() * file.size()));
}

void ReadTerrain(benchmark::State& state) {
    ReadInto(state, TerrainFile(), false);
}
BENCHMARK(ReadTerrain)->Unit(benchmark::kMillisecond);

void OpenTerrain(benchmark::State& state) {
    ReadInto(state, TerrainFile(), true);
}
BENCHMARK(OpenTerrain)->Unit(benchmark::kMillisecond);

void WriteTerrain(benchmark::State& state) {
    StoreScene& terrain = TerrainStore();
    WorldFileContext context = FileContext();
    for (auto _ : state)
        benchmark::DoNotOptimize(MessagePackWorldWriter::WriteBytes(*terrain.pivot, *terrain.store, context));
}
BENCHMARK(WriteTerrain)->Unit(benchmark::kMillisecond);

// Opening and saving a world of a million voxels, beside the terrain (OpenTerrain, WriteTerrain).
void OpenMillionVoxels(benchmark::State& state) {
    ReadInto(state, MillionVoxelFile(), true);
}
BENCHMARK(OpenMillionVoxels)->Unit(benchmark::kMillisecond)->Iterations(3);

void WriteMillionVoxels(benchmark::State& state) {
    StoreScene world;
    WorldFileContext context = FileContext();
    ReadWorldFile::Read(MillionVoxelFile(), world.pivot, *world.store, true, context);
    state.counters["voxels"] = double(world.store->VoxelCount());
    for (auto _ : state)
        benchmark::DoNotOptimize(MessagePackWorldWriter::WriteBytes(*world.pivot, *world.store, context));
}
BENCHMARK(WriteMillionVoxels)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace zx::bench
