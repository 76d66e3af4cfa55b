#include "engine/render/StaticBatcher.h"

#include <algorithm>

#include "engine/render/RenderStats.h"
#include "engine/scene/SceneObject.h"

namespace zx::render {

size_t StaticBatcher::KeyHash::operator()(const Key& k) const {
    size_t h = std::hash<Vec3i>()(k.region);
    h ^= std::hash<const void*>()(k.material) + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    h ^= size_t(k.layer) * 31 + size_t(k.shadows) * 7 + size_t(k.receive);
    return h;
}

void StaticBatcher::Add(MeshRenderer& r) {
    if (!order_.Insert(&r)) return;
    entries_[&r];  // attached at the next update
}

void StaticBatcher::Remove(MeshRenderer& r) {
    auto it = entries_.find(&r);
    if (it == entries_.end()) return;
    Detach(&r, it->second);
    entries_.erase(it);
    order_.Erase(&r);
}

void StaticBatcher::Detach(MeshRenderer* r, Entry& e) {
    for (size_t b : e.batches) {
        Batch& batch = *batches_[b];
        std::erase_if(batch.members, [r](auto& m) { return m.first == r; });
        batch.dirty = true;
    }
    e.batches.clear();
}

void StaticBatcher::Attach(MeshRenderer* r, Entry& e) {
    e.mesh = r->mesh.get();
    e.meshVersion = e.mesh ? e.mesh->Version() : 0;
    e.transformVersion = r->Object().TransformVersion();
    e.materials = r->MaterialsSignature();
    e.layer = r->Object().layer;
    e.shadows = r->castShadows, e.receive = r->receiveShadows;
    if (!e.mesh || e.mesh->VertexCount() == 0) return;
    Bounds world = r->WorldBounds();
    Vec3i region = Vec3i(glm::floor(world.Center() / regionSize_));
    for (int s = 0; s < e.mesh->SubMeshCount(); s++) {
        const std::shared_ptr<Material>& m = r->MaterialFor(s);
        if (!m || m->Transparent() || e.mesh->Triangles(s).empty()) continue;
        Key key{region, m.get(), e.layer, e.shadows, e.receive};
        auto [it, made] = index_.try_emplace(key, batches_.size());
        if (made) batches_.push_back(std::make_unique<Batch>());
        Batch& batch = *batches_[it->second];
        batch.material = m;
        batch.layer = e.layer, batch.shadows = e.shadows, batch.receiveShadows = e.receive;
        batch.members.emplace_back(r, s);
        batch.dirty = true;
        if (std::find(e.batches.begin(), e.batches.end(), it->second) == e.batches.end())
            e.batches.push_back(it->second);
    }
}

void StaticBatcher::Update() {
    for (MeshRenderer* r : order_) {
        Entry& e = entries_[r];
        const Mesh* mesh = r->mesh.get();
        bool changed = e.mesh != mesh || (mesh && mesh->Version() != e.meshVersion) ||
                       r->Object().TransformVersion() != e.transformVersion || r->MaterialsSignature() != e.materials ||
                       r->Object().layer != e.layer || r->castShadows != e.shadows || r->receiveShadows != e.receive ||
                       e.fresh;
        if (!changed) continue;
        Detach(r, e);
        Attach(r, e);
        e.fresh = false;
    }
    for (auto& b : batches_)
        if (b->dirty) Merge(*b);
}

void StaticBatcher::Merge(Batch& batch) {
    batch.dirty = false;
    Stats().batchRebuilds++;
    size_t vertices = 0, indices = 0;
    bool colors = false, tangents = false;
    for (auto& [r, s] : batch.members) {
        vertices += r->mesh->VertexCount();
        indices += r->mesh->Triangles(s).size();
        colors |= r->mesh->Colors().size() == r->mesh->VertexCount();
        tangents |= r->mesh->Tangents().size() == r->mesh->VertexCount();
    }
    std::vector<Vec3> positions, normals;
    std::vector<Vec4> tangentList;
    std::vector<Vec2> uvs;
    std::vector<Color32> colorList;
    std::vector<uint32_t> triangles;
    positions.reserve(vertices), normals.reserve(vertices), uvs.reserve(vertices), triangles.reserve(indices);
    if (tangents) tangentList.reserve(vertices);
    if (colors) colorList.reserve(vertices);
    // A member's whole vertex list goes in once, however many of its sub-meshes share the batch.
    std::unordered_map<const MeshRenderer*, uint32_t> base;
    for (auto& [r, s] : batch.members) {
        const Mesh& m = *r->mesh;
        auto [it, fresh] = base.try_emplace(r, uint32_t(positions.size()));
        if (fresh) {
            Mat4 world = r->Object().LocalToWorld();
            Mat3 normalMatrix = glm::transpose(glm::inverse(Mat3(world)));
            Mat3 linear(world);
            size_t n = m.VertexCount();
            bool hasNormals = m.Normals().size() == n, hasTangents = m.Tangents().size() == n;
            bool hasUvs = m.Uvs().size() == n, hasColors = m.Colors().size() == n;
            for (size_t i = 0; i < n; i++) {
                positions.push_back(Vec3(world * Vec4(m.Vertices()[i], 1)));
                normals.push_back(hasNormals ? normalMatrix * m.Normals()[i] : kUp);
                uvs.push_back(hasUvs ? m.Uvs()[i] : Vec2(0));
                if (tangents)
                    tangentList.push_back(hasTangents ? Vec4(linear * Vec3(m.Tangents()[i]), m.Tangents()[i].w)
                                                      : Vec4(1, 0, 0, 1));
                if (colors) colorList.push_back(hasColors ? m.Colors()[i] : Color32{255, 255, 255, 255});
            }
        }
        for (uint32_t i : m.Triangles(s)) triangles.push_back(i + it->second);
    }
    batch.mesh.Clear();
    batch.mesh.SetVertices(std::move(positions));
    batch.mesh.SetNormals(std::move(normals));
    batch.mesh.SetUvs(std::move(uvs));
    if (tangents) batch.mesh.SetTangents(std::move(tangentList));
    if (colors) batch.mesh.SetColors(std::move(colorList));
    batch.mesh.SetSubMeshCount(1);
    batch.mesh.SetTriangles(std::move(triangles), 0);
    batch.bounds = batch.mesh.GetBounds();
}

}  // namespace zx::render
