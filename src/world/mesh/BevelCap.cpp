// Where a bevel ends at a face of its voxel, the strip either runs on into the neighbouring voxel
// or is closed by a cap lying in that face's plane.
#include "world/mesh/FaceLayout.h"
#include "world/mesh/VoxelLookup.h"

namespace zx {

void GetBevelVertices(const VoxelLookup& voxels, Vec3i position, const Voxel& voxel, int& vertexI, VoxelEdge bevelEdge,
                      FaceHalfEdgeVertices& hEdge, int cornerI, int edgeI, bool isEdgeC) {
    int points = int(bevelEdge.BevelTypeArray().size());
    hEdge.bevel_i = vertexI;
    hEdge.bevel_count = 2 * points - 2;
    hEdge.count += hEdge.bevel_count;
    vertexI += hEdge.bevel_count;

    Vec2 corner = SQUARE_LOOP[cornerI];
    float along = isEdgeC ? corner.y : corner.x;
    int capFaceI = 2 * (edgeI / 4) + (along == 1 ? 1 : 0);
    const Voxel* otherVoxel = voxels.FindVoxel(position + Voxel::IntDirectionForFaceI(capFaceI));
    if (BevelCap(voxel, otherVoxel, edgeI, capFaceI, hEdge.reverseCap)) {
        hEdge.cap_i = vertexI;
        hEdge.cap_count = points + (hEdge.reverseCap ? 2 : 1);
        hEdge.count += hEdge.cap_count;
        vertexI += hEdge.cap_count;
    }
}

bool BevelCap(const Voxel& thisVoxel, const Voxel* otherVoxel, int edgeI, int capFaceI,
              std::optional<VoxelEdge>& reverseCap) {
    reverseCap.reset();
    VoxelEdge edge = thisVoxel.edges[edgeI];
    bool capEmpty = thisVoxel.faces[capFaceI].IsEmpty();
    bool convex = thisVoxel.EdgeIsConvex(edgeI);

    // A different bevel on an edge of the cap face: the bevel steps over to it.
    for (int e2 : Voxel::ConnectedEdges(edgeI)) {
        auto [fa, fb] = Voxel::EdgeFaces(e2);
        if ((fa != capFaceI && fb != capFaceI) || !thisVoxel.edges[e2].HasBevel()) continue;
        if (VoxelEdge::BevelsMatch(edge, thisVoxel.edges[e2])) continue;
        if (convex && thisVoxel.EdgeIsConvex(e2)) {
            reverseCap = thisVoxel.edges[e2];
            return true;
        }
        break;
    }

    // The neighbour's same edge; a voxel of another substance counts as nothing there.
    bool otherEmpty = true, otherConvex = false, otherBevelled = false, match = false;
    VoxelEdge otherEdge;
    if (otherVoxel && otherVoxel->substance == thisVoxel.substance) {
        otherEdge = otherVoxel->edges[edgeI];
        otherEmpty = otherVoxel->EdgeIsEmpty(edgeI);
        otherConvex = otherVoxel->EdgeIsConvex(edgeI);
        otherBevelled = otherEdge.HasBevel();
        match = VoxelEdge::BevelsMatch(edge, otherEdge);
    }

    if (convex) {
        if (otherEmpty || !otherConvex) return capEmpty;
        if (!match) {
            reverseCap = otherEdge;
            return true;
        }
        return false;  // the bevel runs on into the neighbour
    }
    if (otherEmpty) return !capEmpty;
    if (otherBevelled) return otherConvex || !match;
    return true;
}

}  // namespace zx
