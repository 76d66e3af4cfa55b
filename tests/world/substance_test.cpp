// Substances: their own chunks, their pivot point, highlight and x-ray marks, and their play
// objects and copies.
#include <gtest/gtest.h>

#include "entity_fixtures.h"
#include "store_world.h"
#include "world/entities/EntityPlayComponent.h"

namespace zx::test {
namespace {

/// Distinct material identities for highlight copies; nothing looks inside them.
MaterialRef FakeMaterial(int i) {
    // Starts at 4 to stay apart from the materials 0 and 2 that these tests paint with.
    return TestMaterial(4 + i);
}

class Substances : public EntityTest, public StoreScene<> {
protected:
    // The blocks are painted and their chunks marked, but no frame has run, so a test that needs
    // meshes calls Frame first.
    std::shared_ptr<Substance> Made(std::initializer_list<Vec3i> positions) {
        auto s = std::make_shared<Substance>();
        for (Vec3i p : positions) Block(p, s);
        return s;
    }
    static std::vector<Vec3> WorldPositions(const std::vector<VoxelComponent*>& chunks) {
        std::vector<Vec3> out;
        for (VoxelComponent* c : chunks) out.push_back(c->Object().Position());
        return out;
    }
};

TEST_F(Substances, ThePivotPicksMinimumMiddleOrMaximumOfTheBoxOnEachAxis) {
    // A block fills one unit from its position, so the box runs from (0, 0, 0) to (3, 1, 1), gap
    // included. The default pivot is its middle, (1.5, 0.5, 0.5).
    auto s = Made({{0, 0, 0}, {2, 0, 0}});
    struct Case {
        Pivot pivot;
        Vec3 point;
    } cases[] = {
        {{}, {1.5f, 0.5f, 0.5f}},
        {{Pivot::Pos::Min, Pivot::Pos::Center, Pivot::Pos::Center}, {0, 0.5f, 0.5f}},
        {{Pivot::Pos::Center, Pivot::Pos::Max, Pivot::Pos::Center}, {1.5f, 1, 0.5f}},
        {{Pivot::Pos::Max, Pivot::Pos::Min, Pivot::Pos::Max}, {3, 0, 1}},
    };
    for (const Case& c : cases) {
        s->pivot = c.pivot;
        EXPECT_EQ(s->PositionInEditor(), c.point);
    }
    // Without voxels there is no box, and the position falls back to zero.
    EXPECT_EQ(std::make_shared<Substance>()->PositionInEditor(), Vec3(0));
}

TEST_F(Substances, ASubstanceDrawsItsVoxelsInChunksOfItsOwn) {
    auto s = Made({{0, 0, 0}, {-1, 0, 0}});
    Block({1, 0, 0});
    // (0, 0, 0) appears twice because the substance and the world each have a chunk at that
    // origin, so a name does not identify a chunk.
    EXPECT_EQ(ChunkNames(), (std::vector<std::string>{"(0, 0, 0)", "(-4, 0, 0)", "(0, 0, 0)"}));
    EXPECT_EQ(s->voxelGroup.ChunkCount(), 2u);
    EXPECT_EQ(store->WorldGroup().IteratePositions(), (std::vector<Vec3i>{{1, 0, 0}}));
    Frame();
    log->Take();

    store->VoxelAt({0, 0, 0}, false)->faces[0].material = TestMaterial(2);
    store->VoxelModified({0, 0, 0});
    Frame();
    ASSERT_EQ(log->rebuilds.size(), 1u);
    // Compared by address, as the world's chunk has the same origin and must not be the one
    // rebuilt.
    EXPECT_EQ(log->rebuilds[0].chunk, s->voxelGroup.ChunkAt({0, 0, 0}));
    EXPECT_EQ(s->voxelGroup.ChunkAt({0, 0, 0})->component->GetSubstance(), s.get());
    EXPECT_EQ(store->WorldGroup().ComponentAt({1, 0, 0}, nullptr)->GetSubstance(), nullptr);

    EXPECT_TRUE(s->AliveInEditor());
    // One voxel is still left at (-1, 0, 0), so the substance lives on until that one goes too.
    store->SetSubstance({0, 0, 0}, nullptr);
    EXPECT_TRUE(s->AliveInEditor());
    store->SetSubstance({-1, 0, 0}, nullptr);
    EXPECT_FALSE(s->AliveInEditor());
}

TEST_F(Substances, ASubstanceKeepsItsVoxelsWhenItsChunkObjectsAreGone) {
    auto s = Made({{0, 0, 0}, {5, 0, 0}});
    Frame();
    // Destroys only the scene objects; the voxels and chunk data stay in the group, which the
    // checks below rely on.
    for (VoxelComponent* c : s->voxelGroup.IterateComponents()) c->Object().Destroy();
    Frame();  // the objects are freed
    EXPECT_TRUE(s->voxelGroup.IterateComponents().empty());
    EXPECT_TRUE(s->AliveInEditor());
    // The box runs from 0 to 6 in x, so its middle is 3, worked out from the voxels and not from
    // the lost objects.
    EXPECT_EQ(s->PositionInEditor(), Vec3(3, 0.5f, 0.5f));

    // A copy is still made from the chunks' data, meshes and all, on the layer of the chunks.
    s->xRay = true;
    // With false the call builds a separate copy and leaves the substance's own chunks where they
    // are.
    EntityPlayComponent* copy = s->InitEntitySceneObject(*store, false);
    auto copies = copy->Object().Children();
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[0]->Layer(), VoxelComponent::XRAY_LAYER);
    EXPECT_EQ(copies[1]->GetComponent<VoxelComponent>()->Positions(), (std::vector<Vec3i>{{5, 0, 0}}));
    // Its mesh is its own, the same as the chunk's, so that a later rebuild of the chunk leaves it.
    const render::Mesh& copied = copies[1]->GetComponent<VoxelComponent>()->Mesh();
    const render::Mesh& original = *s->voxelGroup.ChunkAt({5, 0, 0})->mesh;
    // Sharing one mesh would pass every comparison below, so the addresses are checked first.
    EXPECT_NE(&copied, &original);
    EXPECT_EQ(copied.VertexCount(), 24u);
    EXPECT_EQ(copied.Vertices(), original.Vertices());
    ASSERT_EQ(copied.SubMeshCount(), original.SubMeshCount());
    for (int i = 0; i < copied.SubMeshCount(); i++) EXPECT_EQ(copied.Triangles(i), original.Triangles(i));
    EXPECT_EQ(copies[0]->Position(), Vec3(0));

