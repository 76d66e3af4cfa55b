#include "engine/render/MeshRenderer.h"

#include "engine/render/Frustum.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/StaticBatcher.h"
#include "engine/scene/SceneObject.h"

namespace zx::render {

void MeshRenderer::SetMesh(std::shared_ptr<Mesh> m) {
    if (m == mesh_) return;
    // The batcher follows the changes of the mesh that it merged, and must leave the old one
    // before it can go.
    if (batcher_) batcher_->Unfollow(*this);
    mesh_ = std::move(m);
    if (batcher_) batcher_->Follow(*this), BatchMemberChanged();
}

void MeshRenderer::SetMaterials(std::vector<std::shared_ptr<Material>> m) {
    materials_ = std::move(m);
    BatchMemberChanged();
}

void MeshRenderer::SetMaterial(std::shared_ptr<Material> m) {
    materials_.clear();
    materials_.push_back(std::move(m));
    BatchMemberChanged();
}

void MeshRenderer::SetCastShadows(ShadowCasting casting) {
    castShadows_ = casting;
    BatchMemberChanged();
}

void MeshRenderer::SetReceiveShadows(bool receive) {
    receiveShadows_ = receive;
    BatchMemberChanged();
}

void MeshRenderer::SetBatched(bool batched) {
    if (batched == batched_) return;
    batched_ = batched;
    if (system_) system_->Rebatch(*this);
}

void MeshRenderer::BatchMemberChanged() {
    if (batcher_) batcher_->Queue(*this);
}

const std::shared_ptr<Material>& MeshRenderer::MaterialFor(int subMesh) const {
    static const std::shared_ptr<Material> none;
    if (materials_.empty()) return none;
    return materials_[std::min(size_t(std::max(subMesh, 0)), materials_.size() - 1)];
}

Bounds MeshRenderer::WorldBounds() const {
    const Mesh* mesh = mesh_.get();
    if (!mesh) return {Object().Position(), Object().Position()};
    // Kept while the mesh and the transform stay as they were: visibility asks every frame.
    uint64_t transform = Object().TransformVersion();
    if (mesh != boundsMesh_ || mesh->Version() != boundsMeshVersion_ || transform != boundsTransform_) {
        worldBounds_ = TransformBounds(mesh->GetBounds(), Object().LocalToWorld());
        boundsMesh_ = mesh, boundsMeshVersion_ = mesh->Version(), boundsTransform_ = transform;
    }
    return worldBounds_;
}

uint64_t MeshRenderer::MaterialsSignature() const {
    // A hash of which materials and in which state: cheap enough to take every frame.
    uint64_t h = 0xCBF29CE484222325ull ^ materials_.size();
    for (auto& m : materials_) {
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
