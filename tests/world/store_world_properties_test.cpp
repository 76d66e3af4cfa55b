/*
 * Checks the world properties against the engine state they stand for: the scene's render settings
 * and the gravity of its physics world. Values go in through a property's own setter or a method
 * of `store->world`, then are read back from the engine or from the property. Current and
 * deprecated ids are looked up alike, so values in the old form take the same path as new ones.
 */
#include <gtest/gtest.h>

#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "store_world.h"
#include "world/store/WorldProperties.h"

namespace zx::test {
namespace {

class WorldPropertiesTest : public ::testing::Test, public StoreScene<> {
protected:
    Property Find(const std::string& id) {
        for (auto& list : {store->world->Properties(), store->world->DeprecatedProperties()})
            for (const Property& p : list)
                if (p.id == id) return p;
        // An unknown id fails the test by exception, as there is no property to return.
        throw std::out_of_range(id);
    }
    /// As the world reader applies a stored value: through the setter, changed or not.
    template <class T>
    void Set(const std::string& id, T value) {
        Find(id).setter(PropertyValue(value));
    }
    template <class T>
    T Get(const std::string& id) {
        return Find(id).Value().Get<T>();
    }
    render::RenderSettings& settings() { return render::RenderSystem::Of(scene()).settings; }
};

TEST_F(WorldPropertiesTest, FogDensityIsStoredAsItsSquareRootAndTheOldFormTurnsFogOnAndOff) {
    Set("fd2", 0.5f);
    EXPECT_FLOAT_EQ(settings().fogDensity, 0.25f);
    EXPECT_FLOAT_EQ(Get<float>("fd2"), 0.5f);
    Set("fdn", 0.0f);
    EXPECT_FALSE(settings().fog);
    // Zero in the old form turns the fog off but does not keep the 0.25 set before: the density
    // becomes 0.04.
    EXPECT_FLOAT_EQ(settings().fogDensity, 0.04f);
    Set("fdn", 0.3f);
    EXPECT_TRUE(settings().fog);
    EXPECT_NEAR(settings().fogDensity, 0.09f, 1e-6);
}

TEST_F(WorldPropertiesTest, SunPitchReadsBelowZeroFromTwoHundredSeventyAndTheSkyFollowsTheSunsYaw) {
    // 350 reads as 350 - 360 = -10, while 30 stays as it is.
    for (auto [x, expected] : {std::pair{350.0f, -10.0f}, {30.0f, 30.0f}, {-30.0f, -30.0f}}) {
        store->world->SetSunPitch(x);
        EXPECT_NEAR(Get<float>("spi"), expected, 1e-3) << x;
    }
    store->world->SetSunPitch(45);
    auto sky = std::make_shared<render::Material>("Sky/SixSided", "sky5X2");
    Set("sky", MaterialRef(sky));
    EXPECT_NE(settings().sky, sky);  // a copy, of the same name
    EXPECT_EQ(settings().sky->name, "sky5X2");
    Set("sya", 40.0f);
    EXPECT_NEAR(settings().sky->GetFloat("_Rotation"), 283, 1e-3);
    EXPECT_FLOAT_EQ(sky->GetFloat("_Rotation"), 0);  // the original is untouched
    EXPECT_NEAR(Get<float>("sya"), 40, 1e-3);
    // Setting the yaw must leave the pitch of 45 from above alone.
    EXPECT_NEAR(Get<float>("spi"), 45, 1e-3);

    auto other = std::make_shared<render::Material>("Sky/SixSided", "sunset");
    Set("sky", MaterialRef(other));
    Set("sya", 90.0f);
    EXPECT_FLOAT_EQ(settings().sky->GetFloat("_Rotation"), 0);
}

TEST_F(WorldPropertiesTest, DefaultGravityKeepsTheOtherComponentsAndOldWorldsCanStoreTheirOwn) {
    // Distinct x and z values, so that a setter overwriting the whole vector would show.
    PhysicsWorld::Of(scene()).SetGravity({1, -3, 2});
    store->world->InitDefaultProperties();
    EXPECT_EQ(PhysicsWorld::Of(scene()).Gravity(), Vec3(1, -9.81f, 2));
    Set("grv", 5.0f);
    EXPECT_EQ(PhysicsWorld::Of(scene()).Gravity(), Vec3(1, -5, 2));
    std::vector<std::string> ids;
    for (const Property& p : store->world->Properties()) ids.push_back(p.id);
    // "grv" is missing here though it could be set above: it is found through the deprecated list
    // only.
    EXPECT_EQ(ids,
              (std::vector<std::string>{"sky", "amb", "sin", "sco", "spi", "sya", "sha", "ref", "fog", "fd2", "fco"}));
}

}  // namespace
}  // namespace zx::test
