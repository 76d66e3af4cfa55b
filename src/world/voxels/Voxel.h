// One solid cell of the voxel grid: the paint of its six faces, the bevels of its twelve edges and
// the substance it belongs to. A voxel does not know its position; the store keys it by position.
//
// Numbering, shared by everything that looks at a cell:
//   faces 0..5 are -X, +X, -Y, +Y, -Z, +Z; axis = face / 2, side = face % 2, opposite = face ^ 1.
//   edges 0..11 are axis * 4 + corner, where the edge runs along `axis` and the corner 0..3 is
//   (0,0), (1,0), (1,1), (0,1) on the axes (axis + 1) % 3 and (axis + 2) % 3.
// The static functions are pure functions of that numbering. Face and edge numbers out of range
// give the zero vector, -1 or an empty box where a function says so; as array indices they are a
// caller's error.
#pragma once

#include <array>
#include <memory>
#include <utility>

#include "base/Math.h"
#include "world/voxels/VoxelEdge.h"
#include "world/voxels/VoxelEdgeLoc.h"
#include "world/voxels/VoxelFace.h"
#include "world/voxels/VoxelFaceLoc.h"

namespace zx {

class Substance;

class Voxel {
public:
    static constexpr int NUM_FACES = 6;
    static constexpr int NUM_EDGES = 12;
    /// Walks the four corners of a square in loop order when read as (bit 0, bit 1) pairs.
    static constexpr std::array<int, 4> SQUARE_LOOP_COORD_INDEX{0, 1, 3, 2};

    std::array<VoxelFace, NUM_FACES> faces{};
    std::array<VoxelEdge, NUM_EDGES> edges{};
    /// None when the voxel belongs to the world itself.
    std::shared_ptr<Substance> substance;

    /// No substance and no painted face. Bevels are not looked at.
    bool IsEmpty() const;
    /// Clears the paint of all faces and every bevel; the substance stays.
    void ClearFaces();
    /// Neither face at the edge is painted.
    bool EdgeIsEmpty(int edgeI) const {
        auto [a, b] = EdgeFaces(edgeI);
        return faces[size_t(a)].IsEmpty() && faces[size_t(b)].IsEmpty();
    }
    /// Both faces at the edge are painted. An edge with one painted face is neither convex nor empty.
    bool EdgeIsConvex(int edgeI) const {
        auto [a, b] = EdgeFaces(edgeI);
        return !faces[size_t(a)].IsEmpty() && !faces[size_t(b)].IsEmpty();
    }
    /// The texture side (0 bottom, 1 right, 2 top, 3 left) on which the n-th edge of
    /// FaceSurroundingEdges(faceI) lies, after the face's rotation and mirror.
    int FaceTransformedEdgeNum(int faceI, int n) const;

    static Vec3 DirectionForFaceI(int faceI);
    static Vec3i IntDirectionForFaceI(int faceI) {
        Vec3i d{0};
        if (faceI >= 0 && faceI < NUM_FACES) d[faceI / 2] = faceI % 2 == 1 ? 1 : -1;
        return d;
    }
    static Vec3 OppositeDirectionForFaceI(int faceI) { return DirectionForFaceI(OppositeFaceI(faceI)); }
    static constexpr int OppositeFaceI(int faceI) { return faceI ^ 1; }
    /// The first face whose direction is within 1e-5 of `direction`, or -1.
    static int FaceIForDirection(Vec3 direction);
    static constexpr int FaceIAxis(int faceI) { return faceI / 2; }
    static constexpr int EdgeIAxis(int edgeI) { return edgeI / 4; }
    /// For sideNum 0..3 the four faces at right angles to the face, those of the next axis first.
    static constexpr int SideFaceI(int faceI, int sideNum) { return (sideNum % 4 + 2 * (faceI / 2) + 2) % 6; }
    /// The two faces that meet at the edge: first the one on axis (axis + 1) % 3.
    static constexpr std::pair<int, int> EdgeFaces(int edgeI) {
        // Corner c lies at (c is 1 or 2, c is 2 or 3) on the edge's two cross axes.
        int a = edgeI / 4, c = edgeI % 4;
        return {2 * ((a + 1) % 3) + int(c == 1 || c == 2), 2 * ((a + 2) % 3) + int(c == 2 || c == 3)};
    }
    /// The four edges at right angles to the edge that share one of its end points.
    static std::array<int, 4> ConnectedEdges(int edgeI);
    /// The seven edges that share no end point with the edge: first the three parallel ones.
    static std::array<int, 7> UnconnectedEdges(int edgeI);
    /// The four edges around the face, in loop order: the n-th joins face corners n and n + 1.
    static std::array<int, 4> FaceSurroundingEdges(int faceI);

    static zx::Bounds Bounds(Vec3i position);
    /// A unit square on the face's plane, of zero thickness; an empty box at the centre for a bad face.
    static zx::Bounds FaceBounds(VoxelFaceLoc faceLoc);
    /// A unit segment along the edge; an empty box at the centre for a bad edge.
    static zx::Bounds EdgeBounds(VoxelEdgeLoc edgeLoc);
};

}  // namespace zx
