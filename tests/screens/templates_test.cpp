// The two worlds a new world starts from, as the build writes them into the resources: each reads
// as a world of its kind with one player, and each can be walked in without falling out.
#include <gtest/gtest.h>

#include "PlayRun.h"
#include "engine/scene/Engine.h"
#include "files/ReadWorldFile.h"
#include "files/WorldAssetsOfPack.h"
#include "screens/WorldTemplates.h"
#include "world/entities/ObjectEntity.h"

namespace zx::testing {
namespace {

using namespace std::chrono_literals;
using screens::WorldKind;

Bytes Template(WorldKind kind) {
    return screens::WorldTemplate(Resources(ZUMBRIX_RESOURCES), kind);
}

TEST(Templates, ReadAsWorldsOfTheirKindWithOnePlayer) {
    struct Case {
        WorldKind kind;
        VoxelArray::WorldType type;
    } cases[] = {{WorldKind::Indoor, VoxelArray::WorldType::INDOOR},
                 {WorldKind::Floating, VoxelArray::WorldType::FLOATING}};
    for (const Case& c : cases) {
        Engine engine;
        engine.resources = Resources(ZUMBRIX_RESOURCES);
        engine.RegisterScene("edit", [](Scene&) {});
        engine.LoadSceneNow("edit");
        Scene& scene = *engine.CurrentScene();
        SceneObject& pivot = scene.CreateObject("Pivot");
        auto& store = scene.CreateObject("World").AddComponent<VoxelArray>();
        static const WorldTypes types = WorldTypes::FromCatalogue();
        WorldFileContext context{WorldAssetsOfPack::Current(), types, "test"};
        std::vector<std::string> warnings = ReadWorldFile::Read(Template(c.kind), &pivot, store, true, context);
        EXPECT_TRUE(warnings.empty()) << warnings.front();
        EXPECT_EQ(store.type, c.type);
        int players = 0;
        for (const auto& [key, object] : store.IterateObjects()) players += object->ObjectType().fullName == "Player";
        EXPECT_EQ(players, 1);
        // Every face is painted with a material of the pack: none stands in for a missing one.
        store.ForEachVoxel([&](Vec3i p, Voxel& v) {
            for (const VoxelFace& f : v.faces) {
                if (f.material) {
                    EXPECT_NE(f.material->name, "MISSING") << p.x << "," << p.y << "," << p.z;
                }
            }
        });
    }
}

TEST(Templates, TheRoomHoldsThePlayerWhereverItWalks) {
    PlayRun play(Template(WorldKind::Indoor));
    for (const char* key : {"W", "D", "S", "A", "W"}) {
        play.Key(key, true).For(3s).Key(key, false).For(0.5s);
        std::optional<Vec3> p = play.PlayerPosition();
        ASSERT_TRUE(p) << key;
        EXPECT_LT(std::abs(p->x), 4.0f) << key;
        EXPECT_LT(std::abs(p->z), 4.0f) << key;
        EXPECT_NEAR(p->y, 0.9f, 0.1f) << key;
        // Three seconds of walking reach a wall: the player stands against one.
        EXPECT_GT(std::max(std::abs(p->x), std::abs(p->z)), 3.3f) << key;
    }
}

TEST(Templates, ThePlayerStandsOnTheIsland) {
    PlayRun play(Template(WorldKind::Floating));
    play.For(2s);
    ASSERT_TRUE(play.PlayerPosition());
    EXPECT_NEAR(play.PlayerPosition()->y, 0.9f, 0.1f);
    // A few steps across it do not reach its edge.
    play.Key("W", true).For(1s).Key("W", false).For(0.5s);
    EXPECT_NEAR(play.PlayerPosition()->y, 0.9f, 0.1f);
    EXPECT_GT(play.PlayerPosition()->z, -3.0f);
}

}  // namespace
}  // namespace zx::testing
