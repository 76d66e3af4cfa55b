// The component on a voxel chunk's scene object. It shows the chunk's data, which its group owns:
// when the chunk is marked it rebuilds the chunk's mesh, once, when it starts or at the store's
// next frame update, and hands the mesh to the store's chunk listeners (drawing and colliders).
//
// The scene object is tagged "Voxel" and sits on layer 8 while its chunk belongs to an x-ray
// substance, on layer 0 otherwise. Meshes are in the store's frame: the object is made at the
// store's origin and draws its voxels where they are, until play moves it with its substance.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "world/store/VoxelChunk.h"

namespace zx {

class Substance;

class VoxelComponent : public Component {
public:
    static constexpr int XRAY_LAYER = 8;

    // The editor's materials, set by the editor when it starts; none in play.
    /// Drawn over the selected faces.
    static MaterialRef selectedMaterial;
    /// Drawn instead of the paint of x-ray substances in the editor.
    static MaterialRef xRayMaterial;
    /// Indexed by a mask of texture sides (bit k is side k): outlines a face's selected edges.
    /// Entry 15 is also the base of each substance's highlight material.
    static std::array<MaterialRef, 16> highlightMaterials;

    explicit VoxelComponent(std::shared_ptr<VoxelChunk> chunk) : chunk_(std::move(chunk)) {}

    const VoxelChunk& Chunk() const { return *chunk_; }
    const std::shared_ptr<VoxelChunk>& ChunkPtr() const { return chunk_; }
    const std::vector<Vec3i>& Positions() const { return chunk_->positions; }
    VoxelArray* GetVoxelArray() const { return chunk_->voxelArray.Get(); }
    /// The mesh of the last rebuild, as drawn.
    const render::Mesh& Mesh() const { return *chunk_->mesh; }

    /// Asks for a rebuild at the next frame update; any number of calls in a frame cost one.
    void UpdateVoxel();
    /// Clears the mark and rebuilds now. A rebuild whose layout and writes disagree logs "Vertex
    /// indices don't match!" and keeps the previous mesh.
    void UpdateVoxelImmediate();

    /// The substance of the voxel at the first position; none for the world's own chunks.
    Substance* GetSubstance() const;
    /// The face that owns a vertex of the last rebuild; VoxelFaceLoc::NONE when it had no face.
    VoxelFaceLoc GetVoxelFaceForVertex(int vertex) const;

    /// A copy of the chunk on a new scene object under `parent`: the same positions and mesh, in
    /// data of its own that belongs to no group, so nothing ever marks or rebuilds it. The copy
    /// keeps this object's name, tag and layer; its pose is left to the caller.
    VoxelComponent& Clone(SceneObject& parent) const;
    /// The same from a chunk's data alone, for a chunk whose scene object is gone: named after
    /// its origin, tagged "Voxel", on the layer of its substance's chunks.
    static VoxelComponent& CopyOf(const VoxelChunk& chunk, SceneObject& parent);

protected:
    void Awake() override;
    void Start() override;

private:
    static VoxelComponent& MakeCopy(const VoxelChunk& chunk, SceneObject& parent, std::string name, std::string tag,
                                    int layer);

    std::shared_ptr<VoxelChunk> chunk_;
};

/// Marks `chunk` for rebuild at its store's next frame update.
void MarkChunk(const std::shared_ptr<VoxelChunk>& chunk);

}  // namespace zx
