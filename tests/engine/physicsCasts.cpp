// Ray and sphere casts: what they hit, what they pass through, and what a hit tells.
#include <gtest/gtest.h>

#include "physicsStage.h"

namespace zx::test {
namespace {

// The ray falls through the zone and then the near crate, so the nearest hit depends only on
// whether triggers count. The zone's top is at 3, which from 10 gives the distance 7, and a
// default cast reports it.
TEST(PhysicsCasts, RayHitsTheNearestFaceAndSkipsTriggersWhenAsked) {
    PhysicsStage stage;
    stage.Floor();
    stage.Zone({0, 2, 0});
    stage.Crate({0, 0.5f, 0}, Vec3(1), true, "Near");
    stage.Crate({0, 0.5f, 3}, Vec3(1), true, "Far");
    RaycastHit hit;

    ASSERT_TRUE(stage.World().Raycast({0, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.object->name, "Zone");
    EXPECT_NEAR(hit.distance, 7, 1e-4f);
    // Only the trigger setting differs in effect: the near crate, 1 high and centred at 0.5, now
    // answers with its top at y = 1.
    ASSERT_TRUE(stage.World().Raycast({0, 10, 0}, {0, -1, 0}, hit, 100, kAllLayers, TriggerHits::Ignore));
    EXPECT_EQ(hit.object->name, "Near");
    EXPECT_NEAR(hit.point.y, 1, 1e-4f);
    EXPECT_NEAR(hit.normal.y, 1, 1e-4f);
    EXPECT_EQ(hit.rigidbody, hit.object->GetComponent<Rigidbody>());

    // The direction is deliberately not of unit length. The ray runs at y = 0.5, under the zone
    // and above the floor, so only the two crates are in its way.
    ASSERT_TRUE(stage.World().Raycast({0, 0.5f, -5}, {0, 0, 2}, hit, 100));
    EXPECT_EQ(hit.object->name, "Near");
    EXPECT_EQ(stage.World().RaycastAll({0, 0.5f, -5}, {0, 0, 1}).size(), 2u);
    // The near crate's front face is at z = -0.5, which is 4.5 from the start, so a reach of 4
    // ends just before it.
    EXPECT_FALSE(stage.World().Raycast({0, 0.5f, -5}, {0, 0, 1}, hit, 4)) << "too short";
}

// No step runs between the changes and the casts, so a new layer or active state has to reach the
// queries at once.
TEST(PhysicsCasts, LayerMasksAndInactiveObjectsAreHonoured) {
    PhysicsStage stage;
    SceneObject& floor = stage.Floor();
    SceneObject& crate = stage.Crate({0, 0.5f, 0}, Vec3(1), true);
    crate.SetLayer(5);
    RaycastHit hit;

    ASSERT_TRUE(stage.World().Raycast({0, 5, 0}, {0, -1, 0}, hit, 10, ~LayerBit(5)));
    EXPECT_EQ(hit.object, &floor);
    // The layer goes back to 0 so that in the next cast only the inactive state can explain a
    // miss.
    crate.SetLayer(0);
    crate.SetActive(false);
    ASSERT_TRUE(stage.World().Raycast({0, 5, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.object, &floor);
    crate.SetActive(true);
    ASSERT_TRUE(stage.World().Raycast({0, 5, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.object, &crate);
}

TEST(PhysicsCasts, RaysPassThroughBackFacesAndCollidersTheyStartIn) {
    PhysicsStage stage;
    SceneObject& sheet = stage.Object("Sheet", {0, 0, 0});
    sheet.AddComponent<MeshCollider>().SetMesh(FlatGrid(-2, -2, 4));
    stage.Crate({0, 5, 0}, Vec3(2), true, "Around");
    RaycastHit hit;

    EXPECT_TRUE(stage.World().Raycast({0, 2, 0}, {0, -1, 0}, hit)) << "from the front";
    // The reach of 3 ends at y = 1, short of the crate whose underside is at 4, so the sheet is
    // the only thing this ray could have hit.
    EXPECT_FALSE(stage.World().Raycast({0, -2, 0}, {0, 1, 0}, hit, 3)) << "from behind";
    ASSERT_TRUE(stage.World().Raycast({0, 5, 0}, {0, -1, 0}, hit)) << "out of the crate";
    EXPECT_EQ(hit.object, &sheet);
    // Nothing stands above the crate, so a hit here could only be its own top, met from the
    // inside.
    EXPECT_FALSE(stage.World().Raycast({0, 5, 0}, {0, 1, 0}, hit));
}

TEST(PhysicsCasts, MeshHitsCarryTheTriangleAndItsTextureCoordinate) {
    PhysicsStage stage;
    SceneObject& sheet = stage.Object("Sheet", {10, 1, 0});
    auto mesh = FlatGrid(0, 0, 4);
    sheet.AddComponent<MeshCollider>().SetMesh(mesh);
    RaycastHit hit;

    // In the sheet's own space the ray lands at (2.25, 1.5), which is off the cell's diagonals, so
    // one triangle alone holds it.
    ASSERT_TRUE(stage.World().Raycast({12.25f, 3, 1.5f}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.distance, 2, 1e-4f);
    ASSERT_GE(hit.triangleIndex, 0);
    // The hit lies inside the triangle it names, at the weights it gives.
    Vec3 p(0);
    for (int k = 0; k < 3; k++)
        p += (mesh->vertices[mesh->indices[size_t(hit.triangleIndex) * 3 + k]] + Vec3(10, 1, 0)) * hit.barycentric[k];
    EXPECT_NEAR(glm::distance(p, hit.point), 0, 1e-4f);
    // Weights that rebuild the point could still describe one outside the triangle, where at least
    // one of them is negative. The small allowance is for rounding.
    EXPECT_GE(glm::min(hit.barycentric.x, glm::min(hit.barycentric.y, hit.barycentric.z)), -1e-5f);
    EXPECT_NEAR(hit.textureCoord.x, 2.25f / 4, 1e-4f);
    EXPECT_NEAR(hit.textureCoord.y, 1.5f / 4, 1e-4f);
}

TEST(PhysicsCasts, MeshHitsAgreeWithAScaledOrMendedMesh) {
    // A sound mesh at the collider's own scale is read where it lies; a scaled one, or one with a
    // triangle past its vertices, through a copy. Either way a hit lands on the triangle it names.
    struct Case {
        float scale;
        bool badTriangle;
    };
    for (Case c : {Case{2, false}, Case{1, true}, Case{0.5f, true}}) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << (c.badTriangle ? ", a bad triangle" : ""));
        PhysicsStage stage;
        SceneObject& sheet = stage.Object("Sheet", {10, 1, 0});
        sheet.SetLocalScale(Vec3(c.scale));
        auto mesh = FlatGrid(0, 0, 4);
        // The bad triangle goes in front, which moves each good one up by one. An index counted in
        // a mended copy would then name the wrong triangle of this mesh, and the point rebuilt
        // below would be off.
        if (c.badTriangle) mesh->indices.insert(mesh->indices.begin(), {0, 1, 99});
        sheet.AddComponent<MeshCollider>().SetMesh(mesh);
        RaycastHit hit;

        // The ray is aimed at the same local point at each scale, so the texture coordinates stay
        // put: at scale 2 it is x = 14.5, z = 3, still 2.25 and 1.5 in the mesh. The sheet is flat
        // at local y = 0, so the distance stays 2 as well.
        Vec3 at(10 + 2.25f * c.scale, 3, 1.5f * c.scale);
        ASSERT_TRUE(stage.World().Raycast(at, {0, -1, 0}, hit));
        EXPECT_NEAR(hit.distance, 2, 1e-4f);
        ASSERT_GE(hit.triangleIndex, 0);
        Vec3 p(0);
        for (int k = 0; k < 3; k++)
            p += (mesh->vertices[mesh->indices[size_t(hit.triangleIndex) * 3 + k]] * c.scale + Vec3(10, 1, 0)) *
                 hit.barycentric[k];
        EXPECT_NEAR(glm::distance(p, hit.point), 0, 1e-4f);
        EXPECT_NEAR(hit.textureCoord.x, 2.25f / 4, 1e-4f);
        EXPECT_NEAR(hit.textureCoord.y, 1.5f / 4, 1e-4f);
    }
}

TEST(PhysicsCasts, SphereCastStopsAtTheSurfaceAndSkipsWhatItStartsIn) {
    PhysicsStage stage;
    SceneObject& floor = stage.Floor();
    stage.Zone({0, 3, 0});
    RaycastHit hit;

    ASSERT_TRUE(stage.World().SphereCast({0, 3, 0}, 0.5f, {0, -1, 0}, hit));
    EXPECT_EQ(hit.object, &floor) << "it starts in the zone";
    // The distance is what the centre travels, not where the surface is: from 3 down to 0.5 above
    // the floor is 2.5.
    EXPECT_NEAR(hit.distance, 2.5f, 0.01f);
    EXPECT_NEAR(hit.point.y, 0, 0.01f);
    EXPECT_NEAR(hit.normal.y, 1, 1e-3f);

    SceneObject& sheet = stage.Object("Sheet", {0, 6, 0});
    sheet.AddComponent<MeshCollider>().SetMesh(FlatGrid(-2, -2, 4));
    // The sphere's lowest point is 4.1, clear of the zone's top at 4, and the sheet at 6 is well
    // within reach, so a miss means that its back was passed.
    EXPECT_FALSE(stage.World().SphereCast({0, 4.5f, 0}, 0.4f, {0, 1, 0}, hit, 5)) << "the back of the sheet";
    ASSERT_TRUE(stage.World().SphereCast({0, 8, 0}, 0.4f, {0, -1, 0}, hit, 5));
    EXPECT_EQ(hit.object, &sheet);
    EXPECT_GE(hit.triangleIndex, 0);
}

// All three surfaces are 0.5 from the sphere's centre, so distance cannot be what orders them. No
// step has run either: the query sees colliders as soon as they are made.
TEST(PhysicsCasts, OverlapSphereListsCollidersInCreationOrder) {
    PhysicsStage stage;
    stage.Floor();
    stage.Zone({1, 0, 0}, Vec3(1));
    stage.Ball({-1, 0.5f, 0});
    auto found = stage.World().OverlapSphere({0, 0.5f, 0}, 1.2f);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0]->Object().name, "Floor");
    EXPECT_EQ(found[2]->Object().name, "Ball");
    EXPECT_EQ(stage.World().OverlapSphere({0, 0.5f, 0}, 1.2f, kAllLayers, TriggerHits::Ignore).size(), 2u);
}

}  // namespace
}  // namespace zx::test
