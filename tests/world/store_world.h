// A scene with a voxel store on its root object, for the tests of the store, its chunks and
// substances: paint blocks, run frames, and see which chunks rebuilt.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/Log.h"
#include "engine/scene/Engine.h"
#include "mesh_world.h"
#include "world/store/Substance.h"
#include "world/store/VoxelArray.h"
#include "world/store/VoxelComponent.h"

namespace zx::test {

/// Records every chunk rebuild, in order.
class RebuildLog : public ChunkListener {
public:
    struct Entry {
        const VoxelChunk* chunk;
        bool inEditor;
    };
    std::vector<Entry> rebuilds;
    int created = 0, copied = 0;

    void ChunkCreated(VoxelComponent&) override { created++; }
    void ChunkCopied(const VoxelChunk&, VoxelComponent&) override { copied++; }
    void ChunkRebuilt(VoxelComponent& chunk, bool inEditor) override { rebuilds.push_back({&chunk.Chunk(), inEditor}); }

    /// The origins rebuilt since the last call, in order.
    std::vector<Vec3i> Take() {
        std::vector<Vec3i> origins;
        for (const Entry& e : rebuilds) origins.push_back(e.chunk->origin);
        rebuilds.clear();
        return origins;
    }
};

/// Collects log lines for the test's lifetime.
class LogCapture {
public:
    LogCapture() {
        old_ = SetLogSink([this](LogLevel, std::string_view text) { lines.emplace_back(text); });
    }
    ~LogCapture() { SetLogSink(old_); }
    std::vector<std::string> lines;

private:
    LogSink old_;
};

template <class Store = VoxelArray>
class StoreScene {
public:
    StoreScene() {
        engine.RegisterScene("world", [](Scene&) {});
        engine.RegisterScene("other", [](Scene&) {});
        engine.LoadSceneNow("world");
        root = &engine.CurrentScene()->CreateObject("World");
        store = &root->AddComponent<Store>();
        store->chunkListeners.push_back(log);
    }

    Scene& scene() const { return *engine.CurrentScene(); }
    void Frame() { engine.RunFrame(1.0f / 60); }

    /// A block with all six faces painted, reported to the store.
    Voxel& Block(Vec3i position, MaterialRef material = TestMaterial(0)) {
        Voxel& voxel = *store->VoxelAt(position, true);
        for (VoxelFace& face : voxel.faces) face.material = material;
        store->VoxelModified(position);
        return voxel;
    }
    /// A painted block of `substance`.
    Voxel& Block(Vec3i position, const std::shared_ptr<Substance>& substance) {
        store->SetSubstance(position, substance);
        return Block(position);
    }

    /// The chunk scene objects under the root, by name.
    std::vector<std::string> ChunkNames() const {
        std::vector<std::string> names;
        for (SceneObject* child : root->Children())
            if (!child->Destroyed() && child->GetComponent<VoxelComponent>()) names.push_back(child->name);
        return names;
    }

    Engine engine;
    SceneObject* root = nullptr;
    Store* store = nullptr;
    std::shared_ptr<RebuildLog> log = std::make_shared<RebuildLog>();
};

}  // namespace zx::test
