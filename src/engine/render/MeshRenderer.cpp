#include "engine/render/MeshRenderer.h"

#include "engine/render/Frustum.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneObject.h"

namespace zx::render {

const std::shared_ptr<Material>& MeshRenderer::MaterialFor(int subMesh) const {
    static const std::shared_ptr<Material> none;
    if (materials.empty()) return none;
    return materials[std::min(size_t(std::max(subMesh, 0)), materials.size() - 1)];
}

Bounds MeshRenderer::WorldBounds() const {
    if (!mesh) return {Object().Position(), Object().Position()};
    // Kept while the mesh and the transform stay as they were: visibility asks every frame.
    uint64_t transform = Object().TransformVersion();
    if (mesh.get() != boundsMesh_ || mesh->Version() != boundsMeshVersion_ || transform != boundsTransform_) {
        worldBounds_ = TransformBounds(mesh->GetBounds(), Object().LocalToWorld());
        boundsMesh_ = mesh.get(), boundsMeshVersion_ = mesh->Version(), boundsTransform_ = transform;
    }
    return worldBounds_;
}

uint64_t MeshRenderer::MaterialsSignature() const {
    // A hash of which materials and in which state: cheap enough to take every frame.
    uint64_t h = 0xCBF29CE484222325ull ^ materials.size();
    for (auto& m : materials) {
        h = (h ^ reinterpret_cast<uintptr_t>(m.get())) * 0x100000001B3ull;
        h = (h ^ (m ? m->Version() : 0)) * 0x100000001B3ull;
    }
    return h;
}

void MeshRenderer::OnEnable() {
    RenderSystem::Of(GetScene()).Add(*this);
}
void MeshRenderer::OnDisable() {
    if (auto* s = GetScene().GetSystem<RenderSystem>()) s->Remove(*this);
}

}  // namespace zx::render
