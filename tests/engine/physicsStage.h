// A stage for physics stories: an engine running one empty scene, builders for the usual props,
// and a component that writes down the contacts it hears of.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"

namespace zx::test {

/// Writes "collision enter Floor", "trigger exit Zone" and so on, naming the other side's object.
class ContactLog : public Component, public ContactListener {
public:
    std::vector<std::string> events;
    std::vector<Collision> collisions;

    void OnCollisionEnter(const Collision& c) override { Note("collision enter", c.collider), collisions.push_back(c); }
    void OnCollisionExit(const Collision& c) override { Note("collision exit", c.collider); }
    void OnTriggerEnter(Collider& other) override { Note("trigger enter", &other); }
    void OnTriggerExit(Collider& other) override { Note("trigger exit", &other); }

private:
    void Note(const char* what, Collider* other) { events.push_back(std::string(what) + " " + other->Object().name); }
};

class PhysicsStage {
public:
    Engine engine;

    PhysicsStage() {
        engine.RegisterScene("stage", [](Scene&) {});
        engine.LoadSceneNow("stage");
    }

    Scene& GetScene() { return *engine.CurrentScene(); }
    PhysicsWorld& World() { return PhysicsWorld::Of(GetScene()); }

    /// A static box floor whose top is at `top`.
    SceneObject& Floor(float top = 0, Vec3 size = {40, 1, 40}) {
        SceneObject& o = Object("Floor", {0, top - size.y / 2, 0});
        o.AddComponent<BoxCollider>().SetSize(size);
        return o;
    }
    SceneObject& Ball(Vec3 at, float radius = 0.5f, const char* name = "Ball") {
        SceneObject& o = Object(name, at);
        o.AddComponent<SphereCollider>().SetRadius(radius);
        o.AddComponent<Rigidbody>();
        return o;
    }
    SceneObject& Crate(Vec3 at, Vec3 size = Vec3(1), bool kinematic = false, const char* name = "Crate") {
        SceneObject& o = Object(name, at);
        o.AddComponent<BoxCollider>().SetSize(size);
        o.AddComponent<Rigidbody>().SetKinematic(kinematic);
        return o;
    }
    /// A static trigger box.
    SceneObject& Zone(Vec3 at, Vec3 size = Vec3(2), const char* name = "Zone") {
        SceneObject& o = Object(name, at);
        auto& box = o.AddComponent<BoxCollider>();
        box.SetSize(size);
        box.SetTrigger(true);
        return o;
    }
    SceneObject& Object(const char* name, Vec3 at) {
        SceneObject& o = GetScene().CreateObject(name);
        o.SetPosition(at);
        return o;
    }
    static ContactLog& Log(SceneObject& o) { return o.AddComponent<ContactLog>(); }

    /// Runs frames of 1/fps for `seconds` of game time; steps stay at 1/60.
    void Run(float seconds, float fps = 60) {
        int frames = int(std::lround(seconds * fps));
        for (int i = 0; i < frames; i++) engine.RunFrame(1.0f / fps);
    }
    void Steps(int n) {
        for (int i = 0; i < n; i++) {
            double before = engine.time.fixedTime;
            while (engine.time.fixedTime == before) engine.RunFrame(Time::kFixedDeltaTime);
        }
    }
};

/// A flat grid of unit squares, `n` by `n`, facing up at height `y`, starting at (x, z).
inline std::shared_ptr<CollisionMesh> FlatGrid(float x, float z, int n, float y = 0) {
    auto mesh = std::make_shared<CollisionMesh>();
    for (int i = 0; i <= n; i++)
        for (int j = 0; j <= n; j++) {
            mesh->vertices.push_back({x + float(i), y, z + float(j)});
            mesh->uvs.push_back({float(i) / float(n), float(j) / float(n)});
        }
    auto at = [n](int i, int j) { return uint32_t(i * (n + 1) + j); };
    for (int i = 0; i < n; i++)
        for (int j = 0; j < n; j++) {
            // Up is cross(b - a, c - a): (0,0,1) × (1,0,0) = (0,1,0).
            mesh->indices.insert(mesh->indices.end(), {at(i, j), at(i, j + 1), at(i + 1, j)});
            mesh->indices.insert(mesh->indices.end(), {at(i + 1, j), at(i, j + 1), at(i + 1, j + 1)});
        }
    return mesh;
}

}  // namespace zx::test
