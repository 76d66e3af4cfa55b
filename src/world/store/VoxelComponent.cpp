/*
 * Ties a chunk's data to a scene object and turns marks into rebuilds. Marking raises the chunk's
 * flag and lists it once with its store, which does the rebuilding; a component that starts while
 * marked, or is told to update immediately, asks the store for the rebuild at once. Copies carry
 * their own data without a group, so marking passes them by.
 */
#include "world/store/VoxelComponent.h"

#include <string>

#include <fmt/format.h>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "world/store/Substance.h"
#include "world/store/VoxelArray.h"

namespace zx {

MaterialRef VoxelComponent::selectedMaterial = nullptr;
MaterialRef VoxelComponent::xRayMaterial = nullptr;
std::array<MaterialRef, 16> VoxelComponent::highlightMaterials{};

void MarkChunk(const std::shared_ptr<VoxelChunk>& chunk) {
    // A chunk that left its group (or a copy) is never rebuilt; a marked one is listed once.
    if (!chunk || chunk->updateFlag || !chunk->group) return;
    // The flag doubles as the list's duplicate check: ten marks before a rebuild leave one entry.
    chunk->updateFlag = true;
    if (VoxelArray* store = chunk->voxelArray.Get()) store->markedChunks_.push_back(chunk);
}

void VoxelComponent::Awake() {
    Object().tag = "Voxel";
}

void VoxelComponent::Start() {
    // A chunk made and marked during a frame rebuilds as it starts, ahead of what starts after it
    // (in play, the entities and behaviors that switch its drawing and colliders).
    if (chunk_->updateFlag) UpdateVoxelImmediate();
}

void VoxelComponent::UpdateVoxel() {
    MarkChunk(chunk_);
}

void VoxelComponent::UpdateVoxelImmediate() {
    // Cleared before the rebuild, so that a mark raised while it runs is not swallowed by
    // MarkChunk's flag test.
    chunk_->updateFlag = false;
    if (VoxelArray* store = GetVoxelArray()) store->RebuildChunk(*this);
}

// One voxel can answer for the whole chunk, because a group holds either world voxels or those of
// a single substance. The answer is looked up live in the store.
Substance* VoxelComponent::GetSubstance() const {
    VoxelArray* store = GetVoxelArray();
    if (!store || chunk_->positions.empty()) return nullptr;
    return store->SubstanceAt(chunk_->positions.front());
}

VoxelFaceLoc VoxelComponent::GetVoxelFaceForVertex(int vertex) const {
    return FaceForVertex(chunk_->faceVertexIndices, vertex);
}

VoxelComponent& VoxelComponent::MakeCopy(const VoxelChunk& chunk, SceneObject& parent, std::string name,
                                         std::string tag, int layer) {
    auto copy = std::make_shared<VoxelChunk>();
    copy->origin = chunk.origin;
    copy->positions = chunk.positions;
    copy->voxelArray = chunk.voxelArray;
    // The mesh is copied by value: a rebuild refills the original's mesh in place, so a shared
    // pointer would change the copy too.
    const render::Mesh& from = *chunk.mesh;
    render::Mesh& mesh = *copy->mesh;
    mesh.SetVertices(from.Vertices());
    mesh.SetUvs(from.Uvs());
    mesh.SetNormals(from.Normals());
    mesh.SetTangents(from.Tangents());
    mesh.SetColors(from.Colors());
    mesh.SetSubMeshCount(from.SubMeshCount());
    for (int i = 0; i < from.SubMeshCount(); i++) mesh.SetTriangles(from.Triangles(i), i);
    copy->materials = chunk.materials;
    copy->faceVertexIndices = chunk.faceVertexIndices;
    copy->meshVersion = chunk.meshVersion;

    SceneObject& object = parent.GetScene().CreateObject(std::move(name), &parent);
    VoxelComponent& component = object.AddComponent<VoxelComponent>(copy);
    copy->component = Handle<VoxelComponent>(component);
    object.tag = std::move(tag);
    object.SetLayer(layer);
    // Listeners come last, when the copy's mesh, tag and layer are all set.
    if (VoxelArray* store = chunk.voxelArray.Get())
        for (const auto& listener : store->chunkListeners) listener->ChunkCopied(chunk, component);
    return component;
}

VoxelComponent& VoxelComponent::CopyOf(const VoxelChunk& chunk, SceneObject& parent) {
    // The layer a rebuild would give the chunk.
    VoxelArray* store = chunk.voxelArray.Get();
    // Without a store or any position there is no substance to ask, and the copy lands on layer 0.
    const Substance* substance =
        store && !chunk.positions.empty() ? store->SubstanceAt(chunk.positions.front()) : nullptr;
    return MakeCopy(chunk, parent, fmt::format("({}, {}, {})", chunk.origin.x, chunk.origin.y, chunk.origin.z), "Voxel",
                    substance && substance->xRay ? XRAY_LAYER : 0);
}

VoxelComponent& VoxelComponent::Clone(SceneObject& parent) const {
    return MakeCopy(*chunk_, parent, Object().name, Object().tag, Object().Layer());
}

}  // namespace zx
