/*
 * Keeps a mesh's vertex streams and index lists in memory and mirrors them lazily in GL buffers.
 * Setters replace a whole list, mark its dirty bit and take a new version; nothing reaches the GPU
 * until a bind finds dirty bits and uploads those streams. The counts of elements already uploaded
 * let an edit that keeps the start of a list send only its tail. After an upload the lists here
 * may be let go, and from then on sizes and offsets count the elements that the buffers alone
 * hold. Positions go in before triangles, which are checked against them.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/render/Gl.h"
#include "engine/render/GpuContext.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderStats.h"

namespace zx::render {

// GL names mean something only in the context that made them: after a context change the same
// numbers could belong to other objects, so they are not deleted then.
Mesh::~Mesh() {
    if (vao_ && glEpoch_ == ContextEpoch()) {
        glDeleteVertexArrays(1, &vao_);
        glDeleteBuffers(kStreams, buffers_);
    }
}

// The first version handed out is 1, so 0 can stand for a version not yet seen.
uint64_t Mesh::NextVersion() {
    static uint64_t last = 0;
    return ++last;
}

void Mesh::TellBatchers() {
    for (MeshRenderer* r : batchedBy_) r->BatchMemberChanged();
}

void Mesh::Clear() {
    positions_.clear(), normals_.clear(), tangents_.clear(), uvs_.clear(), colors_.clear();
    subMeshes_.clear();
    // Gives up the elements that only the buffers held, so that the next upload starts from
    // element 0 again.
    gpuVertices_ = gpuIndices_ = 0;
    for (int s = 0; s < kStreams; s++) Changed(Stream(s));
}

// Only the first sub-mesh's list is handed over; further ones are dropped by the clearing.
Mesh::Streams Mesh::TakeStreams() {
    Streams s{std::move(positions_), std::move(normals_), std::move(tangents_),
              std::move(uvs_),       std::move(colors_),  {}};
    if (!subMeshes_.empty()) s.triangles = std::move(subMeshes_[0]);
    Clear();
    return s;
}

// The positions must be in place before the triangles, whose indices are checked against them. If
// that check throws, the new vertex streams stay and the one sub-mesh is empty.
void Mesh::SetStreams(Streams s) {
    Clear();
    SetVertices(std::move(s.positions));
    SetNormals(std::move(s.normals));
    SetTangents(std::move(s.tangents));
    SetUvs(std::move(s.uvs));
    SetColors(std::move(s.colors));
    SetSubMeshCount(1);
    SetTriangles(std::move(s.triangles), 0);
}

// Unlike TakeStreams this marks nothing as changed: the upload counts must survive until
// ReturnStreams, which cuts them down to what stayed the same. In between, the mesh's own lists
// have been moved from.
Mesh::Streams Mesh::LendStreams() {
    Streams s{std::move(positions_), std::move(normals_), std::move(tangents_),
              std::move(uvs_),       std::move(colors_),  {}};
    if (!subMeshes_.empty()) s.triangles = std::move(subMeshes_[0]);
    return s;
}

// Indices are not checked here; the next upload does that. With 1,000 vertices uploaded and
// sameVertices 600, the count falls to 600 and only the vertices from 600 on are sent.
void Mesh::ReturnStreams(Streams s, size_t sameVertices, size_t sameIndices) {
    positions_ = std::move(s.positions), normals_ = std::move(s.normals), tangents_ = std::move(s.tangents);
    uvs_ = std::move(s.uvs), colors_ = std::move(s.colors);
    // What went up of several lists lay one after another, less those that were left out.
    if (subMeshes_.size() != 1) uploaded_[kIndices] = 0;
    subMeshes_.resize(1);
    subMeshes_[0] = std::move(s.triangles);
    gpuVertices_ = gpuIndices_ = 0;
    for (int k = 0; k < kIndices; k++) uploaded_[k] = std::min(uploaded_[k], sameVertices);
    uploaded_[kIndices] = std::min(uploaded_[kIndices], sameIndices);
    // Marks every stream, even one that stayed the same: its length may no longer match the
    // positions. One whose elements are all uploaded sends no bytes.
    dirty_ = (1u << kStreams) - 1;
    version_ = NextVersion();
    coarser_.clear();
    boundsValid_ = false;
    if (!batchedBy_.empty()) TellBatchers();
}

// Ask before Bind, which takes on the new context's epoch and so makes this false.
bool Mesh::ReleasedLost() const {
    return Released() && glEpoch_ != ContextEpoch();
}

// The tail's indices still count from the mesh's first vertex, not from the tail's. The two counts
// are set last because ReturnStreams zeroes them.
void Mesh::ReturnTail(Streams tail, size_t fromVertex, size_t fromIndex) {
    ReturnStreams(std::move(tail), fromVertex, fromIndex);
    gpuVertices_ = fromVertex, gpuIndices_ = fromIndex;
}

void Mesh::SetVertices(std::vector<Vec3> positions) {
    positions_ = std::move(positions);
    Changed(kPositions);
}
void Mesh::SetNormals(std::vector<Vec3> normals) {
    normals_ = std::move(normals);
    Changed(kNormals);
}
void Mesh::SetTangents(std::vector<Vec4> tangents) {
    tangents_ = std::move(tangents);
    Changed(kTangents);
}
void Mesh::SetUvs(std::vector<Vec2> uvs) {
    uvs_ = std::move(uvs);
    Changed(kUvs);
}
void Mesh::SetColors(std::vector<Color32> colors) {
    colors_ = std::move(colors);
    Changed(kColors);
}

void Mesh::SetCoarser(std::vector<Coarser> levels) {
    // Sub-meshes must match in number because materials are given out by sub-mesh index. A mesh
    // listed as its own coarser version would also own itself and never be freed.
    std::erase_if(levels, [this](const Coarser& c) {
        return !c.mesh || c.mesh.get() == this || c.mesh->SubMeshCount() != SubMeshCount();
    });
    // Within stops at the first deviation that is too large, so it relies on this order: with 0.1
    // and 0.4 listed, Within(0.2) gives the mesh at 0.1.
    std::sort(levels.begin(), levels.end(),
              [](const Coarser& a, const Coarser& b) { return a.deviation < b.deviation; });
    coarser_ = std::move(levels);
    // Takes a version directly, since Changed would clear the list just set. No stream needs
    // uploading for it.
    version_ = NextVersion();
}

void Mesh::SetSubMeshCount(int count) {
    if (count < 0) throw std::out_of_range("a mesh cannot have fewer than 0 sub-meshes");
    subMeshes_.resize(size_t(count));
    Changed(kIndices);
}

// Every check comes before the assignment, so a throw leaves the mesh as it was.
void Mesh::SetTriangles(std::vector<uint32_t> indices, int subMesh) {
    if (subMesh < 0 || subMesh >= SubMeshCount())
        throw std::out_of_range("sub-mesh " + std::to_string(subMesh) + " of " + std::to_string(SubMeshCount()));
    if (indices.size() % 3) throw std::invalid_argument("a triangle list needs three indices a triangle");
    for (uint32_t i : indices)
        if (i >= positions_.size())
            throw std::out_of_range("triangle index " + std::to_string(i) + " past the " +
                                    std::to_string(positions_.size()) + " vertices");
    subMeshes_[size_t(subMesh)] = std::move(indices);
    Changed(kIndices);
}

const std::vector<uint32_t>& Mesh::Triangles(int subMesh) const {
    if (subMesh < 0 || subMesh >= SubMeshCount())
        throw std::out_of_range("sub-mesh " + std::to_string(subMesh) + " of " + std::to_string(SubMeshCount()));
    return subMeshes_[size_t(subMesh)];
}

// Counts the lists kept here; indices that only the GPU's buffers hold are not among them.
size_t Mesh::TriangleCount() const {
    size_t n = 0;
    for (auto& s : subMeshes_) n += s.size() / 3;
    return n;
}

void Mesh::RecalculateNormals() {
    std::vector<Vec3> normals(positions_.size(), Vec3(0));
    for (auto& list : subMeshes_)
        for (size_t i = 0; i + 2 < list.size(); i += 3) {
            Vec3 a = positions_[list[i]], b = positions_[list[i + 1]], c = positions_[list[i + 2]];
            // Left-handed: clockwise triangles seen from the front face the viewer.
            Vec3 n = glm::cross(b - a, c - a);
            // The cross product is left at its full length, twice the triangle's area, which is
            // what weights the sum: a right triangle with legs 2 and 3 adds a vector of length 6.
            for (int k = 0; k < 3; k++) normals[list[i + size_t(k)]] += n;
        }
    for (Vec3& n : normals) n = SafeNormalize(n);
    SetNormals(std::move(normals));
}

// Run this after the normals are set, as each tangent is made perpendicular to its vertex's
// normal; a vertex without one is taken to face up.
void Mesh::RecalculateTangents() {
    std::vector<Vec3> t(positions_.size(), Vec3(0)), b(positions_.size(), Vec3(0));
    bool haveUvs = uvs_.size() == positions_.size();
    if (haveUvs)
        for (auto& list : subMeshes_)
            for (size_t i = 0; i + 2 < list.size(); i += 3) {
                uint32_t i0 = list[i], i1 = list[i + 1], i2 = list[i + 2];
                Vec3 e1 = positions_[i1] - positions_[i0], e2 = positions_[i2] - positions_[i0];
                Vec2 d1 = uvs_[i1] - uvs_[i0], d2 = uvs_[i2] - uvs_[i0];
                float det = d1.x * d2.y - d2.x * d1.y;
                // A triangle with almost no area in texture space gives no direction, and dividing
                // by its determinant would flood the sums with huge or infinite values.
                if (std::abs(det) < 1e-12f) continue;
                float r = 1.0f / det;
                // Solves for the directions in which u and v grow. With e1 = (2,0,0), d1 = (1,0),
                // e2 = (0,0,3), d2 = (0,1), det is 1, sdir is (2,0,0) and tdir is (0,0,3).
                Vec3 sdir = (e1 * d2.y - e2 * d1.y) * r, tdir = (e2 * d1.x - e1 * d2.x) * r;
                for (uint32_t k : {i0, i1, i2}) t[k] += sdir, b[k] += tdir;
            }
    std::vector<Vec4> tangents(positions_.size());
    for (size_t i = 0; i < positions_.size(); i++) {
        Vec3 n = i < normals_.size() ? SafeNormalize(normals_[i]) : kUp;
        Vec3 tt = SafeNormalize(t[i] - n * glm::dot(n, t[i]));
        // Without a usable tangent, an axis well away from the normal is crossed with it; a nearly
        // parallel one would give a vector near zero.
        if (tt == Vec3(0)) tt = SafeNormalize(glm::cross(std::abs(n.y) < 0.9f ? kUp : kRight, n));
        float w = glm::dot(glm::cross(n, tt), b[i]) < 0 ? -1.0f : 1.0f;
        tangents[i] = Vec4(tt, w);
    }
    SetTangents(std::move(tangents));
}

// Computed at the first call after a change. Only positions kept here count, so a box computed
// before they are released stays as it was.
const Bounds& Mesh::GetBounds() const {
    if (!boundsValid_) {
        bounds_ = {};
        if (!positions_.empty()) {
            // Starting from the first point keeps the origin out: points from x = 5 to 7 would
            // otherwise give a box from 0 to 7.
            bounds_.min = bounds_.max = positions_[0];
            for (const Vec3& p : positions_) bounds_.Encapsulate(p);
        }
        boundsValid_ = true;
    }
    return bounds_;
}

// The table is filled by an upload; before the first one, or for a sub-mesh it lacks, at() throws
// std::out_of_range.
size_t Mesh::IndexOffset(int subMesh) const {
    return offsets_.at(size_t(subMesh));
}

size_t Mesh::IndexCount(int subMesh) const {
    return counts_.at(size_t(subMesh));
}

void Mesh::UploadFrom(unsigned target, Stream s, const void* data, size_t count, size_t size, size_t from,
                      size_t base) {
    // `count` includes the `base` elements that are not in `data`. With size 12, base 100, count
    // 160 and from 100, bytes is 1,920 and kept and start are 1,200, so 720 bytes go up.
    size_t bytes = count * size, kept = base * size, start = std::max(std::min(from, count) * size, kept);
    auto at = [&](size_t byte) { return static_cast<const char*>(data) + (byte - kept); };
    if (bytes > capacity_[s] && kept) {
        // The elements that the buffer alone holds go along into a larger one.
        GLuint grown = 0;
        glGenBuffers(1, &grown);
        glBindBuffer(GL_COPY_WRITE_BUFFER, grown);
        glBufferData(GL_COPY_WRITE_BUFFER, GLsizeiptr(bytes), nullptr, GL_DYNAMIC_DRAW);
        glBindBuffer(GL_COPY_READ_BUFFER, buffers_[s]);
        glCopyBufferSubData(GL_COPY_READ_BUFFER, GL_COPY_WRITE_BUFFER, 0, 0, GLsizeiptr(kept));
        glBufferSubData(GL_COPY_WRITE_BUFFER, GLintptr(kept), GLsizeiptr(bytes - kept), data);
        glDeleteBuffers(1, &buffers_[s]);
        buffers_[s] = grown;
        // Deleting the old buffer also dropped its binding, so the new one takes its place on the
        // target. For vertex streams, Upload then points the attribute at it.
        glBindBuffer(target, grown);
        capacity_[s] = bytes;
        start = kept;
    } else if (bytes > capacity_[s]) {
        // New storage loses the old contents, so everything is sent, whatever `from` says.
        glBufferData(target, GLsizeiptr(bytes), data, GL_DYNAMIC_DRAW);
        capacity_[s] = bytes;
        start = 0;
    } else if (bytes > start) {
        glBufferSubData(target, GLintptr(start), GLsizeiptr(bytes - start), at(start));
    }
    Stats().bytesUploaded += int64_t(bytes - start);
    uploaded_[s] = count;
}

// Needs this mesh's vertex array bound, since the attribute settings are recorded in it; Bind sees
// to that.
void Mesh::Upload() {
    // The streams here hold the vertices from gpuVertices_ on, and the list its indices from
    // gpuIndices_ on; the buffers hold those before them.
    const size_t n = VertexCount(), here = positions_.size();
    struct StreamInfo {
        const void* data;
        size_t count, bytes;
        GLint components;
        GLenum type;
        GLboolean normalized;
    };
    const StreamInfo streams[] = {
        {positions_.data(), positions_.size(), sizeof(Vec3), 3, GL_FLOAT, GL_FALSE},
        {normals_.data(), normals_.size(), sizeof(Vec3), 3, GL_FLOAT, GL_FALSE},
        {tangents_.data(), tangents_.size(), sizeof(Vec4), 4, GL_FLOAT, GL_FALSE},
        {uvs_.data(), uvs_.size(), sizeof(Vec2), 2, GL_FLOAT, GL_FALSE},
        {colors_.data(), colors_.size(), sizeof(Color32), 4, GL_UNSIGNED_BYTE, GL_TRUE},
    };
    // A stream of the wrong length is left out, so a dirty position stream re-checks them all.
    if (dirty_ & (1u << kPositions)) dirty_ |= (1u << kIndices) - 1;
    for (int s = 0; s < kIndices; s++) {
        if (!(dirty_ & (1u << s))) continue;
        const StreamInfo& info = streams[s];
        // A stream is also unusable if the vertices held by the buffers alone lack it: colours for
        // a tail of 20 cannot serve the 100 vertices before it.
        if (info.count != here || n == 0 || (gpuVertices_ && !(held_ & (1u << s)))) {
            glDisableVertexAttribArray(GLuint(s));
            uploaded_[s] = 0;
            held_ &= ~(1u << s);
            continue;
        }
        glBindBuffer(GL_ARRAY_BUFFER, buffers_[s]);
        UploadFrom(GL_ARRAY_BUFFER, Stream(s), info.data, n, info.bytes, uploaded_[s], gpuVertices_);
        held_ |= 1u << s;
        glEnableVertexAttribArray(GLuint(s));
        glVertexAttribPointer(GLuint(s), info.components, info.type, info.normalized, 0, nullptr);
    }
    if (dirty_ & (1u << kIndices)) {
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[kIndices]);
        if (subMeshes_.size() == 1) {
            // One list, as every merged batch has, goes up as it lies, from where it changed. What
            // went up before lay within the vertices then, and still does unless they shrank.
            // Those that the buffer alone holds lie among the vertices that it alone holds.
            const std::vector<uint32_t>& list = subMeshes_[0];
            size_t count = gpuIndices_ + list.size();
            size_t from = std::min(uploaded_[kIndices], count);
            bool inside = true;
            // Skips indices already checked, unless there are fewer vertices than at that check.
            // With from 300 and gpuIndices_ 240, k starts at 60; after a shrink it starts at 0.
            for (size_t k = std::max(n >= checkedAgainst_ ? from : 0, gpuIndices_) - gpuIndices_; k < list.size(); k++)
                inside &= list[k] < n;
            offsets_.assign(1, 0);
            // A count of 0 makes the sub-mesh draw nothing, rather than read past the vertices.
            counts_.assign(1, inside ? count : 0);
            if (inside)
                UploadFrom(GL_ELEMENT_ARRAY_BUFFER, kIndices, list.data(), count, sizeof(uint32_t), from, gpuIndices_);
            else
                uploaded_[kIndices] = 0;
        } else {
            std::vector<uint32_t> all;
            offsets_.clear(), counts_.clear();
            for (auto& list : subMeshes_) {
                // A list with an index out of range is left out and takes no room: lists of 6, 3
                // (bad) and 9 indices get offsets 0, 24, 24 and counts 6, 0, 9.
                offsets_.push_back(all.size() * sizeof(uint32_t));
                bool inside = true;
                for (uint32_t i : list) inside &= i < n;
                counts_.push_back(inside ? list.size() : 0);
                if (inside) all.insert(all.end(), list.begin(), list.end());
            }
            UploadFrom(GL_ELEMENT_ARRAY_BUFFER, kIndices, all.data(), all.size(), sizeof(uint32_t), 0);
        }
        checkedAgainst_ = n;
    }
    dirty_ = 0;
    // Lets go only if the buffer really took the whole index list; a rejected one has count 0 and
    // must stay here.
    if (releaseUploaded_ && subMeshes_.size() == 1 && counts_[0] == gpuIndices_ + subMeshes_[0].size()) {
        gpuVertices_ = n, gpuIndices_ = counts_[0];
        // Assigned anew rather than emptied, which would keep their room.
        positions_ = std::vector<Vec3>(), normals_ = std::vector<Vec3>(), tangents_ = std::vector<Vec4>();
        uvs_ = std::vector<Vec2>(), colors_ = std::vector<Color32>();
        subMeshes_[0] = std::vector<uint32_t>();
    }
}

void Mesh::Bind() {
    // The old names are forgotten, not deleted, as their context is no longer the current one.
    if (glEpoch_ != ContextEpoch()) {
        vao_ = 0;
        for (auto& b : buffers_) b = 0;
        for (auto& c : capacity_) c = 0;
        glEpoch_ = ContextEpoch();
    }
    if (!vao_) {
        glGenVertexArrays(1, &vao_);
        glGenBuffers(kStreams, buffers_);
        // New buffers are empty, so every stream counts as changed and none as uploaded.
        dirty_ = ~0u;
        for (auto& u : uploaded_) u = 0;
    }
    glBindVertexArray(vao_);
    if (dirty_) {
        // The vertex array remembers its index buffer, so this must follow the binding of the
        // array.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[kIndices]);
        Upload();
    }
    // Missing streams read constants, which belong to the context rather than the vertex array.
    auto missing = [this](Stream s, size_t count) {
        // Once streams are released their lengths here say nothing about the vertices in the
        // buffers, so the held bits decide.
        return gpuVertices_ ? !(held_ & (1u << s)) : count != positions_.size();
    };
    // Set at every bind, even with nothing to upload, as another mesh may have left other values:
    // normal up, tangent along +x, texture coordinates 0, colour white.
    if (missing(kNormals, normals_.size())) glVertexAttrib4f(1, 0, 1, 0, 0);
    if (missing(kTangents, tangents_.size())) glVertexAttrib4f(2, 1, 0, 0, 1);
    if (missing(kUvs, uvs_.size())) glVertexAttrib4f(3, 0, 0, 0, 0);
    if (missing(kColors, colors_.size())) glVertexAttrib4f(4, 1, 1, 1, 1);
}

// When there is something to send, this mesh's vertex array is left bound afterwards.
void Mesh::SendChanges() {
    if (vao_ && glEpoch_ == ContextEpoch() && !dirty_) return;
    Bind();
}

}  // namespace zx::render
