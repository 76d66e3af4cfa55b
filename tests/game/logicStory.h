// A tiny world for the stories of the logic, motion and life tests: an engine at a chosen frame
// rate, one scene, and entities that are a box on a body, each with a DynamicEntityComponent,
// a sensor and behaviors as a world file would give them.
//
//     Story story;
//     auto& platform = story.Box({0, 0, 0});
//     platform.Sense<PulseSensor>()->offTime = 2;
//     platform.Behave<MoveBehavior>(EntityBehavior::Condition::ON)->target = Target(Target::EAST);
//     story.Run(2);
#pragma once

#include <memory>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Engine.h"
#include "game/activation/EntityComponent.h"
#include "game/activation/Generic.h"
#include "world/entities/DynamicEntity.h"
#include "world/entities/EntityBehavior.h"
#include "world/store/VoxelArray.h"

namespace zx::test {

/// A sensor whose activators a story sets by hand: a stand-in for touch and tap.
class HandSensorComponent;
class HandSensor final : public GenericSensor<HandSensor, HandSensorComponent> {};
class HandSensorComponent final : public SensorComponent<HandSensor> {};

enum class Body { None, Kinematic, Dynamic };

/// An entity whose play object is a box of `size` on a body.
class StoryEntity final : public DynamicEntity {
public:
    Vec3 position{0};
    Vec3 size{1};
    Body body = Body::Kinematic;
    bool trigger = false;

    /// Its current (first) play object.
    SceneObject& Object() const { return component.Get()->Object(); }
    DynamicEntityComponent& Play() const { return *static_cast<DynamicEntityComponent*>(component.Get()); }

    template <class S>
    std::shared_ptr<S> Sense() {
        auto s = std::make_shared<S>();
        sensor = s;
        return s;
    }
    template <class B>
    std::shared_ptr<B> Behave(EntityBehavior::Condition condition = EntityBehavior::Condition::BOTH) {
        auto b = std::make_shared<B>();
        b->condition = condition;
        behaviors.push_back(b);
        return b;
    }
    /// The hand sensor's component, once play has started.
    HandSensorComponent& Hand() const { return *Object().GetComponent<HandSensorComponent>(); }

    /// Builds a play object under the world's object.
    DynamicEntityComponent& Spawn(SceneObject& world, bool storeComponent) {
        SceneObject& o = world.GetScene().CreateObject("entity", &world);
        o.SetPosition(position);
        if (body != Body::None) {
            auto& rb = o.AddComponent<Rigidbody>();
            rb.SetKinematic(body == Body::Kinematic);
        }
        auto& box = o.AddComponent<BoxCollider>();
        box.SetSize(size);
        box.SetTrigger(trigger);
        auto& c = o.AddComponent<DynamicEntityComponent>();
        c.entity = std::static_pointer_cast<Entity>(shared_from_this());
        c.health = health;
        if (storeComponent) component = Handle<EntityPlayComponent>(c);
        return c;
    }

    EntityPlayComponent* InitEntitySceneObject(VoxelArray& world, bool storeComponent) override {
        return &Spawn(world.Object(), storeComponent);
    }
    Vec3 PositionInEditor() const override { return position; }
    bool AliveInEditor() const override { return false; }
    void SetHighlight(Vec4) override {}

    std::shared_ptr<StoryEntity> shared_from_this() { return self.lock(); }
    std::weak_ptr<StoryEntity> self;
};

class Story {
public:
    explicit Story(float fps = 60) : fps(fps) {
        engine.RegisterScene("play", [](Scene&) {});
        engine.LoadSceneNow("play");
        PhysicsWorld::Of(GetScene()).SetGravity({0, -9.81f, 0});
        EntityReference::ResetEntityIds();
        EntityReference::DoneLoadingEntities();
        world = &GetScene().CreateObject("World").AddComponent<VoxelArray>();
    }

    Scene& GetScene() const { return *engine.CurrentScene(); }

    /// An entity with its play object, at `position`; add its sensor and behaviors before the
    /// first frame runs.
    StoryEntity& Box(Vec3 position, Body body = Body::Kinematic, Vec3 size = Vec3(1)) {
        auto e = std::make_shared<StoryEntity>();
        e->self = e;
        e->position = position;
        e->body = body;
        e->size = size;
        e->InitEntitySceneObject(*world, true);
        entities.push_back(e);
        return *e;
    }

    void Frame() { engine.RunFrame(1 / fps); }
    /// Runs frames until `seconds` more of game time have passed.
    void Run(double seconds) {
        double end = engine.time.time + seconds - 0.5 / fps;
        while (engine.time.time < end) Frame();
    }
    double Now() const { return engine.time.time; }

    float fps;
    Engine engine;
    VoxelArray* world = nullptr;
    std::vector<std::shared_ptr<StoryEntity>> entities;
};

}  // namespace zx::test
