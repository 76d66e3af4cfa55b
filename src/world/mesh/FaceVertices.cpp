#include "world/mesh/FaceVertices.h"

#include <algorithm>

namespace zx {

namespace {

// A face whose four edges all carry convex half-size steps (square or stair bevels) is drawn at
// the depth of the deepest first step instead of on its side, so that the steps meet flush.
float CollapsePlane(const Voxel& voxel, int faceNum) {
    using T = VoxelEdge::BevelType;
    float depth = 0;
    for (int n = 0; n < 4; n++) {
        int edgeI = FaceSideEdge(faceNum, n);
        VoxelEdge e = voxel.edges[edgeI];
        T type = e.GetBevelType();
        bool stepped = type == T::SQUARE || type == T::STAIR_2 || type == T::STAIR_4;
        if (!stepped || e.GetBevelSize() != VoxelEdge::BevelSize::HALF || !voxel.EdgeIsConvex(edgeI)) return 1;
        depth = std::max(depth, e.BevelTypeArray()[1].x);
    }
    return depth;
}

// The texture axes and tangent of each face under each orientation (rotation and mirror bits),
// worked out once instead of for every face drawn.
struct TextureAxes {
    Vec3 u, v;
    Vec4 tangent;
};

constexpr Vec3 Combine(Vec3 s, Vec3 t, Vec2 st) {
    return {s.x * st.x + t.x * st.y, s.y * st.x + t.y * st.y, s.z * st.x + t.z * st.y};
}

constexpr std::array<std::array<TextureAxes, 8>, 6> MakeTextureAxes() {
    std::array<std::array<TextureAxes, 8>, 6> table{};
    for (int face = 0; face < 6; face++)
        for (int orientation = 0; orientation < 8; orientation++) {
            int r = orientation & 3;
            bool mirror = (orientation & 4) != 0;
            int ku = mirror ? (5 - r) % 4 : r;
            int kv = mirror ? (6 - r) % 4 : (r + 3) % 4;
            Vec3 S = POSITIVE_S_XYZ[size_t(face)], T = POSITIVE_T_XYZ[size_t(face)];
            Vec3 u = Combine(S, T, POSITIVE_U_ST[size_t(ku)]), v = Combine(S, T, POSITIVE_U_ST[size_t(kv)]);
            table[size_t(face)][size_t(orientation)] = {u, v, {u.x, u.y, u.z, mirror ? 1.0f : -1.0f}};
        }
    return table;
}

constexpr std::array<std::array<TextureAxes, 8>, 6> TEXTURE_AXES = MakeTextureAxes();

// The corners of each face of a voxel without bevels, in cell units and corner order: the face's
// plane as FaceFrame places it with nothing collapsed. Read from a table, the points come whole.
constexpr std::array<std::array<Vec3, 4>, 6> MakePlainCorners() {
    std::array<std::array<Vec3, 4>, 6> table{};
    for (int face = 0; face < 6; face++) {
        float facePlane = (float(face % 2) - 0.5f) * 1.0f + 0.5f;
        for (int k = 0; k < 4; k++)
            table[size_t(face)][size_t(k)] =
                CellPoint(face / 2, facePlane, SQUARE_LOOP[size_t(k)].x, SQUARE_LOOP[size_t(k)].y);
    }
    return table;
}

constexpr std::array<std::array<Vec3, 4>, 6> PLAIN_CORNERS = MakePlainCorners();

inline void WriteFlat(MeshVertexArrays& out, int i, const FaceFrame& f, Vec3 point) {
    if (!out.InRange(i)) return;
    out.positions[i] = f.positionOffset + point;
    out.uvs[i] = CalcUV(f.voxelPos, point, f.positiveU, f.positiveV);
    out.normals[i] = f.normal;
    out.tangents[i] = f.tangent;
}

// The corner-cut profile: the full perpendicular bevel traced from one tab to the other, its
// second half mirrored across the corner's diagonal.
void WriteCornerCut(MeshVertexArrays& out, const FaceFrame& f, const FaceCornerVertices& corner, VoxelEdge edgeA,
                    Vec2 sq) {
    auto profile = edgeA.BevelTypeArray();
    int n = int(profile.size()), m = corner.bevelProfile_count;
    Vec3 point{0};
    point[f.a] = f.facePlane;
    for (int j = 0; j < n - 1; j++) {
        Vec2 pt = profile[j + 1];
        point[f.p] = ApplyBevel(sq.x, edgeA, pt.x);
        point[f.q] = ApplyBevel(sq.y, edgeA, pt.y);
        WriteFlat(out, corner.bevelProfile_i + j, f, point);
        point[f.p] = ApplyBevel(sq.x, edgeA, pt.y);
        point[f.q] = ApplyBevel(sq.y, edgeA, pt.x);
        WriteFlat(out, corner.bevelProfile_i + m - 1 - j, f, point);
    }
}

}  // namespace

FaceFrame::FaceFrame(Vec3i position, Vec3 chunkPosition, const Voxel& voxel, int face)
    : faceNum(face), a(face / 2), s(face % 2), p((a + 1) % 3), q((a + 2) % 3) {
    voxelPos = Vec3(position);
    positionOffset = voxelPos - chunkPosition;
    normal = FACE_NORMALS[size_t(face)];
    // Only the rotation and mirror bits of the orientation turn the texture.
    const TextureAxes& axes = TEXTURE_AXES[size_t(face)][voxel.faces[face].orientation & 7];
    positiveU = axes.u;
    positiveV = axes.v;
    tangent = axes.tangent;
    collapsePlane = CollapsePlane(voxel, face);
    facePlane = (float(s) - 0.5f) * collapsePlane + 0.5f;
}

Vec2 FixSphereCornerBevel(Vec2 bevelVector, std::span<const Vec2> bevelArray) {
    float lx = bevelArray.back().x;
    return {(bevelVector.x - 1) * 0.42279f / (1 - lx) + 1, bevelVector.y * (0.57721f / lx)};
}

void GeneratePlainFaceVertices(Vec3i position, Vec3 chunkPosition, const Voxel& voxel, int faceNum, int firstVertex,
                               MeshVertexArrays& out) {
    if (firstVertex < 0 || size_t(firstVertex) + PLAIN_FACE_VERTICES > out.positions.size()) {
        out.indexError = true;
        return;
    }
    Vec3 voxelPos = Vec3(position);
    Vec3 positionOffset = voxelPos - chunkPosition;
    const TextureAxes& axes = TEXTURE_AXES[size_t(faceNum)][voxel.faces[faceNum].orientation & 7];
    const Vec3 normal = FACE_NORMALS[size_t(faceNum)];
    const std::array<Vec3, 4>& corners = PLAIN_CORNERS[size_t(faceNum)];
    // The four vertices lie side by side in each array, and share their normal and tangent.
    Vec3* positions = &out.positions[size_t(firstVertex)];
    Vec2* uvs = &out.uvs[size_t(firstVertex)];
    Vec3* normals = &out.normals[size_t(firstVertex)];
    Vec4* tangents = &out.tangents[size_t(firstVertex)];
    for (int k = 0; k < PLAIN_FACE_VERTICES; k++) {
        Vec3 point = corners[size_t(k)];
        positions[k] = positionOffset + point;
        uvs[k] = CalcUV(voxelPos, point, axes.u, axes.v);
        normals[k] = normal;
        tangents[k] = axes.tangent;
    }
}

void GenerateFaceVertices(Vec3i position, Vec3 chunkPosition, const Voxel& voxel, int faceNum,
                          const FaceLayout& corners, MeshVertexArrays& out) {
    if (voxel.faces[faceNum].IsEmpty()) return;
    FaceFrame f(position, chunkPosition, voxel, faceNum);
    for (int k = 0; k < 4; k++) {
        const FaceCornerVertices& corner = corners[k];
        CornerEdges e = VertexEdges(faceNum, k);
        VoxelEdge edgeA = voxel.edges[e.a], edgeB = voxel.edges[e.b], edgeC = voxel.edges[e.c];
        Vec2 sq = SQUARE_LOOP[k];
        bool bE = voxel.faces[EdgeBOtherFace(faceNum, k)].IsEmpty();
        bool cE = voxel.faces[EdgeCOtherFace(faceNum, k)].IsEmpty();
        bool tabB = corner.hEdgeB.tab_i != -1, tabC = corner.hEdgeC.tab_i != -1;

        float innerP = ApplyBevel(sq.x, tabC && !bE && !cE ? edgeA : edgeC, 0);
        float innerQ = ApplyBevel(sq.y, tabB && !bE && !cE ? edgeA : edgeB, 0);
        WriteFlat(out, corner.innerQuad_i, f, f.Point(f.facePlane, innerP, innerQ));
        if (tabB) {
            float tabP = ApplyBevel(sq.x, edgeC.HasBevel() ? edgeC : edgeA, 0);
            WriteFlat(out, corner.hEdgeB.tab_i, f, f.Point(f.facePlane, tabP, sq.y));
        }
        if (tabC) {
            float tabQ = ApplyBevel(sq.y, edgeB.HasBevel() ? edgeB : edgeA, 0);
            WriteFlat(out, corner.hEdgeC.tab_i, f, f.Point(f.facePlane, sq.x, tabQ));
        }
        if (corner.bevelProfile_i != -1) WriteCornerCut(out, f, corner, edgeA, sq);
        if (corner.hEdgeB.bevel_i != -1) GenerateBevelVertices(f, voxel, edgeB, corner.hEdgeB, false, bE, sq, e, out);
        if (corner.hEdgeC.bevel_i != -1) GenerateBevelVertices(f, voxel, edgeC, corner.hEdgeC, true, cE, sq, e, out);
    }
}

}  // namespace zx
