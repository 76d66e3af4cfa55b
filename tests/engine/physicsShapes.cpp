// A still mesh collider's shape is given its box rather than leaving Bullet to search the
// triangles for it. The box decides how the shape's tree quantizes its nodes, and so which
// triangles a query visits and in what order: it must be Bullet's own, bit for bit.
#include <cstring>
#include <limits>

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <gtest/gtest.h>

#include "engine/physics/BulletWorld.h"

namespace zx::test {
namespace {

bool SameBits(const btVector3& a, const btVector3& b) {
    return std::memcmp(a.m_floats, b.m_floats, 3 * sizeof(btScalar)) == 0;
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
    std::vector<const ShapeCase*> all;
    for (const ShapeCase& c : cases) all.push_back(&c);
    all.push_back(&grid);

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

        QuantizedNodeArray& nodes = shape->getOptimizedBvh()->getQuantizedNodeArray();
        QuantizedNodeArray& ownNodes = own.getOptimizedBvh()->getQuantizedNodeArray();
        ASSERT_EQ(nodes.size(), ownNodes.size());
        for (int i = 0; i < nodes.size(); i++)
            EXPECT_EQ(std::memcmp(&nodes[i], &ownNodes[i], sizeof(btQuantizedBvhNode)), 0) << "node " << i;
    }
}

}  // namespace
}  // namespace zx::test
