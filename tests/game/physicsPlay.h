// A small play stage for the stories of sensors and physics behaviors: an engine running one
// scene, static floors and walls, and entities as play builds them (an object with a
// DynamicEntityComponent, non-solid colliders and a kinematic body), to which a story adds a
// sensor and behaviors before the first frame.
//
// Substances are stood in for by an object with one trigger box per voxel on a child "chunk"
// object, and a component that reports the voxels the way a substance does.
#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Engine.h"
#include "game/activation/EntityComponent.h"
#include "game/activation/Generic.h"
#include "game/behaviors/PhysicsVoxels.h"
#include "world/entities/DynamicEntity.h"
#include "world/entities/EntityBehavior.h"
#include "world/entities/EntityReference.h"

namespace zx::test {

/// An entity with nothing but data; the stage builds its play object.
class StandIn final : public DynamicEntity {
public:
    EntityPlayComponent* InitEntitySceneObject(VoxelArray&, bool) override { return nullptr; }
    Vec3 PositionInEditor() const override { return Vec3(0); }
    bool AliveInEditor() const override { return true; }
    void SetHighlight(Vec4) override {}
};

/// The voxels of a stand-in substance.
class StandInVoxels final : public Component, public PhysicsVoxels {
public:
    std::vector<Vec3i> cells;
    Vec3 pivot{0};
    std::vector<Vec3i> VoxelPositions() const override { return cells; }
    Vec3 RestPivot() const override { return pivot; }
};

/// A sensor that a story switches by hand.
class SwitchComponent;
class SwitchSensor final : public GenericSensor<SwitchSensor, SwitchComponent> {};
class SwitchComponent final : public SensorComponent<SwitchSensor> {
public:
    void Set(bool on) { on ? AddActivator(kEmptyActivator) : RemoveActivator(kEmptyActivator); }
};

struct Thing {
    SceneObject* object;
    DynamicEntityComponent* component;
    std::shared_ptr<StandIn> entity;

    template <class B>
    B& Behave(EntityBehavior::Condition condition = EntityBehavior::Condition::BOTH) {
        auto b = std::make_shared<B>();
        b->condition = condition;
        entity->behaviors.push_back(b);
        return *b;
    }
    template <class S>
    S& Sense() {
        auto s = std::make_shared<S>();
        entity->sensor = s;
        return *s;
    }
    template <class C>
    C* Get() const {
        return object->GetComponent<C>();
    }
    Rigidbody& Body() const { return *object->GetComponent<Rigidbody>(); }
    Vec3 Position() const { return object->Position(); }
    SwitchComponent& Switch() const { return *object->GetComponent<SwitchComponent>(); }
};

class Play {
public:
    Engine engine;
    float fps = 60;

    explicit Play(float fps = 60) : fps(fps) {
        engine.RegisterScene("play", [](Scene&) {});
        engine.LoadSceneNow("play");
        EntityReference::ResetEntityIds();
        EntityReference::DoneLoadingEntities();
    }

    Scene& GetScene() { return *engine.CurrentScene(); }

    /// A static solid box whose top is at `top`, centred on (x, z).
    SceneObject& Floor(float top = 0, Vec3 size = {40, 1, 40}, float x = 0, float z = 0) {
        return Wall({x, top - size.y / 2, z}, size);
    }
    SceneObject& Wall(Vec3 center, Vec3 size) {
        SceneObject& o = GetScene().CreateObject("Wall");
        o.SetPosition(center);
        o.AddComponent<BoxCollider>().SetSize(size);
        return o;
    }

    /// A ball as play starts it: a trigger sphere and a kinematic body.
    Thing Ball(Vec3 at, int tag = 0, float radius = 0.5f) {
        SceneObject& o = GetScene().CreateObject("Ball");
        o.SetPosition(at);
        auto& sphere = o.AddComponent<SphereCollider>();
        sphere.SetRadius(radius);
        sphere.SetTrigger(true);
        return Entity(o, tag);
    }
    /// A cube of side `size` as play starts an object: a trigger box and a kinematic body.
    Thing Cube(Vec3 at, float size = 1) {
        SceneObject& o = GetScene().CreateObject("Cube");
        o.SetPosition(at);
        auto& box = o.AddComponent<BoxCollider>();
        box.SetSize(Vec3(size));
        box.SetTrigger(true);
        return Entity(o, 0);
    }
    /// A substance filling the cells from `min` to `min + size`, pivot in the middle, with one
    /// trigger box per voxel, or one box for all when `oneCollider` (for large blocks).
    Thing Block(Vec3i min, Vec3i size, bool oneCollider = false) {
        Vec3 pivot = Vec3(min) + Vec3(size) / 2.0f;
        SceneObject& o = GetScene().CreateObject("Substance");
        o.SetPosition(pivot);
        SceneObject& chunk = GetScene().CreateObject("Chunk", &o);
        chunk.SetLocalPosition(Vec3(0));
        auto& voxels = o.AddComponent<StandInVoxels>();
        voxels.pivot = pivot;
        for (int x = 0; x < size.x; x++)
            for (int y = 0; y < size.y; y++)
                for (int z = 0; z < size.z; z++) voxels.cells.push_back(min + Vec3i(x, y, z));
        auto addBox = [&](Vec3 center, Vec3 extent) {
            auto& box = chunk.AddComponent<BoxCollider>();
            box.SetCenter(center);
            box.SetSize(extent);
            box.SetTrigger(true);
        };
        if (oneCollider)
            addBox(Vec3(0), Vec3(size));
        else
            for (Vec3i cell : voxels.cells) addBox(Vec3(cell) + Vec3(0.5f) - pivot, Vec3(1));
        return Entity(o, 0);
    }
    /// The player's stand-in: a kinematic capsule 2 high, facing +Z.
    Thing Player(Vec3 at) {
        SceneObject& o = GetScene().CreateObject("Player");
        o.SetPosition(at);
        o.SetLayer(2);
        auto& capsule = o.AddComponent<CapsuleCollider>();
        capsule.SetHeight(2);
        capsule.SetRadius(0.4f);
        Thing t = Entity(o, 0);
        return t;
    }

    void Frame() { engine.RunFrame(1.0f / fps); }
    /// Runs frames for `seconds` of game time, calling `each` after every frame.
    void Run(float seconds, const std::function<void()>& each = {}) {
        int frames = int(std::lround(seconds * fps));
        for (int i = 0; i < frames; i++) {
            Frame();
            if (each) each();
        }
    }
    double Now() const { return engine.time.time; }

private:
    Thing Entity(SceneObject& o, int tag) {
        auto& rb = o.AddComponent<Rigidbody>();
        rb.SetKinematic(true);
        auto entity = std::make_shared<StandIn>();
        entity->tag = uint8_t(tag);
        auto& c = o.AddComponent<DynamicEntityComponent>();
        c.entity = entity;
        entity->component = Handle<EntityPlayComponent>(c);
        return {&o, &c, entity};
    }
};

/// Frame rates at which every story must come out the same.
inline constexpr float kFrameRates[] = {30, 60, 240};

}  // namespace zx::test
