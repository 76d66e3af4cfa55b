// Draws a mesh at its object's transform, sub-mesh i with material i (the last material serves
// any sub-meshes beyond the list, and materials beyond the sub-meshes draw the last sub-mesh
// again, over it; a null material draws nothing). A renderer marked batched
// promises that it rarely changes: the render system merges it with its neighbours by material,
// and merges again only when its mesh, materials or transform change. Its fields are set through
// setters so that the batcher is told of a change instead of asking every member every frame.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace zx::render {

enum class ShadowCasting { Off, On, TwoSided };

class StaticBatcher;
class RenderSystem;

class MeshRenderer : public Component {
public:
    const std::shared_ptr<Mesh>& GetMesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<Mesh> mesh);
    const std::vector<std::shared_ptr<Material>>& Materials() const { return materials_; }
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials);
    /// Makes `m` the only material.
    void SetMaterial(std::shared_ptr<Material> m);
    ShadowCasting CastShadows() const { return castShadows_; }
    void SetCastShadows(ShadowCasting casting);
    bool ReceiveShadows() const { return receiveShadows_; }
    void SetReceiveShadows(bool receive);
    bool Batched() const { return batched_; }
    void SetBatched(bool batched);

private:
    friend class StaticBatcher;
    friend class Mesh;
    /// Tells the batcher, if the renderer is a member, that it may have changed.
    void BatchMemberChanged();

    std::shared_ptr<Mesh> mesh_;
    std::vector<std::shared_ptr<Material>> materials_;
    ShadowCasting castShadows_ = ShadowCasting::On;
    bool receiveShadows_ = true;
    bool batched_ = false;
    bool batchQueued_ = false;          // in the batcher's list of members to look at
    StaticBatcher* batcher_ = nullptr;  // the batcher that it is a member of
    /// What the batcher saw of the renderer when it last placed it: a member that the batcher is
    /// told of goes into its batches again only where one of these differs.
    struct BatchSeen {
        const Mesh* mesh = nullptr;
        // The materials' signature, and a hash of which materials alone: while no material
        // changes, that is all that can.
        uint64_t meshVersion = 0, transformVersion = 0, materials = 0, materialList = 0;
        int layer = 0;
        ShadowCasting shadows{};
        bool receive = true;
        bool fresh = true;
        bool apart = false;  // it lists a transparent material, whose sub-meshes are drawn on their own
    } batchSeen_;

public:
    const std::shared_ptr<Material>& MaterialFor(int subMesh) const;

    /// The mesh's box carried to world space.
    Bounds WorldBounds() const;

    /// Whether the visibility camera saw the renderer at the last frame.
    bool IsVisible() const { return visible_; }
    /// Called when IsVisible changes, after the frame's drawing.
    std::function<void(bool visible)> onVisibilityChanged;

    /// A hash of which materials there are and of their versions: it changes when the list or
    /// any of its materials changes.
    uint64_t MaterialsSignature() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderSystem;
    bool visible_ = false;
    RenderSystem* system_ = nullptr;  // the render system that it is enabled in
    mutable Bounds worldBounds_;
    mutable const Mesh* boundsMesh_ = nullptr;
    mutable uint64_t boundsMeshVersion_ = 0, boundsTransform_ = 0;
};

}  // namespace zx::render
