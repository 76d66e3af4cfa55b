// Draws a mesh at its object's transform, sub-mesh i with material i (the last material serves
// any sub-meshes beyond the list, and materials beyond the sub-meshes draw the last sub-mesh
// again, over it; a null material draws nothing). A renderer marked `batched`
// promises that it rarely changes: the render system merges it with its neighbours by material,
// and merges again only when its mesh, materials or transform change.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace zx::render {

enum class ShadowCasting { Off, On, TwoSided };

class MeshRenderer : public Component {
public:
    std::shared_ptr<Mesh> mesh;
    std::vector<std::shared_ptr<Material>> materials;
    ShadowCasting castShadows = ShadowCasting::On;
    bool receiveShadows = true;
    bool batched = false;

private:
    friend class StaticBatcher;
    /// What the batcher saw of the renderer at its last update. It lies beside the fields that it
    /// is checked against, since the batcher checks every member at every update.
    struct BatchSeen {
        const Mesh* mesh = nullptr;
        // The materials' signature, and a hash of which materials alone: while no material
        // changes, that is all that can.
        uint64_t meshVersion = 0, transformVersion = 0, materials = 0, materialList = 0;
        int layer = 0;
        ShadowCasting shadows{};
        bool receive = true;
        bool fresh = true;
    } batchSeen_;

public:
    void SetMaterial(std::shared_ptr<Material> m) { materials = {std::move(m)}; }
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
    bool merged_ = false;  // a member of the render system's batcher
    mutable Bounds worldBounds_;
    mutable const Mesh* boundsMesh_ = nullptr;
    mutable uint64_t boundsMeshVersion_ = 0, boundsTransform_ = 0;
};

}  // namespace zx::render
