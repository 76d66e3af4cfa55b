// Whole shapes: the size, enclosed volume and closedness of meshed cubes with bevels, and the
// guarantee that any voxels at all give finite values and indices in range.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/Random.h"
#include "mesh_world.h"

namespace zx::test {
namespace {

// Volume by the divergence theorem; positive when triangles face outward.
double EnclosedVolume(const ChunkMesh& mesh) {
    // Each triangle adds the signed volume of the tetrahedron it forms with the origin. On a
    // closed mesh the parts outside the shape cancel, so it need not contain the origin; on an
    // open mesh the sum would depend on where the mesh stands.
    double volume = 0;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        glm::dvec3 a = mesh.positions[mesh.indices[i]], b = mesh.positions[mesh.indices[i + 1]],
                   c = mesh.positions[mesh.indices[i + 2]];
        volume += glm::dot(a, glm::cross(b, c)) / 6;
    }
    return volume;
}

// Every directed edge, between distinct points, is met by the same edge the other way round.
// Faces share no vertices, so points are compared on a fine grid; and since a face may meet two
// smaller faces along one side, each edge is first split at every point that lies on it.
std::string OpenEdges(const ChunkMesh& mesh) {
    // Positions are rounded to steps of 1/65536, about 0.000015, so corners that two faces
    // computed slightly differently still usually get the same key. 0.25 becomes 16384.
    constexpr double kGrid = 65536;
    using Key = std::array<long, 3>;
    auto key = [&](glm::dvec3 p) {
        return Key{std::lround(p.x * kGrid), std::lround(p.y * kGrid), std::lround(p.z * kGrid)};
    };
    auto point = [&](const Key& k) { return glm::dvec3(k[0], k[1], k[2]) / kGrid; };
    std::vector<Key> points;
    for (Vec3 p : mesh.positions) points.push_back(key(p));
    std::sort(points.begin(), points.end());
    // unique only drops equal neighbours, so the sort has to come first. With every point once, an
    // edge is split just once at a corner that several faces share.
    points.erase(std::unique(points.begin(), points.end()), points.end());

    std::map<std::pair<Key, Key>, int> edges;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
        for (int k = 0; k < 3; k++) {
            Key a = key(mesh.positions[mesh.indices[i + k]]), b = key(mesh.positions[mesh.indices[i + (k + 1) % 3]]);
            // A side whose ends fall on one grid point has no direction to match, and would make
            // the division by dot(d, d) below a division by zero.
            if (a == b) continue;
            glm::dvec3 pa = point(a), d = point(b) - pa;
            // The ends are put in as 0 and 1, so sorting by the fraction along the edge lists the
            // stops in order from a to b.
            std::vector<std::pair<double, Key>> stops{{0, a}, {1, b}};
            for (const Key& c : points) {
                glm::dvec3 pc = point(c) - pa;
                double t = glm::dot(pc, d) / glm::dot(d, d);
                // The margins on t keep out a and b themselves. The distance limit of 1e-4 is
                // about six grid steps, which absorbs the rounding of points that lie on a slanted
                // edge.
                if (t > 1e-6 && t < 1 - 1e-6 && glm::length(pc - d * t) < 1e-4) stops.push_back({t, c});
            }
            std::sort(stops.begin(), stops.end());
            // A side from 0 to 1 with a corner at 0.5 counts as 0 to 0.5 and 0.5 to 1, which can
            // then meet the sides of two smaller faces opposite.
            for (size_t j = 0; j + 1 < stops.size(); j++) edges[{stops[j].second, stops[j + 1].second}]++;
        }
    std::string open;
    auto text = [&](const Key& k) {
        glm::dvec3 p = point(k);
        return std::to_string(p.x) + " " + std::to_string(p.y) + " " + std::to_string(p.z);
    };
    // Counts must agree, not just exist: where two faces run along the same piece one way, two
    // must run back. A closed mesh gives an empty string, and otherwise the text names the
    // unmatched pieces.
    for (auto& [edge, count] : edges) {
        auto back = edges.find({edge.second, edge.first});
        if (back == edges.end() || back->second != count)
            open += "(" + text(edge.first) + ")->(" + text(edge.second) + ") ";
    }
    return open;
}

void SetEdges(Voxel& voxel, std::initializer_list<int> edges, uint8_t byte) {
    for (int e : edges) voxel.edges[e] = VoxelEdge(byte);
}
void SetAllEdges(Voxel& voxel, uint8_t byte) {
    voxel.edges.fill(VoxelEdge(byte));
}

// One row of the table: build adds the voxels and their bevels but no paint, and the rest is what
// the painted mesh must then measure.
struct Shape {
    const char* name;
    std::function<void(MeshWorld&)> build;
    size_t vertices, triangles;
    double volume;
};

const Shape kShapes[] = {
    {"curve on one edge",
     [](MeshWorld& w) {
         // A curve takes 0.223552 of the square of its size. With a size of 0.5 that is 0.223552 ×
         // 0.25 = 0.055888, which leaves 0.944112.
         SetEdges(w.Add({0, 0, 0}), {2}, 0x12);
     },
     66, 44, 0.944112},
    {"flat on every edge",
     [](MeshWorld& w) {
         // Cuts of 0.25 take 12 × 0.5 × 0.03125 = 0.1875 along the edges between the corners. Each
         // corner cube of 0.015625 loses three quarters, 0.09375 over all eight, so 0.71875 is
         // left.
         SetAllEdges(w.Add({0, 0, 0}), 0x01);
     },
     120, 60, 0.71875},
    {"curve on every edge",
     [](MeshWorld& w) {
         SetAllEdges(w.Add({0, 0, 0}), 0x12);
     },
     312, 156, 0.575795},
    {"stairs on every edge",
     [](MeshWorld& w) {
         SetAllEdges(w.Add({0, 0, 0}), 0x14);
     },
     216, 108, 0.125},
    {"full curves meeting at a corner",
     [](MeshWorld& w) {
         // One full curve would leave 0.776448. Three of them overlap near their shared corner, so
         // more is left than the 0.329344 that subtracting each in full would give.
         SetEdges(w.Add({0, 0, 0}), {2, 6, 10}, 0x22);
     },
     123, 72, 0.483745},
    {"a flat and a curve meeting at a corner",
     [](MeshWorld& w) {
         Voxel& v = w.Add({0, 0, 0});
         SetEdges(v, {2}, 0x11);
         SetEdges(v, {6}, 0x12);
     },
     90, 56, 0.846345},
    {"a bevel that stops at a plain neighbour",
     [](MeshWorld& w) {
         SetEdges(w.Add({0, 0, 0}), {2}, 0x12);
         w.Add({1, 0, 0});
     },
     85, 50, 1.944112},
    {"type bits without a profile on every edge",
     [](MeshWorld& w) {
         Voxel& v = w.Add({0, 0, 0});
         // Such edges must mesh as if they had no bevel: four vertices and two triangles on each
         // of the six faces, and the whole volume of 1.
         for (int e = 0; e < Voxel::NUM_EDGES; e++) v.edges[e] = VoxelEdge(e % 2 ? 0x16 : 0x27);
     },
     24, 12, 1},
    {"concave curves in an inner corner",
     [](MeshWorld& w) {
         // Here the curves fill the inner corner instead of cutting a cube, so the volume grows
         // from 3 by 0.055888.
         w.Add({0, 0, 0});
         SetEdges(w.Add({1, 0, 0}), {11}, 0x12);
         SetEdges(w.Add({0, 1, 0}), {9}, 0x12);
     },
     100, 52, 3.055888},
};

TEST(MeshShapes, HaveTheirSizeAndVolume) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        MeshWorld world;
        shape.build(world);
        // Painting must wait until build has added every voxel, since a face is painted only if
        // its neighbour is missing at that moment.
        world.PaintExposed();
        ChunkMesh mesh = world.Mesh();
        ASSERT_TRUE(world.ok);
        EXPECT_EQ(mesh.positions.size(), shape.vertices);
        EXPECT_EQ(mesh.indices.size() / 3, shape.triangles);
        EXPECT_NEAR(EnclosedVolume(mesh), shape.volume, 1e-4);
        EXPECT_EQ(OpenEdges(mesh), "");
    }
}

