/*
 * Runs a real engine frame by frame to pin down when sensors, behaviors and entities react to each
 * other. Tests describe an entity as data, have the fixture spawn a scene object for it, and run a
 * frame before looking up the sensor and behavior components built from that data. Activators set
 * by hand are staged and take effect at the end of a frame; behaviors follow in the next, which is
 * why many checks come after two frames. The remaining tests follow an entity's death: health,
 * place, colliders and the components that others had put on it.
 */
#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "game/activation/BehaviorComponent.h"
#include "game/activation/EntityComponent.h"
#include "game/activation/Generic.h"

namespace zx {
namespace {

// A sensor whose activators the test sets by hand, and a behavior that counts its switches.
class ManualSensorComponent;
// The sensor and its component name each other, so the component is declared ahead and defined
// only after this line.
class ManualSensor final : public GenericSensor<ManualSensor, class ManualSensorComponent> {};
class ManualSensorComponent final : public SensorComponent<ManualSensor> {};

class CountBehavior;
class CountComponent final : public BehaviorComponent<CountComponent, CountBehavior> {
public:
    // These count changes, not states: a behavior that is on twice with a pause between has
    // enabled at 2 and disabled at 1.
    int enabled = 0, disabled = 0, last = 0;

protected:
    void BehaviorEnabled() override { ++enabled; }
    void BehaviorDisabled() override { ++disabled; }
    // Called for the last enabled component of this class on an object, so it must stay silent
    // while another CountComponent there is still on.
    void LastBehaviorDisabled() override { ++last; }
};
class CountBehavior final : public GenericEntityBehavior<CountBehavior, CountComponent> {};

/// An entity with nothing but data; its play object is made by the test.
class TestEntity final : public Entity {
public:
    // Returning null means that the entity never builds its own play object. Spawn does it
    // instead, and a test that needs the entity's component handle has to set it itself.
    EntityPlayComponent* InitEntitySceneObject(VoxelArray&, bool) override { return nullptr; }
    Vec3 PositionInEditor() const override { return Vec3(0); }
    bool AliveInEditor() const override { return true; }
    void SetHighlight(Vec4) override {}
};

class ActivationTest : public ::testing::Test {
protected:
    ActivationTest() {
        // The scene has to be registered and loaded before a test body runs, since Spawn creates
        // objects in the current scene.
        engine.RegisterScene("play", [](Scene&) {});
        engine.LoadSceneNow("play");
    }
    // The entity is attached after the component is added but before the next frame, the point by
    // which its sensor and behaviors must be in place. The returned reference is good only while
    // the object lives; a test that outlasts it needs a Handle.
    DynamicEntityComponent& Spawn(std::shared_ptr<Entity> entity) {
        SceneObject& o = engine.CurrentScene()->CreateObject("entity");
        auto& c = o.AddComponent<DynamicEntityComponent>();
        c.entity = std::move(entity);
        entity_components.emplace_back(c);
        return c;
    }
    // With onActivators set, the behavior's component is made on the objects that activate the
    // sensor instead of on the entity itself.
    std::shared_ptr<CountBehavior> AddBehavior(Entity& e, EntityBehavior::Condition condition,
                                               bool onActivators = false) {
        auto b = std::make_shared<CountBehavior>();
        b->condition = condition;
        b->targetEntityIsActivator = onActivators;
        e.behaviors.push_back(b);
        return b;
    }
    void Frame() { engine.RunFrame(1.0f / 60); }