    // When the whole world goes, its voxels go with it, and the substance is gone too.
    engine.LoadSceneNow("other");
    EXPECT_FALSE(s->AliveInEditor());
    EXPECT_EQ(s->PositionInEditor(), Vec3(0));
    EXPECT_TRUE(s->voxelGroup.IterateVoxelPairs().empty());
    // Nothing is left to mark, and the call has to cope with that.
    s->UpdateEntityEditor();
}

TEST_F(Substances, AHighlightMarksEachChunkOnceAndKeepsOneMaterial) {
    int made = 0;
    std::vector<Vec4> colors;
    // Both hooks are static and capture locals of this test, so they have to be cleared at the
    // end, before `made` and `colors` go.
    Substance::instantiateMaterial = [&](MaterialRef) { return FakeMaterial(made++); };
    Substance::setMaterialColor = [&](render::Material&, Vec4 c) { colors.push_back(c); };
    auto s = Made({{0, 0, 0}, {4, 0, 0}});
    Frame();
    log->Take();

    // An all-zero colour on a substance without a highlight changes nothing, so no chunk is
    // marked.
    s->SetHighlight(Vec4(0));
    EXPECT_EQ(store->MarkedChunkCount(), 0u);
    s->SetHighlight({1, 0, 0, 1});
    EXPECT_EQ(store->MarkedChunkCount(), 2u);
    s->SetHighlight({1, 0, 0, 1});
    s->SetHighlight({0, 1, 0, 1});
    Frame();
    // Three colour calls, but one rebuild for each of the two chunks.
    EXPECT_EQ(log->Take().size(), 2u);
    // The second colour is set on the material made for the first. Repeating the same red does
    // nothing, which is why `colors` has two entries and not three.
    EXPECT_EQ(made, 1);
    EXPECT_EQ(colors, (std::vector<Vec4>{{1, 0, 0, 1}, {0, 1, 0, 1}}));
    EXPECT_EQ(s->highlightMaterial, FakeMaterial(0));
    // The highlight is drawn first, over the paint.
    const VoxelChunk& chunk = *s->voxelGroup.ChunkAt({0, 0, 0});
    ASSERT_EQ(chunk.materials.size(), 2u);
    EXPECT_EQ(chunk.materials[0], s->highlightMaterial);

    Substance::instantiateMaterial = nullptr;
    Substance::setMaterialColor = nullptr;
}

TEST_F(Substances, PropertiesAndTheXRayFlagRedrawTheChunks) {
    auto s = Made({{0, 0, 0}});
    Frame();
    std::vector<std::string> ids;
    for (const Property& p : s->Properties()) ids.push_back(p.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"tag", "xra", "hea", "piv"}));

    Pivot low{Pivot::Pos::Min, Pivot::Pos::Min, Pivot::Pos::Max};
    EXPECT_TRUE(PropertiesObjectType::SetProperty(*s, "piv", PropertyValue(low)));
    EXPECT_EQ(s->pivot, low);
    EXPECT_EQ(PropertiesObjectType::GetProperty(*s, "piv"), PropertyValue(low));

    PropertiesObjectType::SetProperty(*s, "xra", PropertyValue(true));
    // The property setter marks the chunk by itself; the layer is checked once the frame has
    // rebuilt it.
    EXPECT_EQ(store->MarkedChunkCount(), 1u);
    Frame();
    EXPECT_EQ(s->voxelGroup.ChunkAt({0, 0, 0})->component->Object().Layer(), VoxelComponent::XRAY_LAYER);

    EXPECT_EQ(Substance::objectType.fullName, "Substance");
    EXPECT_EQ(Substance::objectType.iconName, "cube-outline");
    GUIStringSet english;
    EXPECT_EQ(Substance::objectType.DisplayName(english), "Substance");
    EXPECT_EQ(Substance::objectType.Description(english), "An entity made of blocks");
    // Create returns a base pointer, so the cast proves that the type makes a real Substance.
    EXPECT_NE(std::dynamic_pointer_cast<Substance>(Substance::objectType.Create()), nullptr);
}