TEST(MeshShapes, OneBevelRemovesItsCrossSection) {
    // The area a bevel cuts from the square of its size, by type.
    const std::pair<VoxelEdge::BevelType, double> types[] = {{VoxelEdge::BevelType::FLAT, 0.5},
                                                             {VoxelEdge::BevelType::CURVE, 0.223552},
                                                             {VoxelEdge::BevelType::SQUARE, 1},
                                                             {VoxelEdge::BevelType::STAIR_2, 0.75},
                                                             {VoxelEdge::BevelType::STAIR_4, 0.625}};
    for (auto [type, k] : types)
        for (auto size : {VoxelEdge::BevelSize::QUARTER, VoxelEdge::BevelSize::HALF, VoxelEdge::BevelSize::FULL})
            for (int edge : {0, 5, 10}) {
                MeshWorld world;
                VoxelEdge bevel(type, size);
                world.Add({0, 0, 0}).edges[edge] = bevel;
                world.PaintExposed();
                ChunkMesh mesh = world.Mesh();
                SCOPED_TRACE(testing::Message() << "edge " << edge << " byte " << int(bevel.bevel));
                float length = bevel.BevelSizeFloat();
                // The edge is 1 long, so the volume lost equals the area cut. A FLAT bevel of
                // length 0.5 leaves 1 - 0.5 × 0.25 = 0.875, and a SQUARE one of length 1 leaves
                // nothing, yet its mesh must still be closed.
                EXPECT_NEAR(EnclosedVolume(mesh), 1 - k * length * length, 1e-4);
                EXPECT_EQ(OpenEdges(mesh), "");
            }
}

