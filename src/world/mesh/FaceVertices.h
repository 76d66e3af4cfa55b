// The attributes of a laid-out face's vertices: position (relative to the chunk), texture
// coordinate, normal and tangent. Bevel profiles are placed across bevelled edges and scaled by the
// bevel size; textures are mapped in world units so that they run on across neighbouring faces of
// one plane, turned and mirrored by the face's orientation.
//
// Normals are not normalised everywhere (caps and sphere corners keep their raw directions), and a
// few bevel combinations give degenerate triangles; the renderer copes with both.
#pragma once

#include <array>
#include <span>

#include "base/Math.h"
#include "world/mesh/FaceLayout.h"

namespace zx {

/// The output arrays of a mesh, all of one length. A write outside them is dropped and noted.
struct MeshVertexArrays {
    std::span<Vec3> positions;
    std::span<Vec2> uvs;
    std::span<Vec3> normals;
    std::span<Vec4> tangents;
    bool indexError = false;

    bool InRange(int i) {
        if (i >= 0 && size_t(i) < positions.size()) return true;
        indexError = true;
        return false;
    }
};

/// Each face's outward direction (Voxel::DirectionForFaceI, as a table).
inline constexpr std::array<Vec3, 6> FACE_NORMALS{
    {{-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}, {0, 0, -1}, {0, 0, 1}}};
/// World directions of each face's unturned texture axes, indexed by face.
inline constexpr std::array<Vec3, 6> POSITIVE_S_XYZ{
    {{0, 0, -1}, {0, 0, 1}, {-1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {-1, 0, 0}}};
inline constexpr std::array<Vec3, 6> POSITIVE_T_XYZ{{{0, 1, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 1}, {0, 1, 0}, {0, 1, 0}}};
/// The texture's u axis in (S, T) for each quarter turn.
inline constexpr std::array<Vec2, 4> POSITIVE_U_ST{{{1, 0}, {0, -1}, {-1, 0}, {0, 1}}};

/// The cell point at `alongA` on axis a and (`alongP`, `alongQ`) on the face frame's (p, q). Made
/// whole rather than by writing its coordinates one by one through the axis numbers, which makes
/// the processor wait when the point is read back.
constexpr Vec3 CellPoint(int a, float alongA, float alongP, float alongQ) {
    if (a == 0) return {alongA, alongP, alongQ};
    if (a == 1) return {alongQ, alongA, alongP};
    return {alongP, alongQ, alongA};
}

/// Everything about a face that its vertices share.
struct FaceFrame {
    int faceNum, a, s, p, q;
    Vec3 voxelPos;        // the voxel position, for texture coordinates in world units
    Vec3 positionOffset;  // the voxel position minus the chunk's position
    Vec3 normal;
    Vec3 positiveU, positiveV;
    Vec4 tangent;  // w is 1 on a mirrored face, -1 otherwise
    float collapsePlane;
    float facePlane;  // the face's coordinate on axis a, in cell units

    FaceFrame(Vec3i position, Vec3 chunkPosition, const Voxel& voxel, int faceNum);

    /// The cell point at `alongA` on axis a and (`alongP`, `alongQ`) on (p, q).
    Vec3 Point(float alongA, float alongP, float alongQ) const { return CellPoint(a, alongA, alongP, alongQ); }
};

/// Moves a cell coordinate 0 or 1 toward the cell's middle by the bevel size times (1 - bevelCoord);
/// unchanged when `edge` has no bevel.
inline float ApplyBevel(float coord, VoxelEdge edge, float bevelCoord) {
    if (!edge.HasBevel()) return coord;
    return (coord - 0.5f) * ((1 - bevelCoord) * (-2 * edge.BevelSizeFloat()) + 1) + 0.5f;
}

/// The texture coordinate of a cell point: the world point projected on the texture axes.
inline Vec2 CalcUV(Vec3 voxelPos, Vec3 vertex, Vec3 positiveU, Vec3 positiveV) {
    Vec3 w = vertex + voxelPos;
    return {glm::dot(positiveU, w), glm::dot(positiveV, w)};
}

/// Where three full curved bevels meet, moves a profile point so that their strips meet on the
/// sphere's diagonal.
Vec2 FixSphereCornerBevel(Vec2 bevelVector, std::span<const Vec2> bevelArray);

/// Writes every vertex of the face laid out in `corners`; nothing for an unpainted face.
void GenerateFaceVertices(Vec3i position, Vec3 chunkPosition, const Voxel& voxel, int faceNum,
                          const FaceLayout& corners, MeshVertexArrays& out);

/// Writes the four corners of a face of a voxel without bevels (HasNoBevels), numbered from
/// `firstVertex` in corner order: the vertices GenerateFaceVertices writes for its layout. When
/// they do not all fit in the arrays, none is written and the error is noted.
void GeneratePlainFaceVertices(Vec3i position, Vec3 chunkPosition, const Voxel& voxel, int faceNum, int firstVertex,
                               MeshVertexArrays& out);

/// Writes the bevel strip and cap of one half-edge. `concave` is true when the other face at the
/// bevelled edge is unpainted; `squarePos` is the corner's place on the face.
void GenerateBevelVertices(const FaceFrame& frame, const Voxel& voxel, VoxelEdge beveledEdge,
                           const FaceHalfEdgeVertices& hEdge, bool isEdgeC, bool concave, Vec2 squarePos,
                           CornerEdges edges, MeshVertexArrays& out);

}  // namespace zx
