// Shows a store's chunks in the scene: each chunk gets a mesh renderer with its sub-meshes
// (batched with the rest of the world, casting shadows from both sides), and colliders. The world's
// chunks, and every chunk in the editor, get one mesh collider made from the chunk's triangles,
// each triangle once however many materials are drawn over it. A substance's chunk in play gets
// one trigger per voxel instead: a box for a plain voxel, the hull of its own shape for a bevelled
// one; its physics behaviors decide later whether they stay triggers.
#pragma once

#include <vector>

#include "base/Handle.h"
#include "engine/physics/Collider.h"
#include "world/store/VoxelArray.h"

namespace zx {

/// Told when a substance's chunk becomes visible or invisible to the play camera; the
/// components of the substance's play object that care implement it.
class ChunkVisibilityReceiver {
public:
    virtual ~ChunkVisibilityReceiver() = default;
    virtual void ChunkVisibilityChanged(bool visible) = 0;
};

class ChunkPresenter final : public ChunkListener {
public:
    void ChunkCreated(VoxelComponent& chunk) override;
    void ChunkCopied(const VoxelChunk& original, VoxelComponent& copy) override;
    void ChunkRebuilt(VoxelComponent& chunk, bool inEditor) override;

    /// The voxel that one of a substance chunk's triggers stands for; VoxelArray::NONE otherwise.
    static Vec3i GetVoxelForCollider(const VoxelComponent& chunk, const Collider& collider);
};

/// The per-voxel triggers of a substance's chunk in play, at the index of their positions; an
/// empty slot for a position without a voxel, or a bevelled voxel whose shape has no volume.
class ChunkVoxelColliders final : public Component {
public:
    std::vector<Handle<Collider>> voxelColliders;
};

}  // namespace zx
