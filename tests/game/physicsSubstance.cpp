// A real substance, played the way play builds it, weighs and samples as its voxels say.
#include <gtest/gtest.h>

#include "game/behaviors/PhysicsBehavior.h"
#include "game/behaviors/PhysicsComponent.h"
#include "game/behaviors/PhysicsSubstanceVoxels.h"
#include "physicsPlay.h"
#include "world/store/Substance.h"
#include "world/store/VoxelArray.h"

namespace zx::test {
namespace {

TEST(PhysicsSubstance, EightVoxelsWeighFourAndSampleAboutTheirPivot) {
    Play play;
    SceneObject& root = play.GetScene().CreateObject("World");
    auto& store = root.AddComponent<VoxelArray>();
    auto substance = std::make_shared<Substance>();
    // The cells run from 4 to 5 in x and from 0 to 1 in y and z. Being away from the origin, they
    // give offsets of 0.5 only if the pivot is really subtracted.
    for (int x = 0; x < 2; x++)
        for (int y = 0; y < 2; y++)
            for (int z = 0; z < 2; z++) store.SetSubstance({x + 4, y, z}, substance);
    auto physics = std::make_shared<PhysicsBehavior>();
    physics->gravity = false;
    substance->behaviors.push_back(physics);
    store.makeSubstanceComponent = [&](SceneObject& object, Substance& s) -> EntityPlayComponent& {
        object.AddComponent<Rigidbody>().SetKinematic(true);
        object.AddComponent<PhysicsSubstanceVoxels>().Init(substance);
        auto& c = object.AddComponent<DynamicEntityComponent>();
        c.entity = substance;
        EXPECT_EQ(&s, substance.get());
        return c;
    };
    EntityPlayComponent* component = substance->InitEntitySceneObject(store, true);
    ASSERT_TRUE(component);
    // The samples must come from the pivot at rest: measured from the object's new position, they
    // would be off by the distance it was moved.
    component->Object().SetPosition({0, 20, 0});  // moved before its behaviors start
    play.Frame();

    auto* body = component->Object().GetComponent<PhysicsComponent>();
    ASSERT_TRUE(body);
    EXPECT_FLOAT_EQ(component->Object().GetComponent<Rigidbody>()->Mass(), 4);
    ASSERT_EQ(body->SamplePoints().size(), 8u);
    // Each centre lies 0.5 from the pivot along every axis, on one side or the other; taking the
    // absolute value makes the order of the points irrelevant.
    for (Vec3 p : body->SamplePoints()) EXPECT_EQ(glm::abs(p), Vec3(0.5f)) << "about the pivot at rest";
}

}  // namespace
}  // namespace zx::test
