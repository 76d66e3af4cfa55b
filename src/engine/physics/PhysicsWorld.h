// The physics of one scene: bodies, colliders, joints, casts and contact reports. It steps after
// the components' physics-step callbacks, at the engine's fixed rate, and reports contacts after
// each step.
//
// Reports, per collider pair, exits first and then enters, each in the order in which the
// colliders were made, to the components of both sides' objects and bodies' objects:
//  - a dynamic body's solid collider against any solid one: collision enter and exit;
//  - a trigger against a collider of a body (kinematic or dynamic, trigger or solid), or a body's
//    trigger against anything: trigger enter and exit, also at rest and from the start;
//  - two kinematic or static solids: nothing;
//  - a collider and an object that it ignores (Collider::IgnoreTriggerOverlapsWith), for the
//    colliders on that object: nothing.
// Triggers overlap only when they press in by at least 0.01, so flush shapes do not. Sleeping
// ends no contact. Casts see every change to transforms made before them.
#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "base/Math.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/Scene.h"

namespace zx {

namespace phys {
struct World;
}

class PhysicsWorld final : public SceneSystem {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    PhysicsWorld();
    ~PhysicsWorld() override;

    /// The scene's world, made on first use.
    static PhysicsWorld& Of(Scene& scene);

    Vec3 Gravity() const;
    void SetGravity(Vec3 gravity);
    /// Whether colliders on the two layers meet; all do by default. Casts use their own masks.
    void SetLayerCollision(int a, int b, bool collide);
    bool LayersCollide(int a, int b) const;
    /// Contacts with the triangles and boxes of static and kinematic colliders take the normal of
    /// the face they are near (within 45°), so that bodies slide over the seams between
    /// triangles, meshes and boxes without bumping. On by default.
    void SetSnapContactNormals(bool snap);

    /// The nearest hit along a ray. Back faces of meshes, colliders that contain the origin and
    /// colliders outside `layerMask` are passed through.
    bool Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance = kInfinity,
                 uint32_t layerMask = kAllLayers, TriggerHits triggers = TriggerHits::Hit);
    /// Every hit along a ray, nearest first, by the same rules.
    std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance = kInfinity,
                                       uint32_t layerMask = kAllLayers, TriggerHits triggers = TriggerHits::Hit);
    /// The nearest hit of a sphere swept along a ray; colliders it starts in are passed through.
    bool SphereCast(Vec3 origin, float radius, Vec3 direction, RaycastHit& hit, float maxDistance = kInfinity,
                    uint32_t layerMask = kAllLayers, TriggerHits triggers = TriggerHits::Hit);
    /// Colliders that a sphere overlaps, in the order in which they were made.
    std::vector<Collider*> OverlapSphere(Vec3 center, float radius, uint32_t layerMask = kAllLayers,
                                         TriggerHits triggers = TriggerHits::Hit);

    /// Bodies and colliders alive in every physics world of the process, for leak checks.
    static int LiveBodies();
    static int LiveColliders();

    void Step(float dt) override;
    void BeforeTeardown() override;

    /// For the bodies, colliders and joints of this folder.
    phys::World& Internal() { return *impl_; }

private:
    std::unique_ptr<phys::World> impl_;
};

}  // namespace zx
