/*
 * Counts, then writes, the triangle indices of one laid-out face. The count sizes the face's slice
 * of a shared index array before anything is written, so counting and writing must agree term by
 * term: inner quad, bevel strips, cut corners, tab quads and caps. Vertex numbers come from the
 * layout alone, while the voxel decides which edges are bevelled, so both must be unchanged since
 * the layout was made.
 */
#include "world/mesh/FaceTriangles.h"

namespace zx {

namespace {

// The record of side n at corner k: even sides are B edges of their corners, odd sides C edges.
const FaceHalfEdgeVertices& Side(const FaceCornerVertices& corner, int n) {
    return n % 2 == 0 ? corner.hEdgeB : corner.hEdgeC;
}

int ProfilePoints(VoxelEdge edge) {
    return int(edge.BevelTypeArray().size());
}

// A full-size convex bevel at right angles to the face that ends at an otherwise plain corner
// reaches across the whole face, so the inner quad would lie outside the voxel's shape.
bool HasInnerQuad(const Voxel& voxel, int faceNum) {
    for (int k = 0; k < 4; k++) {
        CornerEdges e = VertexEdges(faceNum, k);
        VoxelEdge a = voxel.edges[e.a];
        if (a.HasBevel() && a.GetBevelSize() == VoxelEdge::BevelSize::FULL && voxel.EdgeIsConvex(e.a) &&
            !voxel.edges[e.b].HasBevel() && !voxel.edges[e.c].HasBevel())
            return false;
    }
    return true;
}

}  // namespace

size_t FaceTriangleIndexCount(const Voxel& voxel, int faceNum, const FaceLayout& layout) {
    if (voxel.faces[faceNum].IsEmpty()) return 0;
    size_t size = 0;
    for (int n = 0; n < 4; n++) {
        VoxelEdge edge = voxel.edges[FaceSideEdge(faceNum, n)];
        // Two triangles per profile segment: 3 points make 2 segments and 12 indices.
        if (edge.HasBevel()) size += 6 * ProfilePoints(edge) - 6;
    }
    for (int k = 0; k < 4; k++) {
        const FaceCornerVertices& corner = layout[k];
        // A fan of count - 1 triangles plus one to each tab: a profile of 3 vertices takes 4
        // triangles, 12 indices.
        if (corner.bevelProfile_count != 0) size += 3 * corner.bevelProfile_count + 3;
        // Tabs are numbered at both ends of a side together, so looking at its first corner is
        // enough.
        if (Side(corner, k).tab_i != -1) size += 6;
        if (corner.hEdgeB.cap_i != -1) size += 3 * corner.hEdgeB.cap_count - 6;
        if (corner.hEdgeC.cap_i != -1) size += 3 * corner.hEdgeC.cap_count - 6;
    }
    if (HasInnerQuad(voxel, faceNum)) size += 6;
    return size;
}

bool GenerateFaceTriangles(const Voxel& voxel, int faceNum, const FaceLayout& layout, std::span<uint32_t> out) {
    if (voxel.faces[faceNum].IsEmpty()) return out.empty();
    TriangleWriter tris{out};
    bool odd = faceNum % 2 == 1;
    // Without the quad its four vertices still count, as cut corners fan out from them and tab
    // quads start there.
    if (HasInnerQuad(voxel, faceNum))
        tris.QuadTriangles(odd, layout[0].innerQuad_i, layout[1].innerQuad_i, layout[2].innerQuad_i,
                           layout[3].innerQuad_i);
    for (int n = 0; n < 4; n++) {
        int u = (n + 1) % 4;
        const FaceCornerVertices& corner = layout[n];
        const FaceHalfEdgeVertices& here = Side(corner, n);
        if (voxel.edges[FaceSideEdge(faceNum, n)].HasBevel()) {
            // Both ends are read with n, not u, because B or C is chosen by the side they share.
            int x = here.bevel_i, y = Side(layout[u], n).bevel_i;
            for (int j = 0; j < here.bevel_count / 2; j++)
                tris.QuadTriangles(odd, x + 2 * j, x + 2 * j + 1, y + 2 * j + 1, y + 2 * j);
        }
        if (corner.bevelProfile_count != 0) {
            int c = corner.innerQuad_i, b = corner.bevelProfile_i, m = corner.bevelProfile_count;
            // B and C swap places from one corner to the next, so the winding alternates with n as
            // well as with the face's side.
            bool t = (n % 2 == 0) != odd;
            tris.AddTriangle(t, c, b, corner.hEdgeC.tab_i);
            tris.AddTriangle(t, c, corner.hEdgeB.tab_i, b + m - 1);
            for (int j = 0; j < m - 1; j++) tris.AddTriangle(t, c, b + j + 1, b + j);
        }
        if (here.tab_i != -1)
            tris.QuadTriangles(odd, corner.innerQuad_i, here.tab_i, Side(layout[u], n).tab_i, layout[u].innerQuad_i);
        if (corner.hEdgeB.cap_i != -1) GenerateCapTriangles(tris, corner.hEdgeB, n, odd, false);
        if (corner.hEdgeC.cap_i != -1) GenerateCapTriangles(tris, corner.hEdgeC, n, odd, true);
    }
    // A short count must fail too: the builder reuses its index array, so unwritten entries could
    // hold an earlier chunk's indices.
    return !tris.overflow && tris.count == out.size();
}

void GenerateCapTriangles(TriangleWriter& triangles, const FaceHalfEdgeVertices& hEdge, int i, bool faceCCW,
                          bool isEdgeC) {
    if (hEdge.cap_count - 1 < 2) return;
    bool t = (i % 2 == 0) != (faceCCW != isEdgeC);
    // A cap of 4 vertices gives the triangles 0 1 2 and 0 2 3.
    for (int j = 1; j <= hEdge.cap_count - 2; j++)
        triangles.AddTriangle(t, hEdge.cap_i, hEdge.cap_i + j, hEdge.cap_i + j + 1);
}

}  // namespace zx
