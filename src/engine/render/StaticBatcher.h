// Merges batched renderers by material over cubic regions of space, so that a world of many
// small meshes (one sub-mesh per voxel and material) costs a few draw calls per region. Each
// frame it looks at every member's mesh, materials and transform, and merges again only the
// batches whose members changed. Transparent sub-meshes are never merged: they must be sorted.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "base/OrderedSet.h"
#include "engine/render/MeshRenderer.h"

namespace zx::render {

class StaticBatcher {
public:
    explicit StaticBatcher(float regionSize = 64) : regionSize_(regionSize) {}

    struct Batch {
        std::shared_ptr<Material> material;
        Mesh mesh;  // in world space, one sub-mesh
        Bounds bounds;
        int layer = 0;
        ShadowCasting shadows = ShadowCasting::On;
        bool receiveShadows = true;
        bool dirty = true;
        std::vector<std::pair<MeshRenderer*, int>> members;  // renderer and sub-mesh
    };

    void Add(MeshRenderer& renderer);
    void Remove(MeshRenderer& renderer);
    bool Contains(const MeshRenderer& renderer) const { return entries_.contains(&renderer); }

    /// Notices what changed and merges the batches that need it.
    void Update();
    /// Batches in the order they were first made; empty ones stay for reuse.
    const std::vector<std::unique_ptr<Batch>>& Batches() const { return batches_; }

private:
    struct Key {
        Vec3i region;
        const Material* material;
        int layer;
        ShadowCasting shadows;
        bool receive;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Entry {
        uint64_t meshVersion = 0, transformVersion = 0, materials = 0;
        const Mesh* mesh = nullptr;
        int layer = 0;
        ShadowCasting shadows{};
        bool receive = true;
        bool fresh = true;
        std::vector<size_t> batches;  // where its sub-meshes went
    };
    void Detach(MeshRenderer* renderer, Entry& entry);
    void Attach(MeshRenderer* renderer, Entry& entry);
    void Merge(Batch& batch);

    float regionSize_;
    std::unordered_map<const MeshRenderer*, Entry> entries_;
    OrderedSet<MeshRenderer*> order_;
    std::unordered_map<Key, size_t, KeyHash> index_;
    std::vector<std::unique_ptr<Batch>> batches_;
};

}  // namespace zx::render
