#include "world/store/ChunkPresenter.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "base/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "world/mesh/ChunkMesh.h"
#include "world/store/Substance.h"
#include "world/store/VoxelComponent.h"

namespace zx {

namespace {

render::MeshRenderer& RendererOf(VoxelComponent& chunk) {
    SceneObject& o = chunk.Object();
    if (auto* r = o.GetComponent<render::MeshRenderer>()) return *r;
    auto& r = o.AddComponent<render::MeshRenderer>();
    r.SetMesh(chunk.Chunk().mesh);
    r.GetMesh()->name = o.name;
    r.SetCastShadows(render::ShadowCasting::TwoSided);
    r.SetBatched(true);
    // A substance's chunk in play tells its play object what the camera sees of it.
    r.onVisibilityChanged = [object = Handle<SceneObject>(o)](bool visible) {
        SceneObject* self = object.Get();
        if (!self || !self->Parent()) return;
        auto* component = self->GetComponent<VoxelComponent>();
        if (!component || !component->GetSubstance()) return;
        VoxelArray* store = component->GetVoxelArray();
        if (!store || store->InEditor()) return;
        for (const auto& c : self->Parent()->Components())
            if (auto* receiver = dynamic_cast<ChunkVisibilityReceiver*>(c.get()); receiver && !c->Destroyed())
                receiver->ChunkVisibilityChanged(visible);
    };
    return r;
}

/// The chunk draws its own mesh, with a material for each of its sub-meshes.
void ShowMesh(const VoxelComponent& chunk, render::MeshRenderer& renderer) {
    renderer.SetMesh(chunk.Chunk().mesh);
    renderer.SetMaterials(chunk.Chunk().materials);
}

/// The chunk's triangles, each once: overlays and highlights repeat the triangles of the paint
/// below them, and collisions must not count them twice. The vertices are the mesh's own, read
/// where it keeps them: so a hit's texture point is found in the mesh. A rebuild that moves them
/// sets the collider's mesh anew; one that leaves them as they were keeps them in place.
CollisionMeshPtr CollisionMeshOf(const std::shared_ptr<render::Mesh>& chunkMesh) {
    const render::Mesh& source = *chunkMesh;
    auto mesh = std::make_shared<CollisionMesh>();
    mesh->sharedVertices = source.Vertices();
    mesh->keeper = chunkMesh;
    // The sub-meshes' triangles one after another, each triangle's corners as one key beside the
    // triangle's number, sorted: the first of a run of equal keys is where the triangle first
    // appears, and the rest repeat it. A few allocations for the chunk, where a set of the keys
    // made one for every triangle.
    std::vector<uint32_t> corners;
    corners.reserve(3 * source.TriangleCount());
    for (int s = 0; s < source.SubMeshCount(); s++) {
        const std::vector<uint32_t>& triangles = source.Triangles(s);
        corners.insert(corners.end(), triangles.begin(), triangles.begin() + std::ptrdiff_t(triangles.size() / 3 * 3));
    }
    size_t count = corners.size() / 3;
    std::vector<std::pair<uint64_t, uint32_t>> keys(count);
    for (size_t t = 0; t < count; t++) {
        uint64_t a = corners[3 * t], b = corners[3 * t + 1], c = corners[3 * t + 2];
        keys[t] = {a << 42 | b << 21 | c, uint32_t(t)};
    }
    std::sort(keys.begin(), keys.end());
    std::vector<bool> repeated(count);
    size_t kept = count;
    for (size_t i = 1; i < count; i++)
        if (keys[i].first == keys[i - 1].first) repeated[keys[i].second] = true, kept--;
    mesh->indices.reserve(3 * kept);
    for (size_t t = 0; t < count; t++)
        if (!repeated[t])
            mesh->indices.insert(mesh->indices.end(), corners.begin() + std::ptrdiff_t(3 * t),
                                 corners.begin() + std::ptrdiff_t(3 * t + 3));
    return mesh;
}

/// Whether two collision meshes have the same vertices, bit for bit, and the same triangles.
/// Vertices read elsewhere must also lie in the same place, where the kept shape reads them.
bool SameTriangles(const CollisionMesh& a, const CollisionMesh& b) {
    std::span<const Vec3> va = a.Vertices(), vb = b.Vertices();
    if (va.size() != vb.size() || a.indices != b.indices || !a.uvs.empty() || !b.uvs.empty()) return false;
    if (va.empty()) return true;
    if (a.keeper || b.keeper) return va.data() == vb.data();
    return std::memcmp(va.data(), vb.data(), va.size() * sizeof(Vec3)) == 0;
}

void RemoveColliders(SceneObject& o) {
    for (auto* c : o.GetComponents<MeshCollider>()) c->Destroy();
    for (auto* c : o.GetComponents<BoxCollider>()) c->Destroy();
}

/// The points of a bevelled voxel's own shape, or none when they enclose nothing. Points that
/// all lie in one plane get a second layer just behind it, towards `inside` (the cell's centre),
/// so the hull is thin but not flat and stays within the cell.
std::vector<Vec3> HullPoints(const ChunkMesh& shape, Vec3 inside) {
    std::vector<Vec3> points = shape.positions;
    if (points.size() < 3) return {};
    Vec3 p0 = points[0], p1 = p0;
    for (Vec3 p : points)
        if (glm::distance(p, p0) > glm::distance(p1, p0)) p1 = p;
    Vec3 normal{0};
    for (Vec3 p : points) {
        Vec3 n = glm::cross(p1 - p0, p - p0);
        if (glm::dot(n, n) > glm::dot(normal, normal)) normal = n;
    }
    if (glm::dot(normal, normal) < 1e-12f) return {};  // all on one line, or one point
    normal = glm::normalize(normal);
    float thickness = 0;
    for (Vec3 p : points) thickness = std::max(thickness, std::abs(glm::dot(p - p0, normal)));
    if (thickness < 1e-4f) {
        constexpr float kThin = 0.02f;
        if (glm::dot(inside - p0, normal) < 0) normal = -normal;
        size_t n = points.size();
        for (size_t i = 0; i < n; i++) points.push_back(points[i] + normal * kThin);
    }
    return points;
}

void BuildVoxelTriggers(VoxelComponent& chunk) {
    SceneObject& o = chunk.Object();
    RemoveColliders(o);
    auto* table = o.GetComponent<ChunkVoxelColliders>();
    if (!table) table = &o.AddComponent<ChunkVoxelColliders>();
    table->voxelColliders.assign(chunk.Positions().size(), {});
    VoxelArray* store = chunk.GetVoxelArray();
    if (!store) return;
    // Colliders are placed in the chunk's own frame, as its mesh is: the store's frame, which
    // the chunk object carries along wherever play (or a copy) puts it.
    ChunkMeshBuilder builder;
    ChunkMesh shape;
    for (size_t i = 0; i < chunk.Positions().size(); i++) {
        Vec3i position = chunk.Positions()[i];
        const Voxel* voxel = store->FindVoxel(position);
        if (!voxel) continue;
        Collider* collider = nullptr;
        bool bevelled = std::any_of(voxel->edges.begin(), voxel->edges.end(), [](VoxelEdge e) { return e.HasBevel(); });
        if (bevelled) {
            Vec3i one[] = {position};
            if (!builder.Build(*store, one, Vec3(0), shape)) {
                LogError("Vertex indices don't match!");
                return;  // the colliders made so far stay
            }
            std::vector<Vec3> points = HullPoints(shape, Vec3(position) + 0.5f);
            if (points.empty()) continue;
            auto hull = std::make_shared<CollisionMesh>();
            hull->vertices = std::move(points);
            auto& mc = o.AddComponent<MeshCollider>();
            mc.SetConvex(true);
            mc.SetMesh(std::move(hull));
            collider = &mc;
        } else {
            auto& box = o.AddComponent<BoxCollider>();
            box.SetSize(Vec3(1));
            box.SetCenter(Vec3(position) + Vec3(0.5f));
            collider = &box;
        }
        collider->SetTrigger(true);
        table->voxelColliders[i] = Handle<Collider>(*collider);
    }
}

/// In play a substance's chunk is drawn only once its behaviors switch it on. A substance may
/// move, so its chunks are drawn by themselves rather than merged with the still world.
void ShowAsItsGroup(render::MeshRenderer& renderer, const Substance* substance, bool inEditor) {
    renderer.SetEnabled(!substance || inEditor);
    renderer.SetBatched(!substance);
}

}  // namespace

void ChunkPresenter::ChunkCreated(VoxelComponent& chunk) {
    RendererOf(chunk);
}

void ChunkPresenter::ChunkCopied(const VoxelChunk& /*original*/, VoxelComponent& copy) {
    // A copy draws the same mesh, starts as its original's chunk started, and gets its colliders
    // as the original does in play; its own behaviors take it on from there.
    render::MeshRenderer& r = RendererOf(copy);
    ShowMesh(copy, r);
    VoxelArray* store = copy.GetVoxelArray();
    ShowAsItsGroup(r, copy.GetSubstance(), store && store->InEditor());
    BuildVoxelTriggers(copy);
}

void ChunkPresenter::ChunkRebuilt(VoxelComponent& chunk, bool inEditor) {
    render::MeshRenderer& renderer = RendererOf(chunk);
    ShowMesh(chunk, renderer);
    Substance* substance = chunk.GetSubstance();
    ShowAsItsGroup(renderer, substance, inEditor);
    if (substance && !inEditor) return BuildVoxelTriggers(chunk);
    SceneObject& o = chunk.Object();
    for (auto* c : o.GetComponents<BoxCollider>()) c->Destroy();
    auto* collider = o.GetComponent<MeshCollider>();
    if (!collider) collider = &o.AddComponent<MeshCollider>();
    CollisionMeshPtr shape = CollisionMeshOf(chunk.Chunk().mesh);
    // The chunks around an edit are rebuilt with it, and most keep their triangles: their
    // collider keeps its shape, whose tree would otherwise be built again.
    if (!collider->IsConvex() && !collider->IsTrigger() && collider->Mesh() && SameTriangles(*collider->Mesh(), *shape))
        return;
    collider->SetConvex(false);
    collider->SetTrigger(false);
    collider->SetMesh(std::move(shape));
}

Vec3i ChunkPresenter::GetVoxelForCollider(const VoxelComponent& chunk, const Collider& collider) {
    auto* table = chunk.Object().GetComponent<ChunkVoxelColliders>();
    if (!table) return VoxelArray::NONE;
    for (size_t i = 0; i < table->voxelColliders.size() && i < chunk.Positions().size(); i++)
        if (table->voxelColliders[i].Get() == &collider) return chunk.Positions()[i];
    return VoxelArray::NONE;
}

}  // namespace zx
