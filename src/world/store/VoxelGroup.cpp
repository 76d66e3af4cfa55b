/*
 * Files a group's positions into chunks keyed by block origin, each chunk paired with a scene
 * object. Adding a position makes its chunk on demand, and removing the last one takes chunk and
 * object away. Lookups share a one-entry cache that points into the map, so whatever erases from
 * the map resets the cache first. A chunk that leaves also loses its group pointer, which stops
 * further marking even while others still hold its data.
 */
#include "world/store/VoxelGroup.h"

#include <algorithm>
#include <cstdint>

#include <fmt/format.h>

#include "engine/scene/Scene.h"
#include "world/store/VoxelArray.h"
#include "world/store/VoxelComponent.h"

namespace zx {

void VoxelGroup::Clear() {
    for (auto [origin, chunk] : chunks_) {
        chunk->group = nullptr;
        chunk->updateFlag = false;
        DestroyChunkObject(*chunk);
    }
    recent_ = nullptr;
    chunks_.Clear();
}

// Only hits are remembered; a miss leaves the cached chunk in place, since it is still valid.
const std::shared_ptr<VoxelChunk>* VoxelGroup::Find(Vec3i origin) const {
    if (recent_ && (*recent_)->origin == origin) return recent_;
    const std::shared_ptr<VoxelChunk>* chunk = chunks_.Find(origin);
    if (chunk) recent_ = chunk;
    return chunk;
}

VoxelChunk* VoxelGroup::ChunkAt(Vec3i position) const {
    const std::shared_ptr<VoxelChunk>* chunk = Find(ChunkOrigin(position));
    return chunk ? chunk->get() : nullptr;
}

// A chunk whose scene object is gone gives null even when `createInArray` is passed: only a
// missing chunk is made, never a new object for an existing one.
VoxelComponent* VoxelGroup::ComponentAt(Vec3i position, VoxelArray* createInArray) {
    VoxelChunk* chunk = ChunkAt(position);
    if (!chunk && createInArray) chunk = MakeChunk(ChunkOrigin(position), *createInArray);
    if (!chunk) return nullptr;
    VoxelComponent* component = chunk->component.Get();
    return component && !component->Destroyed() ? component : nullptr;
}

VoxelChunk* VoxelGroup::MakeChunk(Vec3i origin, VoxelArray& voxelArray) {
    if (voxelArray.Destroyed()) return nullptr;
    auto chunk = std::make_shared<VoxelChunk>();
    chunk->origin = origin;
    chunk->voxelArray = Handle<VoxelArray>(&voxelArray);
    chunk->group = this;
    // Entered before the listeners hear of it, so a lookup from one of them finds the chunk. The
    // map's share also keeps the returned raw pointer alive. The chunk has no positions yet;
    // adding them is up to the caller.
    chunks_.TryEmplace(origin, chunk);
    SceneObject& root = voxelArray.Object();
    SceneObject& object =
        root.GetScene().CreateObject(fmt::format("({}, {}, {})", origin.x, origin.y, origin.z), &root);
    VoxelComponent& component = object.AddComponent<VoxelComponent>(chunk);
    chunk->component = Handle<VoxelComponent>(component);
    voxelArray.NotifyChunkCreated(component);
    return chunk.get();
}

// Duplicates are not checked, so a position must be added only once: RemoveVoxel takes out a
// single entry, and a second would keep the chunk alive.
void VoxelGroup::AddVoxel(Vec3i position, VoxelArray& voxelArray) {
    VoxelChunk* chunk = ChunkAt(position);
    if (!chunk) chunk = MakeChunk(ChunkOrigin(position), voxelArray);
    if (chunk) chunk->positions.push_back(position);
}

void VoxelGroup::RemoveVoxel(Vec3i position) {
    Vec3i origin = ChunkOrigin(position);
    const std::shared_ptr<VoxelChunk>* found = Find(origin);
    if (!found) return;
    // Holds a share of its own, because `found` points into the map and dangles after the erase
    // below, while the chunk is still needed to destroy its object.
    std::shared_ptr<VoxelChunk> chunk = *found;
    auto it = std::find(chunk->positions.begin(), chunk->positions.end(), position);
    if (it != chunk->positions.end()) chunk->positions.erase(it);
    if (!chunk->positions.empty()) {
        MarkChunk(chunk);
        return;
    }
    chunk->group = nullptr;
    chunk->updateFlag = false;
    recent_ = nullptr;
    chunks_.Erase(origin);
    DestroyChunkObject(*chunk);
}

void VoxelGroup::UpdateVoxel(Vec3i position) {
    if (const std::shared_ptr<VoxelChunk>* chunk = Find(ChunkOrigin(position))) MarkChunk(*chunk);
}

void VoxelGroup::UpdateAll() {
    for (auto [origin, chunk] : chunks_) MarkChunk(chunk);
}

std::vector<VoxelComponent*> VoxelGroup::IterateComponents() const {
    std::vector<VoxelComponent*> out;
    out.reserve(chunks_.Size());
    for (auto [origin, chunk] : chunks_)
        if (VoxelComponent* c = chunk->component.Get(); c && !c->Destroyed()) out.push_back(c);
    return out;
}

std::vector<Vec3i> VoxelGroup::IteratePositions() const {
    std::vector<Vec3i> out;
    for (auto [origin, chunk] : chunks_) out.insert(out.end(), chunk->positions.begin(), chunk->positions.end());
    return out;
}

std::vector<std::pair<Vec3i, Voxel*>> VoxelGroup::IterateVoxelPairs() const {
    std::vector<std::pair<Vec3i, Voxel*>> out;
    for (auto [origin, chunk] : chunks_) {
        VoxelArray* store = chunk->voxelArray.Get();
        if (!store) continue;
        // Looks up without creating, so a listed position that has no voxel is skipped rather than
        // filled.
        for (Vec3i p : chunk->positions)
            if (Voxel* voxel = store->VoxelAt(p, false)) out.emplace_back(p, voxel);
    }
    return out;
}

// A box with max below min on any axis is empty. `fn` must not add or remove positions of this
// group, as the lists are being walked while it runs.
void VoxelGroup::ForEachPositionInBox(Vec3i min, Vec3i max, const std::function<void(Vec3i)>& fn) const {
    if (glm::any(glm::lessThan(max, min)) || chunks_.Empty()) return;
    auto visit = [&](const VoxelChunk& chunk) {
        for (Vec3i p : chunk.positions)
            if (glm::all(glm::greaterThanEqual(p, min)) && glm::all(glm::lessThanEqual(p, max))) fn(p);
    };
    Vec3i lo = ChunkOrigin(min), hi = ChunkOrigin(max);
    auto cells = [&](int a) {
        // Counts chunk cells along one axis: from -1 to 5 the origins are -4 and 4, so 8 / 4 + 1 =
        // 3. The subtraction is 64-bit because two far-apart ints can overflow, and the product is
        // a double because three large counts can exceed 64 bits.
        int64_t n = (int64_t(hi[a]) - lo[a]) / kChunkSize + 1;
        return double(n);
    };
    double boxChunks = cells(0) * cells(1) * cells(2);
    // With 27 cells in the box, a group of 100 chunks is probed by cell in x, y, z order, while
    // one of 10 is walked in creation order.
    if (boxChunks < double(chunks_.Size())) {
        for (int x = lo.x; x <= hi.x; x += kChunkSize)
            for (int y = lo.y; y <= hi.y; y += kChunkSize)
                for (int z = lo.z; z <= hi.z; z += kChunkSize)
                    if (const std::shared_ptr<VoxelChunk>* chunk = chunks_.Find({x, y, z})) visit(**chunk);
        return;
    }
    // Comparing origins only picks chunks that touch the box; `visit` still tests each position,
    // as the chunk at -4 also holds -3 when the box begins at -1.
    for (auto [origin, chunk] : chunks_)
        if (glm::all(glm::greaterThanEqual(origin, lo)) && glm::all(glm::lessThanEqual(origin, hi))) visit(*chunk);
}

void VoxelGroup::DestroyChunkObject(VoxelChunk& chunk) {
    VoxelComponent* component = chunk.component.Get();
    if (component && !component->Object().Destroyed()) component->Object().Destroy();
}

}  // namespace zx
