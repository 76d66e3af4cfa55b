// The vertex layout of one voxel face. Every painted face draws its own vertices (none are shared
// between faces or voxels): one inner-quad vertex per corner, a bevel strip along each bevelled
// edge of the face, a cap where a bevel ends, a cut profile where a bevel at right angles to the
// face meets a corner, and the tabs that join a cut corner to the face's border.
//
// A face is laid out first (numbering its vertices from a running index), then its vertices are
// filled (FaceVertices.h) and its triangles made (FaceTriangles.h) from the same layout, which
// must not change in between.
//
// Face frame: for face f, axis a = f / 2, side s = f % 2, and the in-plane axes p = (a + 1) % 3 and
// q = (a + 2) % 3. Face corner k sits at SQUARE_LOOP[k] on (p, q).
#pragma once

#include <array>
#include <optional>

#include "base/Math.h"
#include "world/voxels/Voxel.h"

namespace zx {

class VoxelLookup;

inline constexpr std::array<Vec2, 4> SQUARE_LOOP{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

/// The vertices one corner contributes along one of the face's own edges through it.
struct FaceHalfEdgeVertices {
    int count = 0;  // vertices in the bevel and cap ranges
    int tab_i = -1;
    int bevel_i = -1;
    int bevel_count = 0;  // 2 * (profile points - 1)
    int cap_i = -1;
    int cap_count = 0;  // profile points + 1, or + 2 with a reverse cap
    /// The bevel that the cap steps over to; its last vertex goes with it.
    std::optional<VoxelEdge> reverseCap;
};

/// The vertices of one corner of one face.
struct FaceCornerVertices {
    /// Vertices owned by this corner, tabs numbered by a neighbouring corner included.
    int count = 0;
    int innerQuad_i = -1;
    int bevelProfile_i = -1;
    int bevelProfile_count = 0;   // 2 * profile points - 3
    FaceHalfEdgeVertices hEdgeB;  // along the face edge through the corner that runs along p
    FaceHalfEdgeVertices hEdgeC;  // along the one that runs along q
};

/// Indexed by face corner. An unpainted face has four default records.
using FaceLayout = std::array<FaceCornerVertices, 4>;

/// The three edges of a face corner: A at right angles to the face, B and C the face's own edges
/// through the corner along p and q.
struct CornerEdges {
    int a, b, c;
};

/// What the numbering alone says of one face corner: its edges, and the other faces at its B and
/// C edges (which are also the two faces of its A edge).
struct FaceCorner {
    CornerEdges edges;
    int otherFaceB, otherFaceC;
};

namespace detail {

constexpr std::array<std::array<FaceCorner, 4>, Voxel::NUM_FACES> MakeFaceCorners() {
    std::array<std::array<FaceCorner, 4>, Voxel::NUM_FACES> table{};
    const auto& loop = Voxel::SQUARE_LOOP_COORD_INDEX;
    for (int f = 0; f < Voxel::NUM_FACES; f++) {
        int a = f / 2, s = f % 2, p = (a + 1) % 3, q = (a + 2) % 3;
        for (int k = 0; k < 4; k++) {
            int farP = k > 1, farQ = k == 1 || k == 2;
            table[f][k] = {
                {4 * a + k, 4 * p + loop[2 * s + farP], 4 * q + loop[s + 2 * farQ]}, 2 * q + farP, 2 * p + farQ};
        }
    }
    return table;
}

}  // namespace detail

/// Indexed by face, then corner; the mesher looks a corner up for every vertex it lays out.
inline constexpr std::array<std::array<FaceCorner, 4>, Voxel::NUM_FACES> FACE_CORNERS = detail::MakeFaceCorners();

inline CornerEdges VertexEdges(int faceNum, int vertexI) {
    return FACE_CORNERS[size_t(faceNum)][size_t(vertexI)].edges;
}
/// The other face at the corner's B edge, and at its C edge.
inline int EdgeBOtherFace(int faceNum, int vertexI) {
    return FACE_CORNERS[size_t(faceNum)][size_t(vertexI)].otherFaceB;
}
inline int EdgeCOtherFace(int faceNum, int vertexI) {
    return FACE_CORNERS[size_t(faceNum)][size_t(vertexI)].otherFaceC;
}
/// The n-th edge around the face, joining corners n and n + 1: the B edge of both for even n, the
/// C edge for odd n (Voxel::FaceSurroundingEdges, as a table).
inline int FaceSideEdge(int faceNum, int n) {
    const CornerEdges& e = FACE_CORNERS[size_t(faceNum)][size_t(n)].edges;
    return n % 2 == 0 ? e.b : e.c;
}

/// No edge of the voxel has a bevel. Each of its painted faces is then laid out as four inner-quad
/// vertices in corner order and two triangles, whatever its neighbours: no corner or neighbour
/// needs a look.
inline bool HasNoBevels(const Voxel& voxel) {
    bool bevelled = false;
    for (VoxelEdge e : voxel.edges) bevelled |= e.HasBevel();
    return !bevelled;
}
inline constexpr int PLAIN_FACE_VERTICES = 4;
inline constexpr int PLAIN_FACE_INDICES = 6;

/// Total vertices of a laid-out face.
int FaceVertexCount(const FaceLayout& layout);

/// Lays out face `faceNum` of `voxel` (which sits at `position`), numbering from `vertexI`. Only the
/// neighbours beyond the ends of bevelled edges are looked up, for the cap decision.
FaceLayout GetFaceVertices(const VoxelLookup& voxels, Vec3i position, const Voxel& voxel, int faceNum, int vertexI);

/// Numbers the bevel strip and, when needed, the cap of one corner along one bevelled edge.
void GetBevelVertices(const VoxelLookup& voxels, Vec3i position, const Voxel& voxel, int& vertexI, VoxelEdge bevelEdge,
                      FaceHalfEdgeVertices& hEdge, int cornerI, int edgeI, bool isEdgeC);

/// Whether the bevel of `edgeI` needs a cap where it ends on face `capFaceI`. `otherVoxel` is the
/// voxel beyond that face, or null. Sets `reverseCap` when the cap steps over to another bevel.
bool BevelCap(const Voxel& thisVoxel, const Voxel* otherVoxel, int edgeI, int capFaceI,
              std::optional<VoxelEdge>& reverseCap);

}  // namespace zx
