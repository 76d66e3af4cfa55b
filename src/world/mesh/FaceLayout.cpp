#include "world/mesh/FaceLayout.h"

namespace zx {

namespace {

void AssignTab(FaceCornerVertices& corner, FaceHalfEdgeVertices& half, int& vertexI) {
    if (half.tab_i != -1) return;
    half.tab_i = vertexI++;
    corner.count++;
}

// A corner is cut when a bevel at right angles to the face ends there, the face's own edges
// through the corner are plain, and the bevel is convex (both its faces are painted).
bool CornerIsCut(const Voxel& voxel, int faceNum, int k, CornerEdges e) {
    return voxel.edges[e.a].HasBevel() && !voxel.edges[e.b].HasBevel() && !voxel.edges[e.c].HasBevel() &&
           !voxel.faces[EdgeBOtherFace(faceNum, k)].IsEmpty() && !voxel.faces[EdgeCOtherFace(faceNum, k)].IsEmpty();
}

}  // namespace

int FaceVertexCount(const FaceLayout& layout) {
    return layout[0].count + layout[1].count + layout[2].count + layout[3].count;
}

FaceLayout GetFaceVertices(const VoxelLookup& voxels, Vec3i position, const Voxel& voxel, int faceNum, int vertexI) {
    FaceLayout layout{};
    if (voxel.faces[faceNum].IsEmpty()) return layout;
    for (int k = 0; k < 4; k++) {
        FaceCornerVertices& corner = layout[k];
        corner.innerQuad_i = vertexI++;
        corner.count++;
        CornerEdges e = VertexEdges(faceNum, k);
        if (voxel.edges[e.b].HasBevel()) {
            GetBevelVertices(voxels, position, voxel, vertexI, voxel.edges[e.b], corner.hEdgeB, k, e.b, false);
            corner.count += corner.hEdgeB.count;
        }
        if (voxel.edges[e.c].HasBevel()) {
            GetBevelVertices(voxels, position, voxel, vertexI, voxel.edges[e.c], corner.hEdgeC, k, e.c, true);
            corner.count += corner.hEdgeC.count;
        }
        if (CornerIsCut(voxel, faceNum, k, e)) {
            int points = int(voxel.edges[e.a].BevelTypeArray().size());
            corner.bevelProfile_i = vertexI;
            corner.bevelProfile_count = 2 * points - 3;
            vertexI += corner.bevelProfile_count;
            corner.count += corner.bevelProfile_count;
            AssignTab(corner, corner.hEdgeB, vertexI);
            AssignTab(corner, corner.hEdgeC, vertexI);
            // The tabs at the far ends of the two plain edges belong to the neighbouring corners,
            // though they are numbered here.
            AssignTab(layout[k ^ 1], layout[k ^ 1].hEdgeB, vertexI);
            AssignTab(layout[3 - k], layout[3 - k].hEdgeC, vertexI);
        }
    }
    return layout;
}

}  // namespace zx
