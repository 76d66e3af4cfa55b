// The ball, player and prop objects as play builds them.
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/behaviors/CharacterBehavior.h"
#include "game/behaviors/PhysicsBehavior.h"
#include "game/behaviors/SolidBehavior.h"
#include "game/behaviors/VisibleBehavior.h"
#include "game/objects/BallObject.h"
#include "game/objects/PlayerObject.h"
#include "game/objects/PropComponent.h"
#include "game/objects/PropObject.h"
#include "platform/Platform.h"
#include "playerStage.h"
#include "world/pack/AssetPack.h"

namespace zx::test {
namespace {

// The height is raised by one when play starts, so the stored (3, 0, 5) becomes (3, 1, 5), while
// the stored x and z are kept.
TEST(ObjectsPlayer, APlayerStoredAtAHeightStartsPlayOneUnitHigherAndCarriesItsBody) {
    PlayWorld world;
    world.players = {{3, 0, 5}};
    PlayStage stage(world);
    ASSERT_TRUE(stage.Player());
    // Placed at (3, 1, 5) before the first step, then a little fall onto the floor.
    EXPECT_NEAR(stage.Body().Position().x, 3, 1e-4f);
    EXPECT_NEAR(stage.Body().Position().z, 5, 1e-4f);
    // Looser than x and z, because the body settles onto the floor while nothing pushes it
    // sideways.
    EXPECT_NEAR(stage.Body().Position().y, 1, 0.01f);
    // Compares addresses: the component must point at the very object in the store, and an equal
    // copy would fail.
    EXPECT_EQ(stage.Player()->obj.get(), (*stage.store->IterateObjects().begin()).second.get());
    EXPECT_EQ(stage.Player()->Object().Layer(), PlayerObject::kLayer);
    EXPECT_EQ(stage.Body().Mass(), 10);
    EXPECT_NEAR(stage.Eye().LocalPosition().y, 0.7f, 0.01f);
    auto* character = stage.Player()->Object().GetComponent<CharacterComponent>();
    ASSERT_TRUE(character) << "its own, not one of the entity's behaviors";
    EXPECT_EQ(character->behavior->density, 3);
    // Density 3 times volume 2 is 6, not the mass of 10 checked above, so the mass must not be
    // taken for their product.
    EXPECT_EQ(character->volume, 2);
    // Building the play object must leave the entity's own list alone, though the character
    // component has a behavior of its own.
    EXPECT_TRUE(stage.Player()->entity->behaviors.empty());  // drawn a little behind the body, between steps
}

TEST(ObjectsPlayer, TwoPlayersOrNonePlayWithoutFaultAndOnlyTheCurrentOneClearsTheRecord) {
    {
        // The inner braces end this stage before the next one is built, so the two engines never
        // exist side by side.
        PlayWorld world;
        world.players = {};
        PlayStage stage(world);
        stage.Run(0.5f);
        EXPECT_FALSE(stage.Player());
    }
    PlayWorld world;
    world.players = {{0, 0, 0}, {4, 0, 0}};
    PlayStage stage(world);
    auto components = stage.engine.CurrentScene()->FindComponents<PlayerComponent>();
    // Stops the test here if the count is wrong, as the indexing below would otherwise run past
    // the end.
    ASSERT_EQ(components.size(), 2u);
    EXPECT_EQ(stage.Player(), components[1]) << "the last one built";
    // The older player is not the recorded one, so its going must leave the record alone. The
    // pointer in components[0] must not be used after the next frames.
    components[0]->Object().Destroy();
    stage.Run(0.1f);
    EXPECT_EQ(stage.Player(), components[1]);

    // Death: the body goes, and a camera with a listener stays where the eyes were.
    Vec3 eye = stage.Eye().Position();
    components[1]->Die();
    stage.Run(0.1f);
    EXPECT_FALSE(stage.Player());
    auto stays = stage.engine.CurrentScene()->FindWithTag("DeathCamera");
    // Exactly one: the first player was destroyed without dying and must not have left a camera
    // too.
    ASSERT_EQ(stays.size(), 1u);
    EXPECT_TRUE(stays[0]->GetComponent<render::Camera>());
    EXPECT_LT(glm::length(stays[0]->Position() - eye), 0.1f);
}

TEST(ObjectsProp, PlacementBoundsAndPivotOffsets) {
    BallObject ball;
    ball.position = {2, 3, 4};
    // A cube of side 1 around the position: 2 ± 0.5, 3 ± 0.5 and 4 ± 0.5. These halves are exact
    // in floating point, so plain equality holds.
    EXPECT_EQ(ball.PlacementBounds().min, Vec3(1.5f, 2.5f, 3.5f));
    EXPECT_EQ(ball.PlacementBounds().max, Vec3(2.5f, 3.5f, 4.5f));
    EXPECT_EQ(PlayerObject().PlacementBounds().Size(), Vec3(0));
    EXPECT_EQ(PropObject().PlacementBounds().Size(), Vec3(0));

    render::Mesh mesh;
    // Height runs from -0.5 to 1.5, with its middle at 0.5. The pivot is at neither end nor the
    // middle, so each alignment needs a different offset.
    mesh.SetVertices({{0, -0.5f, 0}, {1, 1.5f, 0}, {0, 0, 1}});
    mesh.SetSubMeshCount(1);
    mesh.SetTriangles({0, 1, 2}, 0);
    // The offset brings the chosen height to 0: the bottom rises by 0.5, the middle drops by 0.5
    // and the top drops by 1.5. Default leaves the pivot where the mesh has it.
    struct Case {
        ObjectAlignment align;
        float offset;
    } cases[] = {{ObjectAlignment::Bottom, 0.5f},
                 {ObjectAlignment::Center, -0.5f},
                 {ObjectAlignment::Top, -1.5f},
                 {ObjectAlignment::Default, 0}};
    for (Case c : cases) {
        PropObject prop;
        prop.align = c.align;
        // Only y is shifted, although the mesh is off centre in x and z as well.
        EXPECT_EQ(prop.GetMeshPositionOffset(mesh), Vec3(0, c.offset, 0)) << int(c.align);
    }
}

TEST(ObjectsProp, BallsAndPropsStartHiddenAndNotSolidOnAKinematicBody) {
    PlayWorld world;
    PlayStage stage(world);
    for (std::shared_ptr<ObjectEntity> object : {std::shared_ptr<ObjectEntity>(std::make_shared<BallObject>()),
                                                 std::shared_ptr<ObjectEntity>(std::make_shared<PropObject>())}) {
        object->position = {0, 2, 6};
        // The cast gives null if another kind of component comes back, and the check that follows
        // stops the test before it is used.
        auto* c = dynamic_cast<PropComponent*>(object->InitEntitySceneObject(*stage.store, true));
        ASSERT_TRUE(c);
        stage.Run(0.1f);
        SceneObject& o = c->Object();
        EXPECT_FALSE(o.GetComponentInChildren<render::MeshRenderer>()->Enabled());
        EXPECT_TRUE(o.GetComponentInChildren<Collider>()->IsTrigger());
        ASSERT_TRUE(o.GetComponent<Rigidbody>());
        EXPECT_TRUE(o.GetComponent<Rigidbody>()->IsKinematic());
        // Exact equality holds only if the body never begins to fall during these frames.
        EXPECT_EQ(o.Position(), Vec3(0, 2, 6));
        // The object was built with storeComponent true, so the entity must remember this same
        // component.
        EXPECT_EQ(object->LiveComponent(), c);
    }
}

TEST(ObjectsProp, VisibleSolidAndPhysicsTakeEffectInAnyOrderAndFromAnotherEntityBuiltBeforeOrAfter) {
    // All three must hold at once; one per behavior: Visible enables the renderer, Solid turns the
    // trigger into a blocker and Physics frees the body.
    auto drawnSolidAndFalling = [](const SceneObject& o) {
        return o.GetComponentInChildren<render::MeshRenderer>()->Enabled() &&
               !o.GetComponentInChildren<Collider>()->IsTrigger() && !o.GetComponent<Rigidbody>()->IsKinematic();
    };
    // The three behaviors in each order on the ball itself.
    std::vector<int> order{0, 1, 2};
    // next_permutation needs the sorted start to reach all six orders. It returns false on
    // wrapping round to the first, and the do-while form makes sure that the first order is tested
    // too.
    do {
        // Built anew for each order, so no ball from an earlier round is left in the scene.
        PlayStage stage;
        auto ball = std::make_shared<BallObject>();
        ball->position = {0, 3, 6};
        for (int i : order) {
            std::shared_ptr<EntityBehavior> b;
            if (i == 0) b = std::make_shared<VisibleBehavior>();
            if (i == 1) b = std::make_shared<SolidBehavior>();
            if (i == 2) b = std::make_shared<PhysicsBehavior>();
            ball->behaviors.push_back(b);
        }
        stage.store->AddObject(ball);
        auto* c = ball->InitEntitySceneObject(*stage.store, true);
        stage.Run(0.1f);
        EXPECT_TRUE(drawnSolidAndFalling(c->Object())) << order[0] << order[1] << order[2];
    } while (std::next_permutation(order.begin(), order.end()));

    // The three on another ball that aims them at this one, built before it or after it.
    for (bool holderFirst : {true, false}) {
        PlayStage stage;
        auto ball = std::make_shared<BallObject>(), holder = std::make_shared<BallObject>();
        ball->position = {0, 3, 6};
        holder->position = {3, 3, 6};
        for (std::shared_ptr<EntityBehavior> b : std::initializer_list<std::shared_ptr<EntityBehavior>>{
                 std::make_shared<PhysicsBehavior>(), std::make_shared<VisibleBehavior>(),
                 std::make_shared<SolidBehavior>()}) {
            // Points the behavior at the ball instead of the holder that carries it.
            b->targetEntity = EntityReference(ball.get());
            holder->behaviors.push_back(b);
        }
        stage.store->AddObject(ball);
        stage.store->AddObject(holder);
        // In this order the target has no play object yet when the holder is built, so the
        // behaviors must find it later instead of giving up.
        if (holderFirst) holder->InitEntitySceneObject(*stage.store, true);
        auto* c = ball->InitEntitySceneObject(*stage.store, true);
        if (!holderFirst) holder->InitEntitySceneObject(*stage.store, true);
        EntityReference::DoneLoadingEntities();
        stage.Run(0.1f);
        EXPECT_TRUE(drawnSolidAndFalling(c->Object())) << (holderFirst ? "holder first" : "holder last");
        // This shows only that the three changes did not all land on the holder, not that each one
        // is absent.
        EXPECT_FALSE(drawnSolidAndFalling(holder->LiveComponent()->Object())) << "the holder keeps its start";
    }
}

TEST(ObjectsProp, ABallInPlayIsDrawnWithItsPaintThenItsOverlay) {
    PlayWorld world;
    PlayStage stage(world);
    auto ball = std::make_shared<BallObject>();
    auto paint = std::make_shared<render::Material>("Standard", "red");
    auto overlay = std::make_shared<render::Material>("Transparent", "dots");
    ball->paint = {paint, overlay, 0};
    auto* c = ball->InitEntitySceneObject(*stage.store, true);
    ASSERT_TRUE(c);
    auto* renderer = c->Object().GetComponentInChildren<render::MeshRenderer>();
    // Compares count and order, so the paint has to come first and the overlay second. No frame
    // has run, so the materials must be set while the object is being built.
    EXPECT_EQ(renderer->Materials(), (std::vector<MaterialRef>{paint, overlay}));
}

TEST(ObjectsProp, AnUnpaintedPropIsDrawnInItsModelsOwnColours) {
    PlayWorld world;
    PlayStage stage(world);
    auto prop = std::make_shared<PropObject>();
    prop->paint = {};  // as a world file may give it; a new prop starts painted
    auto* c = prop->InitEntitySceneObject(*stage.store, true);
    ASSERT_TRUE(c);
    auto* renderer = c->Object().GetComponentInChildren<render::MeshRenderer>();
    // Passes only if UnpaintedMaterial gives an equal reference on each call, so it must not make
    // a new material every time.
    EXPECT_EQ(renderer->Materials(), std::vector<MaterialRef>{PropObject::UnpaintedMaterial()});
}

TEST(ObjectsProp, AFreshObjectIsPaintedMatteAndAFreshPlayerAGreenGlossOfItsOwn) {
    platform::Platform platform;
    platform.folders.resources = ZUMBRIX_RESOURCES;
    // The pack is first asked for while this platform is current, so that its resources folder is
    // known.
    platform::Platform::SetCurrent(&platform);
    pack::AssetPack& pack = pack::AssetPack::Current();
    // The platform is a local of this test, so the global pointer must not outlive it.
    platform::Platform::SetCurrent(nullptr);  // the pack stays open
    const MaterialRef matte = pack.FindMaterial("MATTE", true), glossy = pack.FindMaterial("GLOSSY", true);
    ASSERT_TRUE(matte && glossy);
    // The list holds copies of the two paints, so they stay valid after the temporary objects that
    // they came from are gone.
    for (const VoxelFace& paint : {std::make_shared<PropObject>()->paint, std::make_shared<BallObject>()->paint})
        EXPECT_EQ(paint, (VoxelFace{matte, nullptr, 0}));
    auto first = std::make_shared<PlayerObject>(), second = std::make_shared<PlayerObject>();
    ASSERT_TRUE(first->paint.material);
    EXPECT_EQ(first->paint.material->name, "GLOSSY");
    EXPECT_NE(first->paint.material, glossy) << "a copy, so that the pack's stays as it is";
    // Two players must not share a material either, or recolouring one would recolour the other.
    EXPECT_NE(first->paint.material, second->paint.material);
    // The name of the colour property is looked up on the pack's material and read from the copy,
    // so the copy must have kept the same property.
    EXPECT_EQ(first->paint.material->GetColor(*pack::AssetPack::MaterialColorProperty(*glossy)), Color(0, 1, 0, 1));
    EXPECT_EQ(first->paint.overlay, nullptr);
}

}  // namespace
}  // namespace zx::test
