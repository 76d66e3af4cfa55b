#include "engine/render/StaticBatcher.h"

#include <algorithm>
#include <span>

#include "base/FetchAhead.h"
#include "engine/render/GpuContext.h"
#include "engine/render/RenderStats.h"
#include "engine/scene/Scene.h"

namespace zx::render {

size_t StaticBatcher::KeyHash::operator()(const Key& k) const {
    size_t h = std::hash<Vec3i>()(k.region);
    h ^= std::hash<const void*>()(k.material) + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    h ^= size_t(k.layer) * 31 + size_t(k.shadows) * 7 + size_t(k.receive);
    return h;
}

void StaticBatcher::Add(MeshRenderer& r) {
    auto [it, made] = entries_.try_emplace(&r);
    if (!made) return;
    if (!scene_) scene_ = &r.GetScene(), watcher_ = scene_->AddChangeWatcher();
    it->second.renderer = &r;  // attached at the next update
    order_.Insert(&r);
    byObject_.emplace(&r.Object(), &r);
    r.Object().WatchChanges(watcher_);
    r.batcher_ = this;
    r.batchSeen_.fresh = true;
    Follow(r);
    Queue(r);
}

void StaticBatcher::Remove(MeshRenderer& r) {
    auto it = entries_.find(&r);
    if (it == entries_.end()) return;
    Detach(it->second);
    Unfollow(r);
    if (r.batchQueued_) std::erase(queued_, &r), r.batchQueued_ = false;
    auto [first, last] = byObject_.equal_range(&r.Object());
    for (auto at = first; at != last; ++at)
        if (at->second == &r) {
            byObject_.erase(at);
            break;
        }
    r.batcher_ = nullptr;
    order_.Erase(&r);
    entries_.erase(it);
    // The scene need not keep a list of changes for a batcher without members.
    if (entries_.empty() && scene_) scene_->RemoveChangeWatcher(watcher_), scene_ = nullptr;
}

void StaticBatcher::Queue(MeshRenderer& r) {
    // Visibility may look before the next update or after it, so it hears of every change;
    // a member's changes in a row (a mesh refilled stream by stream) are told once.
    Handle<MeshRenderer> member(r);
    if (mayHaveChanged_.empty() || mayHaveChanged_.back() != member) mayHaveChanged_.push_back(member);
    if (r.batchQueued_) return;
    r.batchQueued_ = true;
    queued_.push_back(&r);
}

void StaticBatcher::QueueChangedObjects() {
    if (!scene_) return;
    scene_->TakeChanged(watcher_, changedObjects_);
    for (const SceneObject* o : changedObjects_) QueueObject(*o);
}

void StaticBatcher::TakeMayHaveChanged(std::vector<Handle<MeshRenderer>>& out) {
    QueueChangedObjects();
    out.clear();
    out.swap(mayHaveChanged_);
}

void StaticBatcher::Follow(MeshRenderer& r) {
    if (r.mesh_) r.mesh_->batchedBy_.push_back(&r);
}

void StaticBatcher::Unfollow(MeshRenderer& r) {
    if (r.mesh_) std::erase(r.mesh_->batchedBy_, &r);
}

void StaticBatcher::QueueObject(const SceneObject& o) {
    auto [first, last] = byObject_.equal_range(&o);
    for (auto at = first; at != last; ++at) Queue(*at->second);
    for (const SceneObject* child : o.Children()) QueueObject(*child);
}

uint64_t StaticBatcher::MaterialList(const MeshRenderer& r) {
    // A chunk lists a material per sub-mesh, and a large world has thousands of them: the terms
    // are independent of each other, so that the loads overlap instead of waiting on a chain.
    // Each place has an odd factor of its own, so any one material swapped, or two swapping
    // places, changes the sum.
    uint64_t h = r.materials_.size();
    for (size_t i = 0; i < r.materials_.size(); i++)
        h += reinterpret_cast<uintptr_t>(r.materials_[i].get()) * (0x9E3779B97F4A7C15ull + 2 * i);
    return h;
}

void StaticBatcher::Detach(Entry& e) {
    // Every member is merged between updates, and an update detaches each member once before
    // it attaches it again, so what leaves lies among the merged members and is dropped from
    // them at the merge.
    for (const Entry::Placed& placed : e.batches) {
        Batch& batch = *batches_[placed.batch];
        batch.leaving += placed.count;
        batch.gone.push_back(placed.part);
        batch.dirty = true;
    }
    e.batches.clear();
}

void StaticBatcher::Attach(Entry& e) {
    MeshRenderer* r = e.renderer;
    MeshRenderer::BatchSeen& seen = r->batchSeen_;
    seen.mesh = r->mesh_.get();
    seen.meshVersion = seen.mesh ? seen.mesh->Version() : 0;
    seen.transformVersion = r->Object().TransformVersion();
    seen.materials = r->MaterialsSignature();
    seen.materialList = MaterialList(*r);
    seen.layer = r->Object().Layer();
    seen.shadows = r->castShadows_, seen.receive = r->receiveShadows_;
    seen.fresh = false;
    seen.apart = std::any_of(r->materials_.begin(), r->materials_.end(), [](auto& m) { return m && m->Transparent(); });
    if (!seen.mesh || seen.mesh->VertexCount() == 0) return;
    Bounds world = r->WorldBounds();
    Vec3i region = Vec3i(glm::floor(world.Center() / regionSize_));
    for (int s = 0; s < seen.mesh->SubMeshCount(); s++) {
        const std::shared_ptr<Material>& m = r->MaterialFor(s);
        if (!m || m->Transparent() || seen.mesh->Triangles(s).empty()) continue;
        Key key{region, m.get(), seen.layer, seen.shadows, seen.receive};
        auto [it, made] = index_.try_emplace(key, batches_.size());
        if (made) {
            batches_.push_back(std::make_unique<Batch>());
            batches_.back()->mesh.ReleaseUploaded();
            batches_.back()->number = it->second;
        }
        Batch& batch = *batches_[it->second];
        batch.material = m;
        batch.layer = seen.layer, batch.shadows = seen.shadows, batch.receiveShadows = seen.receive;
        batch.members.emplace_back(r, s);
        batch.dirty = true;
        auto listed = std::find_if(e.batches.begin(), e.batches.end(), [&](auto& b) { return b.batch == it->second; });
        if (listed == e.batches.end())
            e.batches.push_back({it->second, 1, 0});  // its part is found at the merge
        else
            listed->count++;
    }
}

namespace {

/// What the renderer leads to: its object, its mesh and its list of materials (up to 8 of them).
void PrefetchRendererFields(const MeshRenderer& r) {
    __builtin_prefetch(&r.Object());
    if (r.GetMesh()) __builtin_prefetch(r.GetMesh().get());
    const auto* materials = reinterpret_cast<const char*>(r.Materials().data());
    if (!r.Materials().empty()) __builtin_prefetch(materials);
    if (r.Materials().size() > 4) __builtin_prefetch(materials + 64);
}

}  // namespace

bool StaticBatcher::Differs(const MeshRenderer& r, bool materialsMoved) {
    const MeshRenderer::BatchSeen& seen = r.batchSeen_;
    const Mesh* mesh = r.mesh_.get();
    return seen.fresh || seen.mesh != mesh || (mesh && mesh->Version() != seen.meshVersion) ||
           r.Object().TransformVersion() != seen.transformVersion ||
           (materialsMoved ? r.MaterialsSignature() != seen.materials : MaterialList(r) != seen.materialList) ||
           r.Object().Layer() != seen.layer || r.castShadows_ != seen.shadows || r.receiveShadows_ != seen.receive;
}

void StaticBatcher::Update() {
    QueueChangedObjects();
    auto replace = [this](MeshRenderer* r) {
        Entry& e = entries_.find(r)->second;
        Detach(e);
        Attach(e);
    };
    bool materialsMoved = Material::Changes() != materialChanges_;
    materialChanges_ = Material::Changes();
    if (materialsMoved) {
        // A material's own change is not pushed: every member is asked whether it lists one that
        // changed. What a check reads lies apart in memory (the renderer, then its object, mesh
        // and materials), so each is fetched some members ahead, the renderer first and what it
        // leads to once it has arrived, so that the waits overlap.
        WalkFetchingAhead(
            order_, 20,
            [](const MeshRenderer* next) {
                __builtin_prefetch(next);
                __builtin_prefetch(&next->mesh_);
                __builtin_prefetch(&next->batchSeen_.materialList);
                __builtin_prefetch(&next->batchSeen_.fresh);
            },
            10, [](const MeshRenderer* next) { PrefetchRendererFields(*next); },
            [&](MeshRenderer* r) {
                if (Differs(*r, true)) replace(r);
            });
    } else {
        for (MeshRenderer* r : queued_)
            if (Differs(*r, false)) replace(r);
    }
    for (MeshRenderer* r : queued_) r->batchQueued_ = false;
    queued_.clear();
    // The buffers of a context that went took with them what the batches held there alone.
    if (epoch_ != ContextEpoch()) {
        epoch_ = ContextEpoch();
        for (auto& b : batches_) b->dirty |= b->mesh.ReleasedLost();
    }
    for (auto& b : batches_)
        if (b->dirty) Merge(*b);
}

void StaticBatcher::Merge(Batch& batch) {
    batch.dirty = false;
    Stats().batchRebuilds++;
    std::vector<Batch::Part>& parts = batch.parts;
    std::vector<uint32_t>& gone = batch.gone;
    std::sort(gone.begin(), gone.end());
    gone.erase(std::unique(gone.begin(), gone.end()), gone.end());
    // Where a part starts in the members, the vertices and the indices; past the last, where the
    // next would.
    auto member = [&parts](size_t p) -> size_t {
        return p < parts.size() ? parts[p].member : parts.empty() ? 0 : parts.back().member + parts.back().entries;
    };
    auto vertexAt = [&parts](size_t p) -> uint32_t {
        return p < parts.size() ? parts[p].vertex : parts.empty() ? 0 : parts.back().vertex + parts.back().vertices;
    };
    auto indexAt = [&parts](size_t p) -> uint32_t {
        return p < parts.size() ? parts[p].index : parts.empty() ? 0 : parts.back().index + parts.back().indices;
    };
    // Of the parts, those before the first that leaves stay where they are, in the members and
    // in the streams; mostly one part leaves at a time, and the parts after it are few.
    const size_t firstGone = gone.empty() ? parts.size() : gone[0];
    // The members that left are dropped from the merged ones, whose runs the parts follow one for
    // one. Those attached since, after them, stay even where one has the address of a member that
    // left.
    if (batch.leaving) {
        auto members = batch.members.begin();
        size_t read = member(firstGone), write = read;
        auto leaves = gone.begin();
        for (size_t p = firstGone; p < parts.size(); p++) {
            if (leaves != gone.end() && *leaves == p) {
                ++leaves;
            } else {
                if (read != write)
                    std::copy(members + std::ptrdiff_t(read), members + std::ptrdiff_t(read + parts[p].entries),
                              members + std::ptrdiff_t(write));
                write += parts[p].entries;
            }
            read += parts[p].entries;
        }
        batch.members.erase(members + std::ptrdiff_t(write), members + std::ptrdiff_t(read));
        batch.merged = write;
        batch.leaving = 0;
    }
    // The streams that the members need: a change to them merges the whole batch again.
    size_t colorParts = batch.colorParts, tangentParts = batch.tangentParts;
    for (uint32_t p : gone) colorParts -= parts[p].colors, tangentParts -= parts[p].tangents;
    bool colors = colorParts > 0, tangents = tangentParts > 0;
    for (size_t i = batch.merged; i < batch.members.size(); i++) {
        const Mesh& m = *batch.members[i].first->mesh_;
        colors |= m.Colors().size() == m.VertexCount();
        tangents |= m.Tangents().size() == m.VertexCount();
    }
    // Tangents that the material's drawing does not read would be kept and uploaded for nothing;
    // a change to the material changes its members' signatures, which merges the batch again.
    tangents = tangents && batch.material && batch.material->UsesTangents();
    // The parts from `from` on leave the batch; those that follow go in again.
    auto drop = [&batch, &parts](size_t from) {
        for (size_t p = from; p < parts.size(); p++)
            batch.colorParts -= parts[p].colors, batch.tangentParts -= parts[p].tangents;
        parts.resize(from);
    };
    Mesh::Streams out;
    size_t first = 0, bounded = 0;
    // The vertices and indices at the start of the merged mesh that stay as they were: only what
    // follows them goes to the GPU again.
    size_t sameVertices = 0, sameIndices = 0;
    const bool same = colors == batch.colors && tangents == batch.tangents && !parts.empty();
    const bool released = batch.mesh.Released(), lost = batch.mesh.ReleasedLost();
    if (same && released && !lost) {
        // The buffers alone hold the parts before the first that leaves, or before what the last
        // merge gave back, if that has not gone up yet: they stay there, and the members after
        // them are merged again. The parts' ends only grow, so the first that the buffers do
        // not hold whole is found by halves.
        const size_t gpuVertices = batch.mesh.gpuVertices_, gpuIndices = batch.mesh.gpuIndices_;
        size_t kept = size_t(std::partition_point(parts.begin(), parts.begin() + std::ptrdiff_t(firstGone),
                                                  [&](const Batch::Part& part) {
                                                      return part.vertex + part.vertices <= gpuVertices &&
                                                             part.index + part.indices <= gpuIndices;
                                                  }) -
                             parts.begin());
        uint32_t vertex = vertexAt(kept), index = indexAt(kept);
        size_t from = member(kept);
        out = batch.mesh.LendStreams();
        out.positions.clear(), out.normals.clear(), out.tangents.clear(), out.uvs.clear(), out.colors.clear();
        out.triangles.clear();
        drop(kept);
        gone.clear();
        Append(batch, from, out, vertex, index);
        batch.merged = batch.members.size();
        batch.mesh.ReturnTail(std::move(out), vertex, index);
        return Bound(batch, kept);
    } else if (same && !released) {
        // The parts before the first that leaves stay where they are; those after it move up over
        // the parts that leave, their indices with them.
        out = batch.mesh.LendStreams();
        uint32_t readVertex = vertexAt(firstGone), writeVertex = readVertex;
        size_t readIndex = indexAt(firstGone), writeIndex = readIndex;
        uint32_t writeMember = uint32_t(member(firstGone));
        size_t kept = firstGone;
        sameVertices = readVertex, sameIndices = readIndex;
        auto leaves = gone.begin();
        for (size_t p = firstGone; p < parts.size(); p++) {
            Batch::Part part = parts[p];
            readVertex = part.vertex, readIndex = part.index;
            if (leaves != gone.end() && *leaves == p) {
                ++leaves;
                batch.colorParts -= part.colors, batch.tangentParts -= part.tangents;
                continue;
            }
            auto move = [&](auto& stream) {
                if (stream.empty()) return;
                std::copy(stream.begin() + readVertex, stream.begin() + readVertex + part.vertices,
                          stream.begin() + writeVertex);
            };
            if (readVertex != writeVertex) {
                move(out.positions), move(out.normals), move(out.tangents), move(out.uvs), move(out.colors);
            }
            if (readIndex != writeIndex || readVertex != writeVertex) {
                uint32_t shift = readVertex - writeVertex;
                for (size_t i = 0; i < part.indices; i++)
                    out.triangles[writeIndex + i] = out.triangles[readIndex + i] - shift;
            }
            part.member = writeMember, part.vertex = writeVertex, part.index = uint32_t(writeIndex);
            parts[kept] = part;
            if (kept != p) NotePart(batch, uint32_t(kept));
            writeVertex += part.vertices, writeIndex += part.indices, writeMember += part.entries;
            kept++;
        }
        parts.resize(kept);
        auto cut = [&](auto& stream) {
            if (!stream.empty()) stream.resize(writeVertex);
        };
        cut(out.positions), cut(out.normals), cut(out.tangents), cut(out.uvs), cut(out.colors);
        out.triangles.resize(writeIndex);
        first = batch.merged;
        bounded = firstGone;
    } else {
        drop(0);
    }
    batch.colors = colors, batch.tangents = tangents;
    gone.clear();
    Append(batch, first, out, 0, 0);
    batch.merged = batch.members.size();
    batch.mesh.ReturnStreams(std::move(out), sameVertices, sameIndices);
    Bound(batch, bounded);
}

void StaticBatcher::NotePart(const Batch& batch, uint32_t part) {
    Entry& e = entries_.find(batch.parts[part].renderer)->second;
    for (Entry::Placed& placed : e.batches)
        if (placed.batch == batch.number) placed.part = part;
}

void StaticBatcher::Bound(Batch& batch, size_t from) {
    // The parts' boxes together are the merged mesh's box, without another pass over all of its
    // vertices. Each part's box is taken in as `Bounds::Encapsulate` takes its two corners, on
    // each axis apart, so that the sides stay in registers over the thousands of parts. Each part
    // keeps the box so far, so that a merge that keeps the parts before one goes on from there.
    float low[3] = {0, 0, 0}, high[3] = {0, 0, 0};
    bool any = false;
    if (from > 0) {
        const Batch::Part& before = batch.parts[from - 1];
        any = before.anyUpTo;
        for (int k = 0; k < 3; k++) low[k] = before.upTo.min[k], high[k] = before.upTo.max[k];
    }
    for (size_t p = from; p < batch.parts.size(); p++) {
        Batch::Part& part = batch.parts[p];
        if (part.vertices) {
            for (int k = 0; k < 3; k++) {
                float a = part.box.min[k], b = part.box.max[k];
                if (!any) {
                    low[k] = a, high[k] = b;
                    continue;
                }
                low[k] = a < low[k] ? a : low[k], high[k] = high[k] < a ? a : high[k];
                low[k] = b < low[k] ? b : low[k], high[k] = high[k] < b ? b : high[k];
            }
            any = true;
        }
        part.anyUpTo = any;
        part.upTo = {Vec3(low[0], low[1], low[2]), Vec3(high[0], high[1], high[2])};
    }
    batch.bounds = {Vec3(low[0], low[1], low[2]), Vec3(high[0], high[1], high[2])};
}

void StaticBatcher::Append(Batch& batch, size_t first, Mesh::Streams& out, size_t base, size_t indexBase) {
    // Only the vertices that the batch's sub-meshes use go in: a chunk's mesh holds every one of
    // its materials, and each of its batches needs a part of it. A member's sub-meshes in the
    // batch follow each other, and each uses a run of the vertices; runs that touch are joined,
    // so that no vertex goes in twice for one member.
    spans_.clear(), runs_.clear();
    size_t vertices = base + out.positions.size(), indices = out.triangles.size();
    for (size_t i = first; i < batch.members.size();) {
        MeshRenderer* r = batch.members[i].first;
        const Mesh& m = *r->mesh_;
        size_t firstSpan = spans_.size(), firstEntry = i;
        size_t runIndices = 0;
        for (; i < batch.members.size() && batch.members[i].first == r; i++) {
            const std::vector<uint32_t>& t = m.Triangles(batch.members[i].second);
            runIndices += t.size();
            if (t.empty()) continue;
            auto [low, high] = std::minmax_element(t.begin(), t.end());
            spans_.push_back({*low, *high + 1, 0});
        }
        std::sort(spans_.begin() + std::ptrdiff_t(firstSpan), spans_.end(),
                  [](const Span& a, const Span& b) { return a.begin < b.begin; });
        size_t joined = firstSpan;
        for (size_t k = firstSpan; k < spans_.size(); k++) {
            if (joined > firstSpan && spans_[k].begin <= spans_[joined - 1].end)
                spans_[joined - 1].end = std::max(spans_[joined - 1].end, spans_[k].end);
            else
                spans_[joined++] = spans_[k];
        }
        spans_.resize(joined);
        runs_.emplace_back(firstSpan, joined);
        size_t runVertices = 0;
        for (size_t k = firstSpan; k < joined; k++) {
            spans_[k].base = uint32_t(vertices + runVertices);
            runVertices += spans_[k].end - spans_[k].begin;
        }
        bool hasColors = m.Colors().size() == m.VertexCount(), hasTangents = m.Tangents().size() == m.VertexCount();
        batch.parts.push_back({r, uint32_t(i - firstEntry), uint32_t(runVertices), uint32_t(runIndices),
                               uint32_t(firstEntry), uint32_t(vertices), uint32_t(indexBase + indices), hasColors,
                               hasTangents, false, Bounds{}, Bounds{}});
        batch.colorParts += hasColors, batch.tangentParts += hasTangents;
        NotePart(batch, uint32_t(batch.parts.size() - 1));
        vertices += runVertices, indices += runIndices;
    }
    const bool colors = batch.colors, tangents = batch.tangents;
    vertices -= base;
    out.positions.reserve(vertices), out.normals.reserve(vertices), out.uvs.reserve(vertices);
    out.triangles.reserve(indices);
    if (tangents) out.tangents.reserve(vertices);
    if (colors) out.colors.reserve(vertices);
    const size_t firstPart = batch.parts.size() - runs_.size();
    for (size_t i = first, run = 0; i < batch.members.size(); run++) {
        MeshRenderer* r = batch.members[i].first;
        const Mesh& m = *r->mesh_;
        Bounds& box = batch.parts[firstPart + run].box;
        const size_t firstVertex = out.positions.size();
        auto spans = std::span(spans_).subspan(runs_[run].first, runs_[run].second - runs_[run].first);
        Mat4 world = r->Object().LocalToWorld();
        Mat3 normalMatrix = glm::transpose(glm::inverse(Mat3(world)));
        Mat3 linear(world);
        size_t n = m.VertexCount();
        bool hasNormals = m.Normals().size() == n, hasTangents = m.Tangents().size() == n;
        bool hasUvs = m.Uvs().size() == n, hasColors = m.Colors().size() == n;
        for (const Span& part : spans)
            for (uint32_t v = part.begin; v < part.end; v++) {
                Vec3 p(world * Vec4(m.Vertices()[v], 1));
                if (out.positions.size() == firstVertex)
                    box = {p, p};
                else
                    box.Encapsulate(p);
                out.positions.push_back(p);
                out.normals.push_back(hasNormals ? normalMatrix * m.Normals()[v] : kUp);
                out.uvs.push_back(hasUvs ? m.Uvs()[v] : Vec2(0));
                if (tangents)
                    out.tangents.push_back(hasTangents ? Vec4(linear * Vec3(m.Tangents()[v]), m.Tangents()[v].w)
                                                       : Vec4(1, 0, 0, 1));
                if (colors) out.colors.push_back(hasColors ? m.Colors()[v] : Color32{255, 255, 255, 255});
            }
        for (; i < batch.members.size() && batch.members[i].first == r; i++) {
            const std::vector<uint32_t>& t = m.Triangles(batch.members[i].second);
            if (t.empty()) continue;
            // The joined run that holds one of the sub-mesh's indices holds all of them.
            auto holder = std::prev(std::upper_bound(spans.begin(), spans.end(), t[0],
                                                     [](uint32_t index, const Span& s) { return index < s.begin; }));
            uint32_t shift = holder->base - holder->begin;  // wraps, and wraps back when added
            for (uint32_t index : t) out.triangles.push_back(index + shift);
        }
    }
}

}  // namespace zx::render
