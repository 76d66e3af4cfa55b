// The triangles of one laid-out face (FaceLayout.h). A triangle's drawn side is the one toward
// which (second - first) x (third - first) points; for a face's inner quad that is the face's
// outward direction.
#pragma once

#include <cstdint>
#include <span>

#include "world/mesh/FaceLayout.h"

namespace zx {

/// Writes triangles into a list sized in advance, noting (instead of making) any write past its end.
struct TriangleWriter {
    std::span<uint32_t> out;
    size_t count = 0;
    bool overflow = false;

    /// (v0, v1, v2) when `ccw`, else (v0, v2, v1).
    void AddTriangle(bool ccw, int v0, int v1, int v2) {
        if (count + 3 > out.size()) {
            overflow = true;
            return;
        }
        out[count] = uint32_t(v0);
        out[count + 1] = uint32_t(ccw ? v1 : v2);
        out[count + 2] = uint32_t(ccw ? v2 : v1);
        count += 3;
    }
    /// Two triangles over the quad v0..v3 with the same rule.
    void QuadTriangles(bool ccw, int v0, int v1, int v2, int v3) {
        AddTriangle(ccw, v0, v1, v2);
        AddTriangle(ccw, v0, v2, v3);
    }
};

/// Number of indices (three per triangle) of the face; 0 for an unpainted face.
size_t FaceTriangleIndexCount(const Voxel& voxel, int faceNum, const FaceLayout& layout);

/// Writes the face's triangles: the inner quad, then for each side in turn its bevel strip, the
/// corner fan of a cut corner, the tab quad and the caps. `out` holds FaceTriangleIndexCount.
/// Returns false when the layout and the list disagree.
bool GenerateFaceTriangles(const Voxel& voxel, int faceNum, const FaceLayout& layout, std::span<uint32_t> out);

/// Writes the two triangles of a plain face (HasNoBevels) whose corners are numbered from
/// `firstVertex`: those GenerateFaceTriangles writes for its layout. `out` holds PLAIN_FACE_INDICES.
inline void GeneratePlainFaceTriangles(int faceNum, int firstVertex, std::span<uint32_t> out) {
    TriangleWriter tris{out};
    tris.QuadTriangles(faceNum % 2 == 1, firstVertex, firstVertex + 1, firstVertex + 2, firstVertex + 3);
}

/// The fan of one cap, its first vertex being the fan's centre.
void GenerateCapTriangles(TriangleWriter& triangles, const FaceHalfEdgeVertices& hEdge, int i, bool faceCCW,
                          bool isEdgeC);

}  // namespace zx
