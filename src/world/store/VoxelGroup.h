// A set of voxels drawn and collided together, split into chunks: the world's own voxels form one
// group, and each substance has a group of its own. The group keeps one chunk per occupied 4 x 4 x 4
// block, exactly while that chunk holds a position, and one scene object per chunk, a child of the
// store's scene object.
//
// Adding a position marks nothing; removing one marks its chunk, or destroys the chunk when it
// was the last. Chunks come out in the order they were made.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/Math.h"
#include "world/store/OrderedMap.h"
#include "world/store/VoxelChunk.h"

namespace zx {

class Voxel;
class VoxelArray;
class VoxelComponent;

class VoxelGroup {
public:
    static constexpr int COMPONENT_BLOCK_SIZE = kChunkSize;

    VoxelGroup() = default;
    VoxelGroup(const VoxelGroup&) = delete;
    VoxelGroup& operator=(const VoxelGroup&) = delete;
    ~VoxelGroup() { Clear(); }

    /// The chunk that holds `position`, or null.
    VoxelChunk* ChunkAt(Vec3i position) const;
    /// The chunk's component. When the group has no chunk there and `createInArray` is given,
    /// makes one: a scene object named after the chunk origin, e.g. "(-4, 4, 0)", a child of the
    /// store's scene object. Null when there is none and none was made.
    VoxelComponent* ComponentAt(Vec3i position, VoxelArray* createInArray);
    /// Appends `position` to its chunk, made in `voxelArray` when missing. Nothing is marked.
    void AddVoxel(Vec3i position, VoxelArray& voxelArray);
    /// Takes `position` out of its chunk: marks the chunk when positions remain, else destroys it.
    /// Nothing happens when the group has no chunk there.
    void RemoveVoxel(Vec3i position);

    /// Drops every chunk and destroys the chunks' scene objects; for a group whose voxels went with
    /// their store.
    void Clear();
    /// Marks the chunk that holds `position`, when there is one.
    void UpdateVoxel(Vec3i position);
    /// Marks every chunk for rebuild.
    void UpdateAll();
    bool Empty() const { return chunks_.Empty(); }
    size_t ChunkCount() const { return chunks_.Size(); }

    /// The chunks, in the order they were made.
    const OrderedMap<Vec3i, std::shared_ptr<VoxelChunk>>& Chunks() const { return chunks_; }
    /// The chunks' living components, in chunk order.
    std::vector<VoxelComponent*> IterateComponents() const;
    /// Every position of every chunk, chunk by chunk, each chunk's in list order.
    std::vector<Vec3i> IteratePositions() const;
    /// (position, voxel) of every position whose voxel its chunk's store still holds.
    std::vector<std::pair<Vec3i, Voxel*>> IterateVoxelPairs() const;

    /// Calls `fn` for each position of the group inside the box from `min` to `max` (both
    /// included), chunk by chunk. Walks the chunks that exist or the chunk cells of the box,
    /// whichever are fewer, so a large box over a small group costs no more than the group. The
    /// order is the same for the same group and box.
    void ForEachPositionInBox(Vec3i min, Vec3i max, const std::function<void(Vec3i)>& fn) const;

private:
    /// The chunk at `origin`, or null.
    const std::shared_ptr<VoxelChunk>* Find(Vec3i origin) const;
    /// A new chunk at `origin` with its scene object; none in a destroyed store.
    VoxelChunk* MakeChunk(Vec3i origin, VoxelArray& voxelArray);
    void DestroyChunkObject(VoxelChunk& chunk);

    OrderedMap<Vec3i, std::shared_ptr<VoxelChunk>> chunks_;
    // The chunk found last: a voxel added and then marked, and its neighbours after it, are
    // mostly in one chunk. Values of the map keep their address until erased.
    mutable const std::shared_ptr<VoxelChunk>* recent_ = nullptr;
};

}  // namespace zx
