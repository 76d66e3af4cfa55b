// A still mesh collider's shape is given its box rather than leaving Bullet to search the
// triangles for it, and its tree is built by our own code. The box decides how the tree quantizes
// its nodes, and the tree which triangles a query visits and in what order: both must be Bullet's
// own, bit for bit.
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <gtest/gtest.h>

#include "base/Random.h"
#include "engine/physics/BulletWorld.h"

namespace zx::test {
namespace {

bool SameBits(const btVector3& a, const btVector3& b) {
    return std::memcmp(a.m_floats, b.m_floats, 3 * sizeof(btScalar)) == 0;
}

/// The triangles a query reports, in the order it reports them.
struct Visits : btNodeOverlapCallback {
    std::vector<std::pair<int, int>> seen;
    void processNode(int part, int triangle) override { seen.emplace_back(part, triangle); }
};

/// Holds our tree to Bullet's: every node, every subtree header, and what queries of boxes and
/// rays through the mesh's box visit in each of Bullet's ways of walking it.
void ExpectSameTree(btOptimizedBvh& ours, btOptimizedBvh& bullets, const btVector3& low, const btVector3& high) {
    QuantizedNodeArray& nodes = ours.getQuantizedNodeArray();
    QuantizedNodeArray& ownNodes = bullets.getQuantizedNodeArray();
    ASSERT_EQ(nodes.size(), ownNodes.size());
    for (int i = 0; i < nodes.size(); i++)
        EXPECT_EQ(std::memcmp(&nodes[i], &ownNodes[i], sizeof(btQuantizedBvhNode)), 0) << "node " << i;
    BvhSubtreeInfoArray& headers = ours.getSubtreeInfoArray();
    BvhSubtreeInfoArray& ownHeaders = bullets.getSubtreeInfoArray();
    ASSERT_EQ(headers.size(), ownHeaders.size());
    for (int i = 0; i < headers.size(); i++) {
        EXPECT_EQ(std::memcmp(headers[i].m_quantizedAabbMin, ownHeaders[i].m_quantizedAabbMin, 6), 0) << "header " << i;
        EXPECT_EQ(std::memcmp(headers[i].m_quantizedAabbMax, ownHeaders[i].m_quantizedAabbMax, 6), 0) << "header " << i;
        EXPECT_EQ(headers[i].m_rootNodeIndex, ownHeaders[i].m_rootNodeIndex) << "header " << i;
        EXPECT_EQ(headers[i].m_subtreeSize, ownHeaders[i].m_subtreeSize) << "header " << i;
    }
    Random random(7);
    auto inside = [&] {
        btVector3 t(random.Value(), random.Value(), random.Value());
        return low + (high - low) * t;
    };
    for (auto mode : {btQuantizedBvh::TRAVERSAL_STACKLESS, btQuantizedBvh::TRAVERSAL_STACKLESS_CACHE_FRIENDLY,
                      btQuantizedBvh::TRAVERSAL_RECURSIVE}) {
        ours.setTraversalMode(mode), bullets.setTraversalMode(mode);
        for (int q = 0; q < 40; q++) {
            btVector3 a = inside(), b = inside();
            btVector3 from = a, to = a;
            from.setMin(b), to.setMax(b);
            Visits mine, theirs;
            ours.reportAabbOverlappingNodex(&mine, from, to);
            bullets.reportAabbOverlappingNodex(&theirs, from, to);
            EXPECT_EQ(mine.seen, theirs.seen) << "box query " << q << " walked in way " << int(mode);
            if (mode != btQuantizedBvh::TRAVERSAL_STACKLESS) continue;
            Visits mineRay, theirRay;
            ours.reportRayOverlappingNodex(&mineRay, a, b);
            bullets.reportRayOverlappingNodex(&theirRay, a, b);
            EXPECT_EQ(mineRay.seen, theirRay.seen) << "ray " << q;
        }
    }
    ours.setTraversalMode(btQuantizedBvh::TRAVERSAL_STACKLESS);
}

struct ShapeCase {
    const char* name;
    std::vector<Vec3> vertices;
    std::vector<uint32_t> indices;
    Vec3 scale{1};
};

TEST(MeshShapes, BoxAndTreeAreBulletsOwn) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const ShapeCase cases[] = {
        // Sides at -0 and 0 both: Bullet keeps the first corner it meets, then adds its margin.
        {"signed zeros", {{-0.f, 0, 1}, {0, -0.f, -0.f}, {-1, 1, 0}}, {0, 1, 2}},
        {"signed zeros the other way", {{0, -0.f, 1}, {-0.f, 0, 0}, {-1, 1, -0.f}}, {0, 1, 2}},
        // A vertex that no triangle uses lies outside Bullet's box.
        {"unused vertex", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {50, -50, 50}}, {0, 1, 2}},
        // Mended (a bad index) and scaled meshes are built from copies of their own.
        {"bad index", {{0, 0, 0}, {1, 0, 0}, {0, 1, 1}, {2, 2, 2}}, {0, 1, 2, 1, 9, 3}},
        {"scaled", {{0, 0, 0}, {1, 0.5f, 0}, {0, 1, -1}, {-2, 2, 2}}, {0, 1, 2, 1, 2, 3}, {2, 3, 0.5f}},
        {"not finite", {{0, 0, 0}, {1, nan, 0}, {0, 1, 1}}, {0, 1, 2}},
    };
    // And a chunk's worth of small triangles, whose tree has levels.
    ShapeCase grid{"grid", {}, {}};
    for (int i = 0; i <= 8; i++)
        for (int j = 0; j <= 8; j++)
            grid.vertices.push_back({float(i) * 0.5f - 2, float((i * j) % 3) * 0.25f, -float(j)});
    for (uint32_t i = 0; i < 8; i++)
        for (uint32_t j = 0; j < 8; j++) {
            uint32_t a = i * 9 + j;
            grid.indices.insert(grid.indices.end(), {a, a + 1, a + 9, a + 9, a + 1, a + 10});
        }
    // A room: the inside of a box of 8 by 4 by 6 cells, each cell's face two triangles, all flat
    // on one side, so that every triangle's box is widened there.
    ShapeCase room{"room", {}, {}};
    auto quad = [](ShapeCase& c, Vec3 corner, Vec3 u, Vec3 v) {
        auto first = uint32_t(c.vertices.size());
        c.vertices.insert(c.vertices.end(), {corner, corner + u, corner + u + v, corner + v});
        c.indices.insert(c.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    };
    const Vec3 x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    for (int i = 0; i < 8; i++)
        for (int j = 0; j < 6; j++) {
            quad(room, Vec3(i, 0, j), z, x);
            quad(room, Vec3(i, 4, j), x, z);
        }
    for (int i = 0; i < 8; i++)
        for (int k = 0; k < 4; k++) {
            quad(room, Vec3(i, k, 0), x, y);
            quad(room, Vec3(i, k, 6), y, x);
        }
    for (int j = 0; j < 6; j++)
        for (int k = 0; k < 4; k++) {
            quad(room, Vec3(0, k, j), y, z);
            quad(room, Vec3(8, k, j), z, y);
        }
    // A chunk of terrain: 16 by 16 columns of cells at heights that step up and down, their tops
    // and the sides where a neighbour is lower, at a chunk's place away from the origin.
    ShapeCase terrain{"terrain chunk", {}, {}};
    const Vec3 origin(32, -8, 48);
    auto height = [](int i, int j) { return (i * 7 + j * 3) % 5 + (i / 5 + j / 4) % 3; };
    for (int i = 0; i < 16; i++)
        for (int j = 0; j < 16; j++) {
            int h = height(i, j);
            quad(terrain, origin + Vec3(i, h, j), z, x);
            if (i + 1 < 16)
                for (int k = height(i + 1, j); k < h; k++) quad(terrain, origin + Vec3(i + 1, k, j), y, z);
            if (j + 1 < 16)
                for (int k = height(i, j + 1); k < h; k++) quad(terrain, origin + Vec3(i, k, j + 1), x, y);
        }
    // Enough triangles for the tree to need many subtrees, and triangles of every size and slant.
    ShapeCase large{"large grid", {}, {}};
    for (int i = 0; i < 60; i++)
        for (int j = 0; j < 60; j++)
            quad(large, Vec3(i * 0.25f, float((i * j) % 7) * 0.1f, j * 0.25f), z * 0.25f, x * 0.25f);
    ShapeCase soup{"soup", {}, {}};
    Random random(11);
    for (uint32_t t = 0; t < 700; t++) {
        Vec3 at(random.Range(-50, 50), random.Range(-5, 5), random.Range(-50, 50));
        float size = t % 3 == 0 ? 0.0015f : random.Range(0.001f, 3.0f);
        for (int k = 0; k < 3; k++)
            soup.vertices.push_back(
                at + Vec3(random.Range(-size, size), random.Range(-size, size), random.Range(-size, size)));
        soup.indices.insert(soup.indices.end(), {3 * t, 3 * t + 1, 3 * t + 2});
    }
    std::vector<const ShapeCase*> all;
    for (const ShapeCase& c : cases) all.push_back(&c);
    for (const ShapeCase* c : {&grid, &room, &terrain, &large, &soup}) all.push_back(c);

    for (const ShapeCase* c : all) {
        SCOPED_TRACE(c->name);
        auto mesh = std::make_shared<CollisionMesh>();
        mesh->vertices = c->vertices, mesh->indices = c->indices;
        phys::BuiltShape built = phys::BuildShape({.kind = ColliderShape::Kind::Mesh, .mesh = mesh}, c->scale, false);
        auto* shape = dynamic_cast<btBvhTriangleMeshShape*>(built.shape.get());
        ASSERT_NE(shape, nullptr);

        // The same triangles, with Bullet finding the box itself.
        btTriangleIndexVertexArray array(int(built.indices.size() / 3),
                                         reinterpret_cast<int*>(const_cast<uint32_t*>(built.indices.data())),
                                         int(3 * sizeof(uint32_t)), int(built.vertices.size()),
                                         const_cast<float*>(&built.vertices.data()->x), int(sizeof(Vec3)));
        btBvhTriangleMeshShape own(&array, true);
        EXPECT_TRUE(SameBits(shape->getLocalAabbMin(), own.getLocalAabbMin()));
        EXPECT_TRUE(SameBits(shape->getLocalAabbMax(), own.getLocalAabbMax()));

        EXPECT_FALSE(shape->getOwnsBvh()) << "the tree is Bullet's own build";
        ExpectSameTree(*shape->getOptimizedBvh(), *own.getOptimizedBvh(), own.getLocalAabbMin(), own.getLocalAabbMax());
    }
}

}  // namespace
}  // namespace zx::test
