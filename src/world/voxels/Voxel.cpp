/*
 * Works out the geometry of a cell from face and edge numbers by arithmetic, and tests or clears a
 * voxel's paint. The formulas take an edge's or face's other two axes in cyclic order, so one
 * expression serves all three directions. FaceTransformedEdgeNum depends on the loop order that
 * FaceSurroundingEdges returns, so the two must change together.
 */
#include "world/voxels/Voxel.h"

namespace zx {

namespace {

constexpr bool ValidFace(int faceI) {
    return faceI >= 0 && faceI < Voxel::NUM_FACES;
}
constexpr bool ValidEdge(int edgeI) {
    return edgeI >= 0 && edgeI < Voxel::NUM_EDGES;
}
// Where corner c of an edge's square lies on the edge's first and second cross axes.
constexpr int CornerU(int c) {
    return c == 1 || c == 2;
}
constexpr int CornerV(int c) {
    return c == 2 || c == 3;
}

zx::Bounds BoxAt(Vec3 center, Vec3 size) {
    return {center - size * 0.5f, center + size * 0.5f};
}

}  // namespace

bool Voxel::IsEmpty() const {
    // The faces first: they lie beside the store's key, which a caller has just read, and most
    // voxels have one painted.
    for (const VoxelFace& f : faces)
        if (!f.IsEmpty()) return false;
    return !substance;
}

void Voxel::ClearFaces() {
    faces.fill(VoxelFace{});
    edges.fill(VoxelEdge{});
}

int Voxel::FaceTransformedEdgeNum(int faceI, int n) const {
    int e = n + 1;
    // Both faces of an axis list their edges in the same spatial order, which runs opposite ways
    // seen from outside, so odd faces reverse it. Mirroring must precede rotation: face 5, n = 1,
    // orientation 5 goes 2, 2, 3, mirrored 2, turned 3.
    if (faceI % 2 == 1) e = 4 - e % 4;
    if (faceI == 5)
        e += 1;
    else if (faceI == 4)
        e += 3;
    uint8_t orientation = faces[faceI].orientation;
    if (VoxelFace::GetOrientationMirror(orientation)) e = 5 - e % 4;
    return (e + VoxelFace::GetOrientationRotation(orientation)) % 4;
}

Vec3 Voxel::DirectionForFaceI(int faceI) {
    return Vec3(IntDirectionForFaceI(faceI));
}

int Voxel::FaceIForDirection(Vec3 direction) {
    for (int f = 0; f < NUM_FACES; f++)
        if (ApproxEqual(DirectionForFaceI(f), direction)) return f;
    return -1;
}

std::array<int, 4> Voxel::ConnectedEdges(int edgeI) {
    int a = edgeI / 4, c = edgeI % 4;
    int b1 = 4 * ((a + 1) % 3), b2 = 4 * ((a + 2) % 3);
    // far1 tells whether the edge lies on the high side of its second cross axis, far2 of its
    // first. Edge 0 gives 4, 7, 8, 9.
    bool far1 = c >= 2, far2 = c == 1 || c == 2;
    return {far1 ? b1 + 1 : b1, far1 ? b1 + 2 : b1 + 3, far2 ? b2 + 2 : b2, far2 ? b2 + 3 : b2 + 1};
}

std::array<int, 7> Voxel::UnconnectedEdges(int edgeI) {
    int a = edgeI / 4, c = edgeI % 4;
    int b0 = 4 * a, b1 = 4 * ((a + 1) % 3), b2 = 4 * ((a + 2) % 3);
    bool far1 = c >= 2, far2 = c == 1 || c == 2;
    // The picks are the reverse of those in ConnectedEdges: edge 0 gives 1, 2, 3, 5, 6, 10, 11.
    return {b0 + (c + 1) % 4,       b0 + (c + 2) % 4,   b0 + (c + 3) % 4,      far1 ? b1 : b1 + 1,
            far1 ? b1 + 3 : b1 + 2, far2 ? b2 : b2 + 2, far2 ? b2 + 1 : b2 + 3};
}

std::array<int, 4> Voxel::FaceSurroundingEdges(int faceI) {
    const auto& s = SQUARE_LOOP_COORD_INDEX;
    int m = faceI % 2, a = faceI / 2;
    int p = 4 * ((a + 1) % 3), q = 4 * ((a + 2) % 3);
    // Face 0 gives 4, 11, 5, 8 and face 1 gives 7, 10, 6, 9.
    return {s[2 * m] + p, s[m + 2] + q, s[2 * m + 1] + p, s[m] + q};
}

zx::Bounds Voxel::Bounds(Vec3i position) {
    return BoxAt(Vec3(position) + 0.5f, Vec3(1));
}

zx::Bounds Voxel::FaceBounds(VoxelFaceLoc faceLoc) {
    Vec3 center = Vec3(faceLoc.position) + 0.5f;
    if (!ValidFace(faceLoc.faceI)) return BoxAt(center, Vec3(0));
    int a = faceLoc.faceI / 2;
    Vec3 size{1};
    // Moves the centre onto the face's plane: face 3 of cell (2, 5, 7) spans (2, 6, 7) to (3, 6,
    // 8).
    center[a] = float(faceLoc.position[a] + faceLoc.faceI % 2);
    size[a] = 0;
    return BoxAt(center, size);
}

zx::Bounds Voxel::EdgeBounds(VoxelEdgeLoc edgeLoc) {
    Vec3 center = Vec3(edgeLoc.position) + 0.5f;
    if (!ValidEdge(edgeLoc.edgeI)) return BoxAt(center, Vec3(0));
    int a = edgeLoc.edgeI / 4, c = edgeLoc.edgeI % 4;
    int u = (a + 1) % 3, v = (a + 2) % 3;
    Vec3 size{0};
    size[a] = 1;
    center[u] = float(edgeLoc.position[u] + CornerU(c));
    center[v] = float(edgeLoc.position[v] + CornerV(c));
    return BoxAt(center, size);
}

}  // namespace zx
