// Triangles to draw: vertex streams (positions; optional normals, tangents, texture coordinates
// and colours) and one triangle list per sub-mesh, each drawn with its own material. A mesh is
// cleared and refilled in place; only the streams that changed are uploaded again.
//
// An optional stream is either empty or as long as the positions; a stream of another length is
// left out when drawing. Normals need not be unit length and tangents need not be orthogonal.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Math.h"
#include "engine/image/Image.h"

namespace zx::render {

class MeshRenderer;

class Mesh {
public:
    Mesh() = default;
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    std::string name;

    /// Empties every stream and sub-mesh; the GPU buffers are kept for the refill.
    void Clear();

    void SetVertices(std::vector<Vec3> positions);
    void SetNormals(std::vector<Vec3> normals);
    /// xyz along +u of the texture; w is +1 or -1, the side of the bitangent.
    void SetTangents(std::vector<Vec4> tangents);
    void SetUvs(std::vector<Vec2> uvs);
    void SetColors(std::vector<Color32> colors);

    const std::vector<Vec3>& Vertices() const { return positions_; }
    const std::vector<Vec3>& Normals() const { return normals_; }
    const std::vector<Vec4>& Tangents() const { return tangents_; }
    const std::vector<Vec2>& Uvs() const { return uvs_; }
    const std::vector<Color32>& Colors() const { return colors_; }
    /// The vertices, with those that only the GPU's buffers hold (see the batcher's meshes).
    size_t VertexCount() const { return gpuVertices_ + positions_.size(); }
    /// Whether every vertex has a colour, here or in the GPU's buffers.
    bool HasColors() const { return Has(kColors); }
    bool HasTangents() const { return Has(kTangents); }

    /// Every stream and one sub-mesh's triangles, for an owner that edits a mesh in place.
    struct Streams {
        std::vector<Vec3> positions, normals;
        std::vector<Vec4> tangents;
        std::vector<Vec2> uvs;
        std::vector<Color32> colors;
        std::vector<uint32_t> triangles;
    };
    /// Moves the streams and the first sub-mesh's triangles out, leaving the mesh cleared.
    Streams TakeStreams();
    /// Sets every stream and makes the triangles the only sub-mesh, as the setters do.
    void SetStreams(Streams streams);

    /// Sets how many sub-meshes there are; new ones are empty, extra ones are dropped.
    void SetSubMeshCount(int count);
    int SubMeshCount() const { return int(subMeshes_.size()); }
    /// Three indices a triangle. Throws std::out_of_range for an index past the vertices or a
    /// sub-mesh that does not exist, and std::invalid_argument for a length not divisible by 3.
    void SetTriangles(std::vector<uint32_t> indices, int subMesh);
    const std::vector<uint32_t>& Triangles(int subMesh) const;
    size_t TriangleCount() const;

    /// Smooth normals from the triangles, weighted by area.
    void RecalculateNormals();
    /// Tangents from the texture coordinates; faces without them get one across the normal.
    void RecalculateTangents();

    /// The box around the positions (zero for an empty mesh).
    const Bounds& GetBounds() const;
    /// Grows at every change. Versions come from one counter, so a mesh made where a freed one
    /// lay never shows that one's version.
    uint64_t Version() const { return version_; }

    /// A coarser version of a mesh, whose surface lies at most `deviation` (in the mesh's units)
    /// from the mesh's own, drawn instead where that difference is too small to see.
    struct Coarser {
        std::shared_ptr<Mesh> mesh;
        float deviation;
    };
    /// The versions to draw from afar; those whose sub-meshes differ in number are left out. Any
    /// later change to the mesh drops them.
    void SetCoarser(std::vector<Coarser> levels);
    /// The coarsest version that strays no more than `deviation` from this mesh: itself if none.
    Mesh& Within(float deviation) {
        Mesh* best = this;
        for (const Coarser& c : coarser_) {
            if (c.deviation > deviation) break;
            best = c.mesh.get();
        }
        return *best;
    }
    bool HasCoarser() const { return !coarser_.empty(); }

