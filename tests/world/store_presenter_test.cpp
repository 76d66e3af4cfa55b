#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "store_world.h"
#include "world/entities/EntityPlayComponent.h"
#include "world/store/ChunkPresenter.h"

namespace zx::test {
namespace {

class EditorStore : public VoxelArray {
public:
    bool InEditor() const override { return editor; }
    bool editor = false;
};

class Presenter : public ::testing::Test, public StoreScene<EditorStore> {
protected:
    Presenter() { store->chunkListeners.push_back(std::make_shared<ChunkPresenter>()); }
    MaterialRef paint = std::make_shared<render::Material>("Standard", "paint");
    MaterialRef grate = std::make_shared<render::Material>("Overlay", "grate");
};

TEST_F(Presenter, AChunkDrawsItsSubMeshesAndCollidesWithEachTriangleOnce) {
    Voxel& v = Block({0, 0, 0}, paint);
    v.faces[3].overlay = grate;  // drawn twice, collided once
    Block({1, 0, 0}, paint);
    Frame();
    VoxelComponent* chunk = store->WorldGroup().ComponentAt({0, 0, 0}, nullptr);
    ASSERT_TRUE(chunk);
    auto* renderer = chunk->Object().GetComponent<render::MeshRenderer>();
    ASSERT_TRUE(renderer && renderer->IsActive());
    EXPECT_EQ(renderer->GetMesh().get(), &chunk->Mesh()) << "the chunk's own mesh, not a copy of it";
    EXPECT_EQ(renderer->Materials().size(), size_t(chunk->Mesh().SubMeshCount()));
    EXPECT_EQ(std::count(renderer->Materials().begin(), renderer->Materials().end(), grate), 1);
    EXPECT_EQ(renderer->CastShadows(), render::ShadowCasting::TwoSided);
    auto* collider = chunk->Object().GetComponent<MeshCollider>();
    ASSERT_TRUE(collider);
    EXPECT_FALSE(collider->IsTrigger());
    EXPECT_EQ(collider->Mesh()->TriangleCount(), 24u);  // twelve painted faces, the grate not again

    // A ray down onto the top face finds it through the hit triangle's first vertex.
    RaycastHit hit;
    ASSERT_TRUE(PhysicsWorld::Of(scene()).Raycast({0.5f, 5, 0.5f}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, 1, 1e-4);
    int vertex = int(collider->Mesh()->indices[size_t(hit.triangleIndex) * 3]);
    EXPECT_EQ(chunk->GetVoxelFaceForVertex(vertex), (VoxelFaceLoc{{0, 0, 0}, 3}));
}

// The collider holds no vertices of its own: it reads the chunk mesh's where they lie. A rebuild
// that leaves them as they were keeps them there; one that moves them gives the collider a mesh
// over the new ones.
TEST_F(Presenter, AChunksColliderReadsItsMeshsVerticesWhereTheyLie) {
    Block({0, 0, 0}, paint);
    Block({1, 0, 0}, paint);
    Frame();
    VoxelComponent* chunk = store->WorldGroup().ComponentAt({0, 0, 0}, nullptr);
    ASSERT_TRUE(chunk);
    auto* collider = chunk->Object().GetComponent<MeshCollider>();
    ASSERT_TRUE(collider && collider->Mesh());
    auto readsTheMesh = [&] {
        EXPECT_TRUE(collider->Mesh()->vertices.empty());
        EXPECT_EQ(collider->Mesh()->Vertices().data(), chunk->Mesh().Vertices().data());
        EXPECT_EQ(collider->Mesh()->Vertices().size(), chunk->Mesh().VertexCount());
    };
    readsTheMesh();
    auto top = [&](float x) {
        RaycastHit hit;
        EXPECT_TRUE(PhysicsWorld::Of(scene()).Raycast({x, 5, 0.5f}, {0, -1, 0}, hit));
        return hit.point.y;
    };
    EXPECT_NEAR(top(1.5f), 1, 1e-4);

    // Painted anew, the voxel's faces keep their corners (and their triangles go to another list).
    const Vec3* where = chunk->Mesh().Vertices().data();
    store->VoxelAt({1, 0, 0}, false)->faces[3].material = std::make_shared<render::Material>("Standard", "other");
    store->VoxelModified({1, 0, 0});
    Frame();
    EXPECT_EQ(chunk->Mesh().Vertices().data(), where);
    readsTheMesh();
    EXPECT_NEAR(top(1.5f), 1, 1e-4);

    // A block on top moves them.
    CollisionMeshPtr before = collider->Mesh();
    Block({1, 1, 0}, paint);
    Frame();
    EXPECT_NE(collider->Mesh(), before);
    readsTheMesh();
    EXPECT_NEAR(top(1.5f), 2, 1e-4);
    EXPECT_NEAR(top(0.5f), 1, 1e-4);
}

TEST_F(Presenter, ASubstancesChunkInPlayIsHiddenWithATriggerPerVoxel) {
    auto s = std::make_shared<Substance>();
    Block({0, 0, 0}, s);
    Block({1, 0, 0}, s);
    Voxel& bevelled = Block({2, 0, 0}, s);
    bevelled.edges[2] = VoxelEdge{0x12};
    store->VoxelModified({2, 0, 0});
    Frame();
    VoxelComponent* chunk = s->voxelGroup.ComponentAt({0, 0, 0}, nullptr);
    ASSERT_TRUE(chunk);
    EXPECT_FALSE(chunk->Object().GetComponent<render::MeshRenderer>()->IsActive());
    EXPECT_EQ(chunk->Object().GetComponents<BoxCollider>().size(), 2u);
    auto hulls = chunk->Object().GetComponents<MeshCollider>();
    ASSERT_EQ(hulls.size(), 1u);
    EXPECT_TRUE(hulls[0]->IsConvex());
    EXPECT_TRUE(hulls[0]->IsTrigger());
    EXPECT_EQ(ChunkPresenter::GetVoxelForCollider(*chunk, *hulls[0]), Vec3i(2, 0, 0));
    EXPECT_EQ(ChunkPresenter::GetVoxelForCollider(*chunk, *chunk->Object().GetComponents<BoxCollider>()[1]),
              Vec3i(1, 0, 0));

    // In the editor the same chunk is drawn and picked as one mesh.
    store->editor = true;
    store->VoxelModified({0, 0, 0});
    Frame();
    EXPECT_TRUE(chunk->Object().GetComponent<render::MeshRenderer>()->IsActive());
    EXPECT_TRUE(chunk->Object().GetComponents<BoxCollider>().empty());
    ASSERT_EQ(chunk->Object().GetComponents<MeshCollider>().size(), 1u);
    EXPECT_FALSE(chunk->Object().GetComponent<MeshCollider>()->IsConvex());
}

TEST_F(Presenter, ABevelledVoxelWithoutVolumeGetsNoTriggerOrAThinOne) {
    auto s = std::make_shared<Substance>();
    for (Vec3i p : {Vec3i(0, 0, 0), Vec3i(1, 0, 0)}) {
        store->SetSubstance(p, s);
        store->VoxelAt(p, false)->edges[0] = VoxelEdge{0x12};  // far from face 3
    }
    store->VoxelAt({1, 0, 0}, false)->faces[3].material = paint;  // one flat face alone
    store->VoxelModified({0, 0, 0});
    store->VoxelModified({1, 0, 0});
    Frame();
    VoxelComponent* chunk = s->voxelGroup.ComponentAt({0, 0, 0}, nullptr);
    ASSERT_TRUE(chunk);
    EXPECT_TRUE(chunk->Object().GetComponents<BoxCollider>().empty());
    auto hulls = chunk->Object().GetComponents<MeshCollider>();
    ASSERT_EQ(hulls.size(), 1u) << "nothing painted, no points: no trigger";
    EXPECT_EQ(ChunkPresenter::GetVoxelForCollider(*chunk, *hulls[0]), Vec3i(1, 0, 0));
    // The face's four corners and a second layer just inside the cell.
    const auto& points = hulls[0]->Mesh()->vertices;
    ASSERT_EQ(points.size(), 8u);
    float low = 1, high = 0;
    for (Vec3 p : points) {
        EXPECT_GE(p.x, 1 - 1e-5f);
        EXPECT_LE(p.x, 2 + 1e-5f);
        low = std::min(low, p.y), high = std::max(high, p.y);
    }
    EXPECT_FLOAT_EQ(high, 1);
    EXPECT_GT(high - low, 0.001f);
    EXPECT_LT(high - low, 0.1f);
    Frame();  // and physics takes both as they are
}

TEST_F(Presenter, ChunkTriggersStandWhereTheVoxelsAreDrawnOnTheOriginalAndOnItsCopies) {
    auto s = std::make_shared<Substance>();
    Block({2, 0, 0}, s);
    Block({6, 1, 0}, s);
    Voxel& bevelled = Block({7, 0, 0}, s);
    bevelled.edges[2] = VoxelEdge{0x12};
    store->VoxelModified({7, 0, 0});
    Frame();

    // Where each voxel's trigger stands in the world, in the order of the chunk's positions.
    auto centres = [](const VoxelComponent& chunk) {
        std::vector<Vec3> out;
        const SceneObject& o = chunk.Object();
        auto boxes = o.GetComponents<BoxCollider>();
        auto hulls = o.GetComponents<MeshCollider>();
        size_t box = 0, hull = 0;
        for (Vec3i p : chunk.Positions()) {
            bool plain = p != Vec3i(7, 0, 0);
            if (plain) {
                out.push_back(o.TransformPoint(boxes.at(box++)->Center()));
            } else {
                Bounds b;
                const auto& points = hulls.at(hull++)->Mesh()->vertices;
                b.min = b.max = points.front();
                for (Vec3 v : points) b.Encapsulate(v);
                out.push_back(o.TransformPoint(b.Center()));
            }
        }
        return out;
    };
    auto expectAt = [&](const VoxelComponent& chunk, Vec3 offset) {
        std::vector<Vec3> got = centres(chunk);
        ASSERT_EQ(got.size(), chunk.Positions().size());
        for (size_t i = 0; i < got.size(); i++) {
            Vec3 cell = Vec3(chunk.Positions()[i]) + 0.5f + offset;
            // The bevelled voxel's hull lacks part of one edge; its middle stays within the cell.
            EXPECT_LT(glm::distance(got[i], cell), 0.1f) << "voxel " << i;
        }
    };

    EntityPlayComponent* original = s->InitEntitySceneObject(*store, true);
    original->Object().SetPosition(original->Object().Position() + Vec3(10, 2, 0));
    EntityPlayComponent* copy = s->InitEntitySceneObject(*store, false);
    copy->Object().SetPosition(original->Object().Position() + Vec3(0, 0, 5));

    for (VoxelComponent* chunk : s->voxelGroup.IterateComponents()) expectAt(*chunk, {10, 2, 0});
    ASSERT_EQ(copy->Object().Children().size(), 2u);
    for (SceneObject* child : copy->Object().Children()) {
        const VoxelComponent& chunk = *child->GetComponent<VoxelComponent>();
        expectAt(chunk, {10, 2, 5});
        // Drawn as the original is: hidden until its own behaviors show it, and on its own, since
        // it moves.
        auto* renderer = child->GetComponent<render::MeshRenderer>();
        ASSERT_TRUE(renderer);
        EXPECT_FALSE(renderer->Enabled());
        EXPECT_FALSE(renderer->Batched());
        EXPECT_EQ(renderer->Materials().size(), size_t(chunk.Mesh().SubMeshCount()));
        // The copy maps its own triggers to its voxels.
        for (auto* box : child->GetComponents<BoxCollider>())
            EXPECT_NE(ChunkPresenter::GetVoxelForCollider(chunk, *box), VoxelArray::NONE);
    }
}

}  // namespace
}  // namespace zx::test

#include <sstream>

#include "world/store/MeshExport.h"

namespace zx::test {
namespace {

TEST_F(Presenter, TheObjExportHasEachTriangleOnceWhereTheChunkStands) {
    Voxel& v = Block({0, 0, 0}, paint);
    v.faces[3].overlay = grate;
    Frame();
    store->WorldGroup().ComponentAt({0, 0, 0}, nullptr)->Object().SetPosition({10, 0, 0});
    std::ostringstream out;
    WriteChunkMeshesObj(*store, out);
    std::istringstream in(out.str());
    int faces = 0;
    float minX = 1e9f;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("f ")) faces++;
        if (line.starts_with("v ")) minX = std::min(minX, std::stof(line.substr(2)));
    }
    EXPECT_EQ(faces, 12);
    EXPECT_FLOAT_EQ(minX, 10);
}

}  // namespace
}  // namespace zx::test