// Any mix of types on the twelve edges, all of one size. Full-size bevels are left out: two of
// them on one cube overlap, and their surfaces cut through each other.
TEST(MeshShapes, MixedTypesOfOneSizeAreClosed) {
    Random random(11);
    for (int round = 0; round < 100; round++) {
        MeshWorld world;
        Voxel& voxel = world.Add({0, 0, 0});
        auto size = VoxelEdge::BevelSize(round % 2);
        for (VoxelEdge& e : voxel.edges) e = VoxelEdge(VoxelEdge::BevelType(random.RangeInt(0, 6)), size);
        world.PaintExposed();
        EXPECT_EQ(OpenEdges(world.Mesh()), "") << "round " << round;
    }
}

// Tests the checker itself: if OpenEdges missed holes, the other tests that expect an empty string
// would prove nothing.
TEST(MeshShapes, OpenEdgesFindsAMissingTriangle) {
    MeshWorld world;
    SetEdges(world.Add({0, 0, 0}), {2}, 0x12);
    world.PaintExposed();
    ChunkMesh mesh = world.Mesh();
    // The whole mesh must be closed first, or the text found after taking a triangle out could
    // come from some other gap.
    ASSERT_EQ(OpenEdges(mesh), "");
    for (size_t t = 0; t < mesh.indices.size(); t += 3) {
        ChunkMesh holed = mesh;
        holed.indices.erase(holed.indices.begin() + long(t), holed.indices.begin() + long(t) + 3);
        Vec3 a = mesh.positions[mesh.indices[t]], b = mesh.positions[mesh.indices[t + 1]],
             c = mesh.positions[mesh.indices[t + 2]];
        // The cross product's length is twice the area. Removing a triangle without area need not
        // open anything, so no gap is demanded for it.
        if (glm::length(glm::cross(b - a, c - a)) > 1e-6f) {
            EXPECT_NE(OpenEdges(holed), "") << "triangle " << t / 3;
        }
    }
}

TEST(MeshShapes, BevelsRunningAlongARowAreClosed) {
    // Two parallel curves along three cubes: each cube loses two bevels' cross sections.
    MeshWorld world;
    for (int x = 0; x < 3; x++) SetEdges(world.Add({x, 0, 0}), {1, 2}, 0x12);
    world.PaintExposed();
    ChunkMesh mesh = world.Mesh();
    EXPECT_EQ(OpenEdges(mesh), "");
    // Six bevels of 0.055888 each take 0.335328 from the three cubes, leaving 2.664672.
    EXPECT_NEAR(EnclosedVolume(mesh), 3 - 6 * 0.223552 * 0.25, 1e-4);
}

// Any paint, bevel bytes (unused bits and values included) and substances. Debug builds poison
// the vertex arrays, so there a vertex that was numbered but never written fails here too.
TEST(MeshShapes, AnyVoxelsGiveFiniteValuesAndIndicesInRange) {
    Random random(7);
    for (int round = 0; round < 1000; round++) {
        MeshWorld world;
        int count = random.RangeInt(1, 12);
        for (int i = 0; i < count; i++) {
            // A position drawn twice returns the voxel already there, so a round may have fewer
            // voxels than count. Its faces and edges are then overwritten.
            Voxel& v = world.Add({random.RangeInt(0, 3), random.RangeInt(0, 3), random.RangeInt(0, 3)});
            for (VoxelFace& f : v.faces) {
                // 0 leaves the face bare and 3 adds an overlay over the material; the others give
                // the material alone.
                int paint = random.RangeInt(0, 4);
                f.material = paint >= 1 ? TestMaterial(1) : nullptr;
                f.overlay = paint == 3 ? TestMaterial(2) : nullptr;
                f.orientation = uint8_t(random.RangeInt(0, 256));
            }
            for (VoxelEdge& e : v.edges) e.bevel = random.RangeInt(0, 3) == 0 ? uint8_t(random.RangeInt(0, 256)) : 0;
            if (random.RangeInt(0, 4) == 0) v.substance = TestSubstance(random.RangeInt(0, 2));
        }
        // Nothing is painted by exposure here, so covered faces may have paint and outer ones
        // none. The mesh may therefore have holes, and closedness is not checked.
        ChunkMesh mesh = world.Mesh(Vec3(-4, 0, 4));
        ASSERT_TRUE(world.ok) << "round " << round;
        size_t n = mesh.positions.size();
        // The loop below reads all four arrays with one index, so their lengths must agree before
        // it runs.
        ASSERT_EQ(mesh.uvs.size(), n);
        ASSERT_EQ(mesh.normals.size(), n);
        ASSERT_EQ(mesh.tangents.size(), n);
        for (size_t i = 0; i < n; i++) {
            ASSERT_TRUE(IsFinite(mesh.positions[i]) && IsFinite(mesh.normals[i])) << "round " << round;
            ASSERT_TRUE(std::isfinite(mesh.uvs[i].x) && std::isfinite(mesh.uvs[i].y)) << "round " << round;
            ASSERT_TRUE(IsFinite(Vec3(mesh.tangents[i])) && std::abs(mesh.tangents[i].w) == 1) << "round " << round;
        }
        for (uint32_t index : mesh.indices) ASSERT_LT(index, n) << "round " << round;
        for (const SubMesh& s : mesh.subMeshes) ASSERT_LE(s.firstIndex + s.indexCount, mesh.indices.size());
    }
}

}  // namespace
}  // namespace zx::test