    // Drawing, for the renderer: binds the vertex array (uploading what changed) and tells where
    // a sub-mesh's indices start, in bytes, and how many there are.
    void Bind();
    /// Sends what changed to the GPU's buffers, as a bind does; a mesh that the buffers hold as
    /// it is binds nothing.
    void SendChanges();
    size_t IndexOffset(int subMesh) const;
    /// Indices of a sub-mesh as uploaded: 0 when the positions were cut short beneath it.
    size_t IndexCount(int subMesh) const;

private:
    enum Stream { kPositions, kNormals, kTangents, kUvs, kColors, kIndices, kStreams };
    void Changed(Stream s) {
        dirty_ |= 1u << s;
        uploaded_[s] = 0;
        version_ = NextVersion();
        coarser_.clear();  // versions of what the mesh was
        boundsValid_ = false;
        if (!batchedBy_.empty()) TellBatchers();
    }
    void TellBatchers();
    bool Has(Stream s) const {
        size_t n = positions_.size();
        if (gpuVertices_) return held_ & (1u << s);
        size_t count = s == kNormals    ? normals_.size()
                       : s == kTangents ? tangents_.size()
                       : s == kUvs      ? uvs_.size()
                                        : colors_.size();
        return n > 0 && count == n;
    }
    void Upload();
    /// Sends a stream's elements from `from` on to the bound buffer, or the whole stream where it
    /// outgrew the buffer. `data` holds the elements from `base` on: those before it lie in the
    /// buffer alone, and a buffer that grows takes them along.
    void UploadFrom(unsigned target, Stream s, const void* data, size_t count, size_t size, size_t from,
                    size_t base = 0);
    static uint64_t NextVersion();

    // For the batcher, which edits its merged meshes in place: the streams lent out as they are,
    // then given back with one sub-mesh and the number of vertices and indices at their start
    // that are as they were, so that only the rest goes to the GPU again.
    Streams LendStreams();
    void ReturnStreams(Streams streams, size_t sameVertices, size_t sameIndices);
    // A batch's mesh lets go of its streams once they are uploaded: the GPU's buffers hold them,
    // and they are drawn from there alone. Its edits then give back only what follows the
    // vertices and indices that stay, which the buffers keep.
    void ReleaseUploaded() { releaseUploaded_ = true; }
    /// Whether the GPU's buffers alone hold some of the streams; and whether those went with the
    /// context that held them.
    bool Released() const { return gpuVertices_ || gpuIndices_; }
    bool ReleasedLost() const;
    /// Gives back the vertices from `fromVertex` on and the indices from `fromIndex` on; the
    /// buffers alone hold, and keep, those before them.
    void ReturnTail(Streams tail, size_t fromVertex, size_t fromIndex);

    // First, so that a walk over many meshes asking whether they changed reads one cache line.
    uint64_t version_ = NextVersion();
    std::vector<Vec3> positions_, normals_;
    std::vector<Vec4> tangents_;
    std::vector<Vec2> uvs_;
    std::vector<Color32> colors_;
    std::vector<std::vector<uint32_t>> subMeshes_;
    std::vector<size_t> offsets_, counts_;
    mutable Bounds bounds_;
    mutable bool boundsValid_ = false;
    unsigned dirty_ = ~0u;
    unsigned vao_ = 0, buffers_[kStreams]{};
    size_t capacity_[kStreams]{};
    // Of each stream, how many elements at its start the GPU's buffer holds as they are here; and
    // the vertices there were when the indices were last checked against them.
    size_t uploaded_[kStreams]{};
    size_t checkedAgainst_ = 0;
    uint64_t glEpoch_ = 0;
    // Of the vertices and of the one list's indices, how many at the start the GPU's buffers alone
    // hold (the streams here start after them), and the streams that those vertices have.
    size_t gpuVertices_ = 0, gpuIndices_ = 0;
    unsigned held_ = 0;
    bool releaseUploaded_ = false;
    friend class StaticBatcher;
    std::vector<MeshRenderer*> batchedBy_;  // the batched renderers that draw it
    std::vector<Coarser> coarser_;          // finest first
};

}  // namespace zx::render
