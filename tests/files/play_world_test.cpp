// Worlds made with the world builder, written as world files, read back by the play scene's
// loader and played on a fixed clock.
#include <chrono>

#include <gtest/gtest.h>

#include "PackScene.h"
#include "PlayRun.h"
#include "WorldBuilder.h"
#include "engine/render/Material.h"
#include "engine/scene/Engine.h"
#include "files/ReadWorldFile.h"
#include "files/WorldAssetsOfPack.h"
#include "game/behaviors/MoveBehavior.h"
#include "game/behaviors/PhysicsBehavior.h"
#include "game/behaviors/ScoreBehavior.h"
#include "game/behaviors/SolidBehavior.h"
#include "game/sensors/TouchSensor.h"
#include "world/store/Substance.h"

namespace zx::testing {
namespace {

using namespace std::chrono_literals;

TEST(PlayWorld, CountsEachBallThatFallsThroughATrigger) {
    WorldBuilder world = FloorWithPlayer();
    world.Trigger({4, 0, 0}).Behave<ScoreBehavior>().OnActivators();
    world.Ball({4.5, 3, 0.5}).Behave<PhysicsBehavior>();

    EXPECT_EQ(Play(world).For(2s).Score(), 10);
}

TEST(PlayWorld, ScoresOnlyTheBallsThatReachTheTrigger) {
    struct Case {
        const char* story;
        std::vector<Vec3> balls;
        int score;
    } cases[] = {
        {"two balls fall through", {{4.5f, 3, 0.5f}, {5.5f, 5, 0.5f}}, 20},
        {"a ball falls beside it", {{-4.5f, 3, 0.5f}}, 0},
        {"one through, one beside", {{5.5f, 3, 0.5f}, {-4.5f, 3, 0.5f}}, 10},
    };
    for (const Case& c : cases) {
        WorldBuilder world = FloorWithPlayer();
        world.Substance({4, 0, 0}, {5, 0, 0}, Paint::Pack("GLASS"))
            .Sense<TouchSensor>()
            .Behave<ScoreBehavior>()
            .OnActivators();
        for (Vec3 at : c.balls) world.Ball(at).Behave<PhysicsBehavior>().Behave<SolidBehavior>();
        PlayRun play(world);
        play.For(3s);
        EXPECT_EQ(play.Score(), c.score) << c.story;
        // Solid balls come to rest on the floor or on each other; none falls through.
        ASSERT_EQ(play.Entities("Ball").size(), c.balls.size());
        for (const PlayRun::EntityState& ball : play.Entities("Ball")) EXPECT_GT(ball.position.y, 0.45f) << c.story;
    }
}

TEST(PlayWorld, ThePlayerStandsWhereTheWorldPutsIt) {
    PlayRun play(FloorWithPlayer());
    play.For(1s);
    ASSERT_TRUE(play.PlayerPosition());
    EXPECT_NEAR(play.PlayerPosition()->x, 0.5f, 0.01f);
    EXPECT_NEAR(play.PlayerPosition()->z, -3.5f, 0.01f);
    EXPECT_EQ(play.Health(), 100.0f);
    EXPECT_EQ(play.VoxelCount(), 256u);
}

TEST(PlayWorld, AWorldWithAnUnknownPaintIsRefusedBeforeItPlays) {
    WorldBuilder world = FloorWithPlayer();
    world.Block({0, 0, 5}, Paint::Pack("NoSuchPaint"));
    EXPECT_THROW(PlayRun{world}, std::invalid_argument);
}

TEST(PlayWorld, OddButReadableWorldsPlay) {
    // Two players, behaviors that aim at each other, a speed that is no number, direction codes
    // no direction has, and a paint for a sky: all of it reads, and play goes on.
    WorldBuilder world = FloorWithPlayer();
    world.Sky("MATTE");
    world.Player({-2.5f, 0, 2.5f});
    auto ball = world.Ball({1.5f, 0.5f, 1.5f});
    auto block = world.Substance({3, 0, 3}, {3, 0, 3}, Paint::Pack("GLASS"));
    ball.Behave<MoveBehavior>([&](MoveBehavior& m) { m.target = Target(&block.Get()); });
    block.Behave<MoveBehavior>([&](MoveBehavior& m) {
        m.target = Target(&ball.Get());
        m.speed = NAN;
    });
    world.Ball({-1.5f, 0.5f, 1.5f}).Behave<MoveBehavior>([](MoveBehavior& m) { m.target = Target(100); });
    world.Ball({-3.5f, 0.5f, 1.5f}).Behave<MoveBehavior>([](MoveBehavior& m) { m.target = Target(-7); });

    PlayRun play(world);
    play.For(1s);
    EXPECT_EQ(play.Entities("Ball").size(), 3u);
    EXPECT_EQ(play.Entities("Player").size(), 2u);
    EXPECT_TRUE(play.PlayerPosition());
}

/// A scene with a voxel store, over the app's asset pack.
class BuildTest : public PackScene {
protected:
    VoxelArray& Store() { return NewWorld(); }
    static int PaintedFaces(const Voxel& v) {
        int n = 0;
        for (const VoxelFace& f : v.faces) n += !f.IsEmpty();
        return n;
    }
};

TEST_F(BuildTest, ABoxShowsOnlyItsOuterFacesAndBevelsOnlyConvexEdges) {
    WorldBuilder world;
    world.Box({0, 0, 0}, {2, 0, 2}, Paint::Pack("Dirt"))
        .Top(Paint::Pack("Grass"))
        .Bevel({VoxelEdge::BevelType::CURVE, VoxelEdge::BevelSize::HALF}, BevelEdges::Vertical);
    VoxelArray& store = Store();
    world.Build(store);
    ASSERT_EQ(store.VoxelCount(), 9u);
    const Voxel& middle = *store.FindVoxel({1, 0, 1});
    EXPECT_EQ(PaintedFaces(middle), 2);  // top and bottom
    EXPECT_EQ(middle.faces[3].material->name, "Grass");
    const Voxel& corner = *store.FindVoxel({0, 0, 0});
    EXPECT_EQ(PaintedFaces(corner), 4);
    int bevelled = 0;
    for (int e = 0; e < Voxel::NUM_EDGES; e++)
        if (corner.edges[size_t(e)].HasBevel()) {
            bevelled++;
            EXPECT_EQ(Voxel::EdgeIAxis(e), 1) << "edge " << e;
        }
    EXPECT_EQ(bevelled, 1);  // the one vertical edge of the box's corner
    EXPECT_FALSE(store.FindVoxel({1, 0, 0})->edges[4].HasBevel());
}

TEST_F(BuildTest, ASolidBoxKeepsOnlyItsSurface) {
    WorldBuilder world;
    world.Box({0, 0, 0}, {2, 2, 2}, Paint::Pack("Concrete"));
    VoxelArray& store = Store();
    world.Build(store);
    EXPECT_EQ(store.VoxelCount(), 26u);  // the middle cell shows nothing and is not kept
    int faces = 0;
    store.ForEachVoxel([&](Vec3i, Voxel& v) { faces += PaintedFaces(v); });
    EXPECT_EQ(faces, 6 * 9);
}

TEST_F(BuildTest, ARoomIsClosedAndPaintedInwards) {
    WorldBuilder world;
    world.Room({0, 0, 0}, {1, 1, 1}, Paint::Plain({1, 0, 0, 1})).Floor(Paint::Pack("WoodPlanks"));
    VoxelArray& store = Store();
    world.Build(store);
    EXPECT_EQ(store.VoxelCount(), 24u);  // four cells on each of six sides
    for (int d = 0; d < 6; d++) {
        // Beside the inside's lowest cell for a negative side, its highest for a positive one.
        Vec3i wall = (d % 2 ? Vec3i(1) : Vec3i(0)) + Voxel::IntDirectionForFaceI(d);
        const Voxel* v = store.FindVoxel(wall);
        ASSERT_TRUE(v) << "side " << d;
        EXPECT_EQ(PaintedFaces(*v), 1) << "side " << d;
        EXPECT_FALSE(v->faces[size_t(Voxel::OppositeFaceI(d))].IsEmpty()) << "side " << d;
    }
    // Paints of one build share their materials; a plain colour is the matte paint recoloured.
    const VoxelFace& a = store.FindVoxel({-1, 0, 0})->faces[1];
    const VoxelFace& b = store.FindVoxel({2, 1, 1})->faces[0];
    EXPECT_EQ(a.material, b.material);
    EXPECT_EQ(a.material->name, "MATTE");
    EXPECT_EQ(a.material->GetColor(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(store.FindVoxel({0, -1, 0})->faces[3].material->name, "WoodPlanks");
}

TEST_F(BuildTest, PaintsAndSettingsSurviveTheWorldFile) {
    WorldBuilder world;
    world.Type(VoxelArray::WorldType::FLOATING).Sky("sky5X2").Ambient(0.7f);
    world.Block({0, 0, 0}, Paint::Pack("Plaster").Tinted({0.5f, 0.6f, 0.7f, 1}).WithOverlay("Moss"));
    world.Substance({3, 0, 0}, {3, 1, 0}, Paint::Pack("GLASS")).Tag(3);
    Bytes file = world.WriteBytes();

    static const WorldTypes types = WorldTypes::FromCatalogue();
    WorldFileContext context{WorldAssetsOfPack::Current(), types, "test"};
    VoxelArray& store = Store();
    ReadWorldFile::Read(file, nullptr, store, true, context);
    EXPECT_EQ(store.type, VoxelArray::WorldType::FLOATING);
    const VoxelFace& face = store.FindVoxel({0, 0, 0})->faces[3];
    EXPECT_EQ(face.material->name, "Plaster");
    EXPECT_EQ(face.material->GetColor(), (Color{0.5f, 0.6f, 0.7f, 1}));
    EXPECT_EQ(face.overlay->name, "Moss");
    ASSERT_EQ(store.IterateSubstances().size(), 1u);
    EXPECT_EQ(store.IterateSubstances()[0]->tag, 3);
    EXPECT_EQ(store.SubstanceAt({3, 1, 0}), store.IterateSubstances()[0]);
}

TEST_F(BuildTest, NamesThePackDoesNotHoldReadAsOneSharedStandIn) {
    WorldBuilder world;
    world.Block({0, 0, 0}, Paint::Pack("Plaster"));
    Bytes file = world.WriteBytes();
    // The same file with the paint's name changed to one the pack has never held.
    std::string text(file.begin(), file.end());
    size_t at = text.find("Plaster");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 7, "Plastic");
    Bytes renamed(text.begin(), text.end());

    static const WorldTypes types = WorldTypes::FromCatalogue();
    WorldFileContext context{WorldAssetsOfPack::Current(), types, "test"};
    VoxelArray& first = Store();
    VoxelArray& second = Store();
    ReadWorldFile::Read(renamed, nullptr, first, true, context);
    ReadWorldFile::Read(renamed, nullptr, second, true, context);
    MaterialRef stand = first.FindVoxel({0, 0, 0})->faces[3].material;
    ASSERT_TRUE(stand);
    EXPECT_EQ(stand->name, "MISSING");
    EXPECT_EQ(second.FindVoxel({0, 0, 0})->faces[3].material, stand);
}

}  // namespace
}  // namespace zx::testing