TEST_F(Substances, ThePlayObjectTakesTheChunksAndStandsAtThePivot) {
    auto s = Made({{0, 0, 0}, {5, 0, 0}});
    Frame();
    int made = 0;
    store->makeSubstanceComponent = [&](SceneObject& object, Substance& substance) -> EntityPlayComponent& {
        made++;
        EXPECT_EQ(&substance, s.get());
        return object.AddComponent<EntityPlayComponent>();
    };
    // With true the substance itself goes into play: its chunks are moved under the new object,
    // which becomes the live component.
    EntityPlayComponent* play = s->InitEntitySceneObject(*store, true);
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(s->LiveComponent(), play);
    SceneObject& object = play->Object();
    EXPECT_EQ(object.name, "Substance");
    EXPECT_EQ(object.Parent(), root);
    // The default pivot is the middle of a box from (0, 0, 0) to (6, 1, 1).
    EXPECT_EQ(object.Position(), Vec3(3, 0.5f, 0.5f));
    for (VoxelComponent* c : s->voxelGroup.IterateComponents()) {
        EXPECT_EQ(c->Object().Parent(), &object);
        // The chunks keep their world position although their new parent stands at (3, 0.5, 0.5);
        // otherwise the blocks would jump by the pivot.
        EXPECT_EQ(c->Object().Position(), Vec3(0));
    }

    // A rebuild after play has moved and turned the substance keeps the voxels on it.
    std::vector<Vec3> before = s->voxelGroup.ChunkAt({5, 0, 0})->mesh->Vertices();
    // Both a shift and a quarter turn, so vertices worked out from the object's current place
    // would differ from those before.
    object.SetPositionAndRotation({20, 1, 0}, AngleAxis(90, kUp));
    s->UpdateEntityEditor();
    Frame();
    EXPECT_EQ(s->voxelGroup.ChunkAt({5, 0, 0})->mesh->Vertices(), before);
}

TEST_F(Substances, ACopyOfAMovedSubstanceIsDisplacedOnlyByItsCaller) {
    auto s = Made({{0, 0, 0}, {5, 0, 0}});
    Frame();
    // Before the substance is in play, a copy covers its voxels where they are.
    EntityPlayComponent* early = s->InitEntitySceneObject(*store, false);
    // Making a copy must not put the substance itself into play.
    EXPECT_EQ(s->LiveComponent(), nullptr);
    ASSERT_EQ(early->Object().Children().size(), 2u);
    for (SceneObject* child : early->Object().Children()) EXPECT_EQ(child->Position(), Vec3(0));

    EntityPlayComponent* original = s->InitEntitySceneObject(*store, true);
    // Moves the live object away from the place its voxels have in the editor, so the two can be
    // told apart below.
    original->Object().SetPosition(original->Object().Position() + Vec3(10, 2, 0));
    std::vector<Vec3> originalChunks = WorldPositions(s->voxelGroup.IterateComponents());
    log->Take();

    EntityPlayComponent* copy = s->InitEntitySceneObject(*store, false);
    EXPECT_EQ(s->LiveComponent(), original);
    EXPECT_NE(copy, original);
    EXPECT_EQ(WorldPositions(s->voxelGroup.IterateComponents()), originalChunks);
    // The copy starts at the editor pivot, (3, 0.5, 0.5), and not where play has moved the
    // original.
    EXPECT_EQ(copy->Object().Position(), s->PositionInEditor());
    // Two copies of two chunks each. The live object in between adds none, because it takes over
    // the existing chunks.
    EXPECT_EQ(log->copied, 4);

    // The caller puts the copy where the original is; its chunks then lie on the original's.
    copy->Object().SetPosition(original->Object().Position());
    std::vector<VoxelComponent*> copies;
    for (SceneObject* child : copy->Object().Children()) copies.push_back(child->GetComponent<VoxelComponent>());
    // Holds only if each copied chunk keeps the same offset from its parent as the original's
    // chunk, and in the same order.
    EXPECT_EQ(WorldPositions(copies), originalChunks);
    EXPECT_EQ(copies[0]->Object().tag, "Voxel");
    EXPECT_EQ(copies[0]->Object().name, "(0, 0, 0)");

    // Copies belong to no group: redrawing the substance leaves them be.
    s->UpdateEntityEditor();
    for (VoxelComponent* c : copies) c->UpdateVoxel();
    // Only the substance's own two chunks are marked; the updates sent to the copies add nothing.
    EXPECT_EQ(store->MarkedChunkCount(), 2u);
    Frame();
    for (Vec3i origin : log->Take()) EXPECT_TRUE(origin == Vec3i(0) || origin == Vec3i(4, 0, 0));
    for (const auto& entry : log->rebuilds) EXPECT_NE(entry.chunk->group, nullptr);
}

}  // namespace
}  // namespace zx::test
