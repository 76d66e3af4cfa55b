// Vertex attributes of one face: where bevel profiles, caps and cut corners put their vertices,
// and the texture frame, normals and tangents they carry.
#include <vector>

#include <gtest/gtest.h>

#include "mesh_world.h"
#include "world/mesh/FaceVertices.h"

namespace zx::test {
namespace {

// One face's layout with the vertex arrays it indexes. The four arrays have the same length, so an
// index from the layout fits each of them.
struct FaceMesh {
    FaceLayout layout;
    std::vector<Vec3> positions, normals;
    std::vector<Vec2> uvs;
    std::vector<Vec4> tangents;
};

// One face numbered from 0, in cell coordinates of a chunk at the origin.
FaceMesh MeshFace(const MeshWorld& world, Vec3i position, int faceNum) {
    // The position must hold a voxel, because the result is dereferenced unchecked.
    const Voxel& voxel = *world.FindVoxel(position);
    // The last argument is the number of the first vertex; with 0 the layout's indices can be used
    // directly on the arrays.
    FaceMesh m{GetFaceVertices(world, position, voxel, faceNum, 0)};
    size_t n = size_t(FaceVertexCount(m.layout));
    // The arrays get their final size before out is made from them, since the vertices are written
    // into them in place.
    m.positions.resize(n), m.normals.resize(n), m.uvs.resize(n), m.tangents.resize(n);
    MeshVertexArrays out{m.positions, m.uvs, m.normals, m.tangents};
    GenerateFaceVertices(position, Vec3(0), voxel, faceNum, m.layout, out);
    EXPECT_FALSE(out.indexError);
    return m;
}

// Compares by distance with a small tolerance, as the expected numbers are rounded to about five
// digits.
void ExpectNear(Vec3 actual, Vec3 expected, const char* what, int i) {
    EXPECT_LT(glm::length(actual - expected), 2e-5f)
        << what << " " << i << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}
void ExpectNear(Vec2 actual, Vec2 expected, const char* what, int i) {
    EXPECT_LT(glm::length(actual - expected), 2e-5f)
        << what << " " << i << ": (" << actual.x << ", " << actual.y << ")";
}

MeshWorld QuarterCurveCube() {
    MeshWorld world = PaintedCube();
    // Edge 2 is shared by +Y and +Z and runs along X, so its bevel shows on faces 3 and 5 and ends
    // on faces 0 and 1.
    world.At({0, 0, 0}).edges[2] = VoxelEdge(0x02);
    return world;
}

TEST(FaceVertices, BevelStripFollowsTheProfile) {
    FaceMesh top = MeshFace(QuarterCurveCube(), {0, 0, 0}, 3);
    EXPECT_EQ(top.tangents[0], Vec4(1, 0, 0, -1));
    EXPECT_EQ(top.normals[0], Vec3(0, 1, 0));
    ExpectNear(top.positions[1], {0, 1, 0.75f}, "inner quad", 1);
    ExpectNear(top.uvs[1], {0, 0.75f}, "inner quad", 1);

    // The profile is an arc of radius 0.25 around y = z = 0.75, drawn here from 0 to 45 degrees in
    // steps of 15. At 15 degrees y = 0.75 + 0.25 * 0.96593 = 0.99148 and z = 0.75 + 0.25 * 0.25882
    // = 0.8147. Inner points appear twice because each quad of the strip has its own vertices.
    const Vec3 positions[6] = {{0, 1, 0.75f},          {0, 0.99148f, 0.8147025f}, {0, 0.99148f, 0.8147025f},
                               {0, 0.966505f, 0.875f}, {0, 0.966505f, 0.875f},    {0, 0.926775f, 0.926775f}};
    const Vec2 uvs[6] = {{0, 0.75f}, {0, 0.83333f}, {0, 0.83333f}, {0, 0.91667f}, {0, 0.91667f}, {0, 1}};
    // Each normal is the direction from the arc's centre to its point: (0, cos, sin) of 0, 15, 30
    // and 45 degrees.
    const Vec3 normals[6] = {{0, 1, 0},           {0, 0.96592f, 0.25881f}, {0, 0.96592f, 0.25881f},
                             {0, 0.86602f, 0.5f}, {0, 0.86602f, 0.5f},     {0, 0.7071f, 0.7071f}};
    int strip = top.layout[1].hEdgeC.bevel_i;
    for (int j = 0; j < 6; j++) {
        ExpectNear(top.positions[strip + j], positions[j], "position", j);
        ExpectNear(top.uvs[strip + j], uvs[j], "uv", j);
        ExpectNear(top.normals[strip + j], normals[j], "normal", j);
    }

    // The +Z face draws the other half, from its own flat part to the same middle.
    FaceMesh front = MeshFace(QuarterCurveCube(), {0, 0, 0}, 5);
    // Edge 2 is edge C of corner 1 on the +Y face but edge B of corner 3 on this one; both corners
    // lie at x = 0.
    int other = front.layout[3].hEdgeB.bevel_i;
    ExpectNear(front.positions[other], {0, 0.75f, 1}, "other half", 0);
    ExpectNear(front.positions[other + 5], {0, 0.926775f, 0.926775f}, "other half", 5);
}

TEST(FaceVertices, CapLiesInTheUnpaintedFaceAndRepeatsTheProfile) {
    MeshWorld world = QuarterCurveCube();
    world.At({0, 0, 0}).faces[0] = {};
    FaceMesh top = MeshFace(world, {0, 0, 0}, 3);
    const FaceHalfEdgeVertices& h = top.layout[1].hEdgeC;
    // One corner vertex and the four distinct points of the profile.
    ASSERT_EQ(h.cap_count, 5);
    ExpectNear(top.positions[h.cap_i], {0, 1, 1}, "cap corner", 0);
    // The cap lies in the plane x = 0 but looks toward +X, into the voxel.
    for (int j = 0; j < 5; j++) EXPECT_EQ(top.normals[h.cap_i + j], Vec3(1, 0, 0)) << j;
    // The strip's profile points: the first, the inner ones (each twice) and the last.
    const int strip[4] = {0, 1, 3, 5};
    for (int j = 0; j < 4; j++) {
        // Compared exactly, because even a small difference in rounding could open a crack between
        // cap and strip.
        EXPECT_EQ(top.positions[h.cap_i + 1 + j], top.positions[h.bevel_i + strip[j]]) << j;
        EXPECT_EQ(top.uvs[h.cap_i + 1 + j], top.uvs[h.bevel_i + strip[j]]) << j;
    }
}

TEST(FaceVertices, CutCornerTracesTheMirroredProfile) {
    MeshWorld world = PaintedCube();
    world.At({0, 0, 0}).edges[2] = VoxelEdge(0x13);  // a half-size square bevel
    FaceMesh side = MeshFace(world, {0, 0, 0}, 1);
    const FaceCornerVertices& corner = side.layout[2];  // at y = 1, z = 1
    // A square profile has one point between its ends, and the ends are the two tabs checked
    // below.
    ASSERT_EQ(corner.bevelProfile_count, 1);
    ExpectNear(side.positions[corner.innerQuad_i], {1, 0.5f, 0.5f}, "inner quad", 0);
    ExpectNear(side.positions[corner.bevelProfile_i], {1, 0.5f, 0.5f}, "profile", 0);
    ExpectNear(side.positions[corner.hEdgeB.tab_i], {1, 0.5f, 1}, "tab B", 0);
    ExpectNear(side.positions[corner.hEdgeC.tab_i], {1, 1, 0.5f}, "tab C", 0);
}

TEST(FaceVertices, TextureFrameOfEachOrientation) {
    // Face 1 (+X): S = +Z, T = +Y.
    const Vec3 S{0, 0, 1}, T{0, 1, 0};
    // Orientations 0 to 3 are quarter turns and 4 to 7 are mirrored, which flips w. The sign
    // satisfies v = cross(normal, u) * w: for orientation 0, +X cross +Z is -Y, and times -1 that
    // is +Y, which is T.
    struct Case {
        Vec3 u, v;
        float w;
    } cases[8] = {{S, T, -1}, {-T, S, -1}, {-S, -T, -1}, {T, -S, -1}, {-T, -S, 1}, {S, -T, 1}, {T, S, 1}, {-S, T, 1}};
    for (uint8_t orientation = 0; orientation < 8; orientation++) {
        Voxel voxel;
        voxel.faces[1].orientation = orientation;
        FaceFrame frame({0, 0, 0}, Vec3(0), voxel, 1);
        EXPECT_EQ(frame.positiveU, cases[orientation].u) << int(orientation);
        EXPECT_EQ(frame.positiveV, cases[orientation].v) << int(orientation);
        EXPECT_EQ(frame.tangent, Vec4(cases[orientation].u, cases[orientation].w)) << int(orientation);
    }
}

TEST(FaceVertices, TexturesAreMappedInWorldUnits) {
    MeshWorld world;
    world.Add({2, 3, 4});
    world.PaintExposed();
    FaceMesh face = MeshFace(world, {2, 3, 4}, 1);
    EXPECT_EQ(face.positions[0], Vec3(3, 3, 4));  // chunk at the origin: cell point (1, 0, 0)
    // On this face u runs along +Z and v along +Y, so the point (3, 3, 4) gets (4, 3).
    EXPECT_EQ(face.uvs[0], Vec2(4, 3));

    world.At({2, 3, 4}).faces[1].orientation = 4;
    face = MeshFace(world, {2, 3, 4}, 1);
    // Orientation 4 has u = -T and v = -S, so the same point gets (-3, -4).
    EXPECT_EQ(face.uvs[0], Vec2(-3, -4));
    EXPECT_EQ(face.tangents[0], Vec4(0, -1, 0, 1));

    // Relative to a chunk elsewhere the position moves but the texture stays.
    ChunkMesh mesh = world.Mesh(Vec3(0, 0, 4));
    // Index 4 is the first vertex of face 1, after the four of face 0; its z is 4 - 4 = 0.
    EXPECT_EQ(mesh.positions[4], Vec3(3, 3, 0));
    EXPECT_EQ(mesh.uvs[4], Vec2(-3, -4));
}

TEST(FaceVertices, ApplyBevelInsetsByTheSize) {
    // A value of 0 or 1 moves toward the other side by the bevel's size, here 0.5, then 0.25, then
    // a full 1. The last argument takes the inset away again: at 1 nothing of it is left.
    EXPECT_EQ(ApplyBevel(0, VoxelEdge(0x11), 0), 0.5f);
    EXPECT_EQ(ApplyBevel(1, VoxelEdge(0x01), 0), 0.75f);
    EXPECT_EQ(ApplyBevel(1, VoxelEdge(0x21), 0), 0);
    EXPECT_EQ(ApplyBevel(1, VoxelEdge(0x21), 1), 1);
    EXPECT_EQ(ApplyBevel(0.3f, VoxelEdge(0x00), 0), 0.3f);
    EXPECT_EQ(ApplyBevel(0.3f, VoxelEdge(0x06), 0), 0.3f);  // no profile, no bevel
}

TEST(FaceVertices, FaceRingedByHalfStepsSinksToTheFirstStep) {
    MeshWorld world = PaintedCube();
    Voxel& voxel = world.At({0, 0, 0});
    for (int e : Voxel::FaceSurroundingEdges(3)) voxel.edges[e] = VoxelEdge(0x14);  // half stair-2
    FaceMesh top = MeshFace(world, {0, 0, 0}, 3);
    // Two steps share the depth of 0.5, so the first one lies 0.25 below the top.
    for (int k = 0; k < 4; k++) EXPECT_EQ(top.positions[top.layout[k].innerQuad_i].y, 0.75f) << k;

    // One plain edge is enough to keep the flat part at full height, since the face has to meet
    // that edge at y = 1.
    voxel.edges[Voxel::FaceSurroundingEdges(3)[0]] = VoxelEdge();
    top = MeshFace(world, {0, 0, 0}, 3);
    for (int k = 0; k < 4; k++) EXPECT_EQ(top.positions[top.layout[k].innerQuad_i].y, 1) << k;
}

TEST(FaceVertices, FullCurvesMeetOnASphere) {
    MeshWorld world = PaintedCube();
    for (int e : {2, 6, 10}) world.At({0, 0, 0}).edges[e] = VoxelEdge(0x22);
    // The middle of a quarter circle, 0.7071 on both axes, is pulled in to about 1 / sqrt(3), so
    // that the point (c, c, c) is at distance 1 from the centre.
    EXPECT_EQ(FixSphereCornerBevel({0.7071f, 0.7071f}, VoxelEdge(0x22).BevelTypeArray()), Vec2(0.57721f, 0.57721f));
    for (int f : {1, 3, 5}) {
        FaceMesh face = MeshFace(world, {0, 0, 0}, f);
        // The corner at (1, 1, 1) is corner 2 of each of these faces; the sphere's centre is the
        // cell's opposite corner, the origin, so every strip normal there is its own position.
        for (const FaceHalfEdgeVertices* h : {&face.layout[2].hEdgeB, &face.layout[2].hEdgeC}) {
            ASSERT_EQ(h->bevel_count, 6);
            for (int j = 0; j < 6; j++) EXPECT_EQ(face.normals[h->bevel_i + j], face.positions[h->bevel_i + j]);
            // The last vertex of each strip is the same point on all three faces, which closes the
            // corner.
            ExpectNear(face.positions[h->bevel_i + 5], Vec3(0.57721f), "diagonal", f);
        }
    }
}

}  // namespace
}  // namespace zx::test