    Engine engine;
    std::vector<Handle<DynamicEntityComponent>> entity_components;
};

TEST_F(ActivationTest, StagingCancelsOutWithinAFrame) {
    auto e = std::make_shared<TestEntity>();
    e->sensor = std::make_shared<ManualSensor>();
    auto& ec = Spawn(e);
    auto& other = Spawn(std::make_shared<TestEntity>());
    Frame();
    auto* s = ec.Object().GetComponent<ManualSensorComponent>();
    ASSERT_TRUE(s);
    // Adding and removing within one frame leaves nothing to commit, so the sensor stays off and
    // reports no new activator.
    s->AddActivator(other);
    s->RemoveActivator(other);
    Frame();
    EXPECT_FALSE(s->IsOn());
    EXPECT_TRUE(s->GetNewActivators().Empty());

    s->AddActivator(other);
    s->AddActivator(kEmptyActivator);
    Frame();
    // The empty activator counts as a member like any other, so the set has two.
    EXPECT_EQ(s->GetActivators().Size(), 2u);
    // Stages the removal of both members. Adding other again takes back its own removal, so the
    // commit leaves {other} and reports only the empty activator as removed.
    s->ClearActivators();
    s->AddActivator(other);  // cancels its own pending removal
    Frame();
    EXPECT_EQ(s->GetActivators().ToVector(), (std::vector<Activator>{Activator(other)}));
    EXPECT_EQ(s->GetRemovedActivators().ToVector(), (std::vector<Activator>{kEmptyActivator}));
    Frame();
    EXPECT_TRUE(s->GetRemovedActivators().Empty());  // visible for exactly one frame
}

// With the sensor off at the start, the OFF and BOTH behaviors come on in the first frame and ON
// waits.
TEST_F(ActivationTest, BehaviorsSwitchOnTheSensorsEdgesAFrameLater) {
    auto e = std::make_shared<TestEntity>();
    e->sensor = std::make_shared<ManualSensor>();
    AddBehavior(*e, EntityBehavior::Condition::ON);
    AddBehavior(*e, EntityBehavior::Condition::OFF);
    AddBehavior(*e, EntityBehavior::Condition::BOTH);
    auto& ec = Spawn(e);
    Frame();
    // The components come back in the order in which the behaviors were added, which the three
    // names below rely on.
    auto counts = ec.Object().GetComponents<CountComponent>();
    ASSERT_EQ(counts.size(), 3u);
    CountComponent &on = *counts[0], &off = *counts[1], &both = *counts[2];
    EXPECT_FALSE(on.IsActive());
    EXPECT_EQ(off.enabled, 1);
    EXPECT_EQ(both.enabled, 1);

    auto* s = ec.Object().GetComponent<ManualSensorComponent>();
    s->AddActivator(kEmptyActivator);
    Frame();  // committed at the end of this frame
    EXPECT_FALSE(on.IsActive());
    Frame();  // switched in this one
    EXPECT_TRUE(on.IsActive());
    EXPECT_EQ(on.enabled, 1);
    EXPECT_EQ(off.disabled, 1);
    // The BOTH component is of the same class and stays on, so the OFF one was not the last.
    EXPECT_EQ(off.last, 0);
    // Needs two frames again: one commits the empty set, the next switches. OFF reaches its second
    // enabling, and BOTH hasn't been switched off at any point.
    s->ClearActivators();
    Frame();
    Frame();
    EXPECT_EQ(on.disabled, 1);
    EXPECT_EQ(off.enabled, 2);
    EXPECT_EQ(both.disabled, 0);
}

TEST_F(ActivationTest, ActivatorBehaviorsComeAndGoWithTheirActivatorsButNotTheEmptyOne) {
    auto e = std::make_shared<TestEntity>();
    e->sensor = std::make_shared<ManualSensor>();
    AddBehavior(*e, EntityBehavior::Condition::ON, true);
    auto& ec = Spawn(e);
    auto& visitor = Spawn(std::make_shared<TestEntity>());
    Frame();
    EXPECT_TRUE(ec.Object().GetComponents<CountComponent>().empty());
    auto* s = ec.Object().GetComponent<ManualSensorComponent>();
    s->AddActivator(visitor);
    // The empty activator turns the sensor on but stands for no object, so no component can be
    // made for it; the visitor gets the only one.
    s->AddActivator(kEmptyActivator);
    Frame();
    Frame();
    ASSERT_EQ(visitor.Object().GetComponents<CountComponent>().size(), 1u);
    EXPECT_TRUE(ec.Object().GetComponents<CountComponent>().empty());
    // The sensor stays on through the empty activator, so the component leaves because its own
    // activator left, not because the sensor turned off.
    s->RemoveActivator(visitor);
    Frame();
    Frame();
    EXPECT_TRUE(visitor.Object().GetComponents<CountComponent>().empty());
}

TEST_F(ActivationTest, HurtingToZeroKillsAndTheBodyIsGoneAFrameLater) {
    auto e = std::make_shared<TestEntity>();
    auto target = std::make_shared<TestEntity>();
    auto& victim = Spawn(target);
    // Holding a Handle lets the test ask whether the object is gone, which a plain reference could
    // not do once it is destroyed.
    Handle<SceneObject> victimObject(victim.Object());
    auto b = AddBehavior(*e, EntityBehavior::Condition::BOTH);
    b->targetEntity = EntityReference(target.get());
    // The reference finds its target through the entity's component, which is set by hand here.
    // This and the two calls below come before the attacker is spawned, so that the reference can
    // be resolved when its behavior is built in the frame.
    target->component = Handle<EntityPlayComponent>(victim);
    EntityReference::ResetEntityIds();
    EntityReference::DoneLoadingEntities();
    auto& attacker = Spawn(e);
    Frame();
    ASSERT_EQ(victim.Object().GetComponents<CountComponent>().size(), 1u);  // made on its target

    victim.Hurt(-50);
    // Health starts at 100, so a hurt of -50 gives 150 with no cap at the starting value, and a
    // hurt of 150 then brings it to exactly 0, which is enough to die.
    EXPECT_FLOAT_EQ(victim.health, 150);  // a negative hurt heals
    victim.Hurt(150);
    EXPECT_FLOAT_EQ(victim.health, 0);
    EXPECT_TRUE(victim.Dying());
    // The move to the kill location happens inside Hurt, before another frame runs; only the
    // object's destruction waits.
    EXPECT_EQ(victim.Object().Position(), DynamicEntityComponent::KILL_LOCATION);
    victim.Die();  // a second death changes nothing more
    Frame();
    Frame();
    EXPECT_FALSE(victimObject.Alive());

    // The attacker's targeted component went with the victim; destroying the attacker is safe.
    attacker.Object().Destroy();
    Frame();
}

}  // namespace
}  // namespace zx

#include "engine/physics/SphereCollider.h"

namespace zx {
namespace {

// The dead object still exists for a while, so its colliders must go off within Die itself: no
// frame runs between the call and the checks. This includes colliders on child objects.
TEST_F(ActivationTest, DyingSwitchesTheEntitysCollidersOffAtOnce) {
    auto& victim = Spawn(std::make_shared<TestEntity>());
    auto& own = victim.Object().AddComponent<SphereCollider>();
    SceneObject& part = engine.CurrentScene()->CreateObject("part", &victim.Object());
    auto& child = part.AddComponent<SphereCollider>();
    Frame();
    victim.Die();
    EXPECT_FALSE(own.Enabled());
    EXPECT_FALSE(child.Enabled());
}

}  // namespace
}  // namespace zx
