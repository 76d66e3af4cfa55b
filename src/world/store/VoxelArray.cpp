#include "world/store/VoxelArray.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>
#include <utility>

#include "base/Log.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "world/entities/ObjectEntity.h"
#include "world/store/ChunkSubMeshes.h"
#include "world/store/Substance.h"
#include "world/store/VoxelComponent.h"
#include "world/store/WorldProperties.h"

namespace zx {

VoxelArray::VoxelArray() = default;

void VoxelArray::Awake() {
    world = std::make_shared<WorldProperties>(GetScene());
}

VoxelArray::~VoxelArray() {
    // Substances may outlive their world (a panel or a reference still holds one); with its
    // voxels gone they are gone too.
    for (Substance* substance : IterateSubstances()) substance->voxelGroup.Clear();
    markedChunks_.clear();
}

// Voxels.

Voxel* VoxelArray::VoxelAt(Vec3i position, bool createIfMissing) {
    if (!createIfMissing) return voxels_.Find(position);
    auto [voxel, added] = voxels_.TryEmplace(position);
    if (added) worldGroup_.AddVoxel(position, *this);
    return &voxel;
}

void VoxelArray::FindVoxels(std::span<const Vec3i> positions, std::span<const Voxel*> out) const {
    voxels_.FindEach(positions, [&](size_t i, const Voxel* voxel) { out[i] = voxel; });
}

VoxelFace VoxelArray::FaceAt(VoxelFaceLoc faceLoc) const {
    const Voxel* voxel = voxels_.Find(faceLoc.position);
    return voxel ? voxel->faces[size_t(faceLoc.faceI)] : VoxelFace{};
}

bool VoxelArray::SetFace(VoxelFaceLoc faceLoc, const VoxelFace& face) {
    Voxel* voxel = VoxelAt(faceLoc.position, !face.IsEmpty());
    if (voxel) voxel->faces[size_t(faceLoc.faceI)] = face;
    return voxel != nullptr;
}

bool VoxelArray::ChangeFace(VoxelFaceLoc faceLoc, const std::function<VoxelFace(VoxelFace)>& fn, bool createIfMissing) {
    Voxel* voxel = VoxelAt(faceLoc.position, createIfMissing);
    if (voxel) voxel->faces[size_t(faceLoc.faceI)] = fn(voxel->faces[size_t(faceLoc.faceI)]);
    return voxel != nullptr;
}

VoxelEdge VoxelArray::EdgeAt(VoxelEdgeLoc edgeLoc) const {
    const Voxel* voxel = voxels_.Find(edgeLoc.position);
    return voxel ? voxel->edges[size_t(edgeLoc.edgeI)] : VoxelEdge{};
}

bool VoxelArray::SetEdge(VoxelEdgeLoc edgeLoc, VoxelEdge edge) {
    Voxel* voxel = VoxelAt(edgeLoc.position, edge.HasBevel());
    if (voxel) voxel->edges[size_t(edgeLoc.edgeI)] = edge;
    return voxel != nullptr;
}

bool VoxelArray::ChangeEdge(VoxelEdgeLoc edgeLoc, const std::function<VoxelEdge(VoxelEdge)>& fn, bool createIfMissing) {
    Voxel* voxel = VoxelAt(edgeLoc.position, createIfMissing);
    if (voxel) voxel->edges[size_t(edgeLoc.edgeI)] = fn(voxel->edges[size_t(edgeLoc.edgeI)]);
    return voxel != nullptr;
}

void VoxelArray::RemoveVoxel(Vec3i position) {
    Voxel* voxel = voxels_.Find(position);
    std::shared_ptr<Substance> substance = voxel ? voxel->substance : nullptr;
    voxels_.Erase(position);
    if (substance) {
        substance->voxelGroup.RemoveVoxel(position);
        CountSubstanceVoxel(substance.get(), -1);
    } else {
        worldGroup_.RemoveVoxel(position);
    }
}

std::shared_ptr<Substance> VoxelArray::SetSubstance(Vec3i position, const std::shared_ptr<Substance>& substance) {
    Voxel* voxel = voxels_.Find(position);
    if (!voxel) {
        // No caller clears the substance of an empty cell; listing a position without a voxel in
        // the world group would break the group's promise that each of its positions holds one.
        if (!substance) return nullptr;
        // A new voxel goes straight to its substance, so that reading a large substance does not
        // make and destroy a world chunk object per voxel on the way.
        voxel = &voxels_.TryEmplace(position).first;
        voxel->substance = substance;
        CountSubstanceVoxel(substance.get(), +1);
        substance->voxelGroup.AddVoxel(position, *this);
        return nullptr;
    }
    // Held here: the voxel's own pointer may be the last one.
    std::shared_ptr<Substance> old = voxel->substance;
    // Out of the old group first, so that moving a chunk's only voxel destroys that chunk.
    if (old) {
        old->voxelGroup.RemoveVoxel(position);
        CountSubstanceVoxel(old.get(), -1);
    } else {
        worldGroup_.RemoveVoxel(position);
    }
    voxel->substance = substance;
    if (substance) {
        CountSubstanceVoxel(substance.get(), +1);
        substance->voxelGroup.AddVoxel(position, *this);
    } else {
        worldGroup_.AddVoxel(position, *this);
    }
    return old;
}

void VoxelArray::UpdateVoxel(Vec3i position) {
    const Voxel* voxel = voxels_.Find(position);
    if (voxel && voxel->substance)
        voxel->substance->voxelGroup.UpdateVoxel(position);
    else
        worldGroup_.UpdateVoxel(position);
}

void VoxelArray::VoxelModified(Vec3i position) {
    const Voxel* voxel = voxels_.Find(position);
    if (!voxel) return;
    if (voxel->IsEmpty())
        RemoveVoxel(position);
    else
        UpdateVoxel(position);
}

void VoxelArray::DeleteSubstance(const std::shared_ptr<Substance>& substance) {
    if (!substance) return;
    // The loop walks a snapshot and never reads `substance` again, which may go with its last
    // voxel.
    for (auto [position, voxel] : substance->voxelGroup.IterateVoxelPairs()) {
        voxel->ClearFaces();
        SetSubstance(position, nullptr);
        VoxelModified(position);
    }
}

void VoxelArray::CountSubstanceVoxel(Substance* substance, int delta) {
    size_t& count = substanceVoxels_.TryEmplace(substance, 0).first;
    count += size_t(delta);
    if (count == 0) substanceVoxels_.Erase(substance);
}

std::vector<Substance*> VoxelArray::IterateSubstances() const {
    return substanceVoxels_.Keys();
}

void VoxelArray::ForEachVoxelInBox(Vec3i min, Vec3i max, const std::function<void(Vec3i, Voxel&)>& fn) {
    auto visit = [&](Vec3i p) {
        if (Voxel* voxel = voxels_.Find(p)) fn(p, *voxel);
    };
    worldGroup_.ForEachPositionInBox(min, max, visit);
    for (Substance* substance : IterateSubstances()) substance->voxelGroup.ForEachPositionInBox(min, max, visit);
}

// Objects.

Vec3i VoxelArray::ObjectPositionKey(Vec3 position) {
    auto toEven = [](float v) {
        double twice = double(v) / OBJECT_GRID;
        double down = std::floor(twice), rest = twice - down;
        if (rest > 0.5 || (rest == 0.5 && std::fmod(down, 2.0) != 0)) down += 1;
        return int(down);
    };
    return {toEven(position.x), toEven(position.y), toEven(position.z)};
}

Vec3 VoxelArray::SnapToObjectGrid(Vec3 position) {
    return Vec3(ObjectPositionKey(position)) * OBJECT_GRID;
}

ObjectEntity* VoxelArray::ObjectAt(Vec3 position) const {
    const std::shared_ptr<ObjectEntity>* obj = objects_.Find(ObjectPositionKey(position));
    return obj ? obj->get() : nullptr;
}

void VoxelArray::AddObject(const std::shared_ptr<ObjectEntity>& obj) {
    Vec3i key = ObjectPositionKey(obj->position);
    if (const std::shared_ptr<ObjectEntity>* held = objects_.Find(key); held && *held != obj) {
        LogMessage("Object already at position!!");
        // The replaced object goes the way of any deleted one, so that its marker and previews
        // do not stay behind in the scene.
        std::shared_ptr<ObjectEntity> replaced = *held;
        DeleteObject(replaced);
    }
    objects_.InsertOrAssign(key, obj);
}

void VoxelArray::DeleteObject(const std::shared_ptr<ObjectEntity>& obj) {
    Vec3i key = ObjectPositionKey(obj->position);
    if (const std::shared_ptr<ObjectEntity>* held = objects_.Find(key); held && *held == obj)
        objects_.Erase(key);
    else
        LogMessage("This object wasn't in the voxel array!");
    if (ObjectMarkerBase* marker = obj->marker.Get(); marker && !marker->Object().Destroyed())
        marker->Object().Destroy();
    obj->marker = nullptr;
}

bool VoxelArray::MoveObject(const std::shared_ptr<ObjectEntity>& obj, Vec3 newPosition) {
    Vec3i oldKey = ObjectPositionKey(obj->position), newKey = ObjectPositionKey(newPosition);
    if (oldKey == newKey) return true;
    if (objects_.Contains(newKey)) return false;
    if (const std::shared_ptr<ObjectEntity>* held = objects_.Find(oldKey); held && *held == obj)
        objects_.Erase(oldKey);
    else
        LogMessage("This object wasn't in the voxel array!");
    objects_.InsertOrAssign(newKey, obj);
    obj->position = newPosition;
    ObjectModified(*obj);
    return true;
}

void VoxelArray::ObjectModified(ObjectEntity&) {}

// Selection.

bool VoxelArray::IsSelected(const Selectable&) const {
    return false;
}
bool VoxelArray::FaceIsSelected(VoxelFaceLoc) const {
    return false;
}
bool VoxelArray::EdgeIsSelected(VoxelEdgeLoc) const {
    return false;
}

// Chunks.

namespace {

/// Whether a material of the list reads tangents. A chunk lists one for each voxel's paint, so
/// the same one comes in runs, and each run is asked once.
template <class List, class MaterialOf>
bool AnyReadsTangents(const List& list, MaterialOf materialOf) {
    const render::Material* last = nullptr;
    for (const auto& item : list) {
        const render::Material* m = materialOf(item);
        if (!m || m == last) continue;
        if (m->UsesTangents()) return true;
        last = m;
    }
    return false;
}

/// Whether two streams hold the same values, bit for bit.
template <class T>
bool SameBits(const std::vector<T>& a, const std::vector<T>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

/// Whether the mesh already holds what the builder made: every stream and every sub-mesh's
/// triangles, bit for bit.
bool HoldsBuild(const render::Mesh& mesh, const ChunkMesh& built, bool tangentsLeftOut) {
    if (!SameBits(mesh.Vertices(), built.positions) || !SameBits(mesh.Uvs(), built.uvs) ||
        !SameBits(mesh.Normals(), built.normals) || !mesh.Colors().empty() ||
        (tangentsLeftOut ? !mesh.Tangents().empty() : !SameBits(mesh.Tangents(), built.tangents)) ||
        mesh.SubMeshCount() != int(built.subMeshes.size()))
        return false;
    for (size_t i = 0; i < built.subMeshes.size(); i++) {
        std::span<const uint32_t> triangles = built.Triangles(built.subMeshes[i]);
        const std::vector<uint32_t>& held = mesh.Triangles(int(i));
        if (held.size() != triangles.size() || !std::equal(triangles.begin(), triangles.end(), held.begin()))
            return false;
    }
    return true;
}

}  // namespace

void VoxelArray::NotifyChunkCreated(VoxelComponent& chunk) {
    for (const auto& listener : chunkListeners) listener->ChunkCreated(chunk);
}

void VoxelArray::MarkChunksLackingTangents() {
    auto mark = [](const VoxelGroup& group) {
        for (auto [origin, chunk] : group.Chunks())
            if (chunk->tangentsLeftOut && !chunk->updateFlag &&
                AnyReadsTangents(chunk->materials, [](const MaterialRef& m) { return m.get(); }))
                MarkChunk(chunk);
    };
    mark(worldGroup_);
    for (Substance* substance : IterateSubstances()) mark(substance->voxelGroup);
}

void VoxelArray::RebuildMarkedChunks() {
    // A chunk built without tangents needs them once one of its materials reads them.
    if (render::Material::Changes() != materialChanges_) {
        materialChanges_ = render::Material::Changes();
        MarkChunksLackingTangents();
    }
    // Marks made by a rebuild wait for the next frame.
    std::vector<std::shared_ptr<VoxelChunk>> marked;
    marked.swap(markedChunks_);
    for (const auto& chunk : marked) {
        if (!chunk->updateFlag) continue;  // rebuilt already, or left its group
        VoxelComponent* component = chunk->component.Get();
        if (component && !component->Destroyed())
            component->UpdateVoxelImmediate();
        else
            chunk->updateFlag = false;
    }
    marked.clear();
    if (markedChunks_.empty()) markedChunks_.swap(marked);  // keep the capacity
}

size_t VoxelArray::MarkedChunkCount() const {
    size_t n = 0;
    for (const auto& chunk : markedChunks_) n += chunk->updateFlag;
    return n;
}

void VoxelArray::TakeMesh(VoxelChunk& chunk) {
    render::Mesh& mesh = *chunk.mesh;
    // Tangents only where a material of the chunk reads them: plain paint reads none, and they are
    // a third of each vertex. A material that comes to read them later has the chunk rebuilt.
    chunk.tangentsLeftOut = !AnyReadsTangents(scratch_.subMeshes, [](const SubMesh& s) { return s.material.get(); });
    // An edit marks the chunks around the voxels it changed, and most of them come out as they
    // were: their mesh stays, so that nothing made from it (the batches, the collider's tree, what
    // was uploaded) is made again.
    if (!HoldsBuild(mesh, scratch_, chunk.tangentsLeftOut)) {
        // The new streams move into the chunk's mesh, and its old ones, emptied, are what the next
        // build fills: nothing is copied, and the builder keeps the room it had.
        // Positions that come out as they were stay where they lie, where the chunk's collider
        // reads them.
        bool samePositions = SameBits(mesh.Vertices(), scratch_.positions);
        render::Mesh::Streams old = mesh.TakeStreams();
        old.uvs.clear(), old.normals.clear(), old.tangents.clear();
        if (samePositions)
            mesh.SetVertices(std::move(old.positions));
        else
            old.positions.clear(), mesh.SetVertices(std::exchange(scratch_.positions, std::move(old.positions)));
        mesh.SetUvs(std::exchange(scratch_.uvs, std::move(old.uvs)));
        mesh.SetNormals(std::exchange(scratch_.normals, std::move(old.normals)));
        if (!chunk.tangentsLeftOut) mesh.SetTangents(std::exchange(scratch_.tangents, std::move(old.tangents)));
        mesh.SetSubMeshCount(int(scratch_.subMeshes.size()));
        for (size_t i = 0; i < scratch_.subMeshes.size(); i++) {
            auto triangles = scratch_.Triangles(scratch_.subMeshes[i]);
            mesh.SetTriangles(std::vector<uint32_t>(triangles.begin(), triangles.end()), int(i));
        }
    }
    chunk.materials.clear();
    chunk.materials.reserve(scratch_.subMeshes.size());
    for (SubMesh& subMesh : scratch_.subMeshes) chunk.materials.push_back(std::move(subMesh.material));
    std::swap(chunk.faceVertexIndices, scratch_.faceVertexIndices);
}

void VoxelArray::RebuildChunk(VoxelComponent& component) {
    VoxelChunk& chunk = *component.ChunkPtr();
    chunk.updateFlag = false;
    bool inEditor = InEditor();
    const Substance* substance = component.GetSubstance();
    component.Object().SetLayer(substance && substance->xRay ? VoxelComponent::XRAY_LAYER : 0);

    // Meshes are in the store's frame: the chunk object starts at the store's origin, and in
    // play it carries its voxels along wherever their play object takes them.
    if (!builder_.Build(*this, chunk.positions, Vec3(0), scratch_)) {
        LogError("Vertex indices don't match!");
        return;
    }
    for (size_t i = 0; i < builder_.VoxelCount(); i++) AddVoxelSubMeshes(builder_, scratch_, i, *this, inEditor);
    TakeMesh(chunk);
    chunk.meshVersion++;
    for (const auto& listener : chunkListeners) listener->ChunkRebuilt(component, inEditor);
}

}  // namespace zx
