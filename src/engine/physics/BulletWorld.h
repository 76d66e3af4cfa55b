// Inside the physics world: the Bullet objects behind bodies and colliders. Only the sources of
// this folder and the engine's tests include this header; nothing above the engine sees Bullet.
//
// There are two Bullet worlds. The simulation world holds one rigid body per Rigidbody (its
// solid colliders as one shape) and one static object per static solid collider; it solves and
// yields the collision contacts. The query world holds one object per enabled collider, solid
// or trigger, at its current pose; casts run there, and trigger overlaps are found there, so that
// triggers never reach the solver and each hit names its own collider and triangle.
#pragma once

#include <memory>
#include <span>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include "base/Handle.h"
#include "base/LiveCount.h"
#include "base/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody.h"

namespace zx {
class PhysicsWorld;
class Scene;
class SceneObject;
}  // namespace zx

namespace zx::phys {

inline btVector3 ToBt(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBt(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
inline Vec3 ToVec(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quat ToQuat(const btQuaternion& q) {
    return Quat(q.w(), q.x(), q.y(), q.z());
}
inline btTransform MakeTransform(Vec3 p, Quat q) {
    return btTransform(ToBt(glm::normalize(q)), ToBt(p));
}

struct BodyProxy;
struct ColliderProxy;
struct World;

/// What the user pointer of a Bullet object leads to: a body or a single collider.
struct Entry {
    World* world = nullptr;
    BodyProxy* body = nullptr;
    ColliderProxy* collider = nullptr;
};

/// The shape of one collider, built at its current scale.
struct BuiltShape {
    ColliderShape::Kind kind = ColliderShape::Kind::Box;
    bool concave = false;
    Vec3 halfExtents{0.5f};  // box
    float radius = 0.5f;     // sphere, capsule
    float halfSegment = 0;   // capsule: half the distance between the centres of its ends
    int axis = 1;            // capsule
    // A still mesh's tree, which its shape reads but does not own.
    std::unique_ptr<btOptimizedBvh> tree;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btStridingMeshInterface> meshInterface;
    // A concave mesh's triangles as Bullet reads them, at the collider's scale: the collision
    // mesh's own arrays when they serve as they are (kept alive by `source`), or else the scaled
    // or mended copies below. The world's chunks, unscaled, so keep their triangles once.
    std::span<const Vec3> vertices;
    std::span<const uint32_t> indices;
    CollisionMeshPtr source;
    std::vector<Vec3> ownVertices;
    std::vector<uint32_t> ownIndices;
    Vec3 centroid{0};  // in the collider's frame
    float volume = 1;
};

struct ColliderProxy {
    // What every step reads of every collider comes first, to share as few cache lines as can be.
    Collider* collider = nullptr;
    uint64_t serial = 0;
    BodyProxy* owner = nullptr;
    const SceneObject* seenParent = nullptr;
    uint64_t seenVersion = ~0ull;
    int seenLayer = 0;
    bool needsOwner = true;
    bool seenTrigger = false;
    bool builtForDynamic = false;
    bool shapeDirty = true;
    bool readdQuery = false;  // its pairs in the query world must be filtered again
    bool inQuery = false;
    bool queued = false;   // in World::toSync
    bool watched = false;  // its object's changes are watched, and it is in World::byObject
    BuiltShape built;
    CollisionMeshPtr mesh;                         // the mesh the shape was built from
    std::unique_ptr<btCollisionObject> query;      // in the query world
    std::unique_ptr<btCollisionObject> simStatic;  // in the simulation world, when static and solid
    Entry simEntry;
    btTransform worldPose = btTransform::getIdentity();  // collider frame in the world
    btTransform localToBody = btTransform::getIdentity();
    int childIndex = -1;  // among the owner's solids
    Vec3 seenScale{1};
    // For the query world's filter, which runs only as pairs begin: the collider's object and
    // the object whose colliders it does not overlap, as handles that outlive the objects.
    HandleId object;
    HandleId ignored;
    size_t index = 0;  // in World::colliders
    LiveCount<ColliderProxy> live;
};

/// The settings of a Rigidbody that its Bullet body is configured with.
struct BodySettings {
    bool kinematic = false;
    float mass = 0;
    uint32_t constraints = 0;
    Vec3 centerOfMass{0};
    bool operator==(const BodySettings&) const = default;
};

struct BodyProxy {
    // What every step reads of every body comes first, as for colliders.
    Rigidbody* rb = nullptr;
    std::unique_ptr<btRigidBody> body;
    uint64_t seenVersion = ~0ull;
    int seenLayer = 0;
    bool inWorld = false;
    bool shapeDirty = true;
    bool configDirty = true;  // configured and added to the simulation again in the next sync
    // A setting was set since the last sync. The body is configured again only if the settings
    // differ from those it has: motions that set a setting and set it back within a step would
    // otherwise take the body out of the simulation at every step, and its contacts with it.
    bool settingsSet = false;
    bool dynamic = false;
    bool velocityOverridden = false;
    Vec3 com{0};  // centre of mass in the pivot's frame
    BodySettings configured;
    btTransform pivot = btTransform::getIdentity();
    btTransform startPivot = btTransform::getIdentity();  // where the step began
    Vec3 preVelocity{0}, preAngular{0};                   // before the solver, for reports
    Vec3 savedVelocity{0}, savedAngular{0};
    std::vector<ColliderProxy*> colliders;  // every owned collider
    std::vector<ColliderProxy*> solids;     // the owned solid ones, in the body's shape order
    std::unique_ptr<btCompoundShape> compound;
    btEmptyShape emptyShape;
    Entry entry;
    size_t index = 0;
    LiveCount<BodyProxy> live;
};

/// A pair of colliders in contact, keyed by their serials, smaller first.
struct PairKey {
    uint64_t a = 0, b = 0;
    bool trigger = false;
    auto operator<=>(const PairKey&) const = default;
};

struct PairState {
    Handle<Collider> a, b;
    bool deliveredA = false, deliveredB = false;
    Vec3 point{0}, normal{0};  // normal from b towards a
};

struct FoundPair {
    PairKey key;
    // The colliders' records: a pair that begins takes its colliders from them.
    const ColliderProxy* a;
    const ColliderProxy* b;
    Vec3 point, normal;
    Vec3 velocityOfBRelativeToA{0};
    float distance;
};

/// A trigger overlap as a pass of the query world found it, between these two query objects.
struct TriggerOverlap {
    FoundPair pair;
    const btCollisionObject* objects[2];
};

struct Report {
    PairKey key;
    bool enter;
    Handle<Collider> a, b;
    Vec3 point, normal, velocityOfBRelativeToA;
};

/// A pair that ended, and which of its sides had heard that it began.
struct Exit {
    Report report;
    bool toA, toB;
};

class SimFilter : public btOverlapFilterCallback {
public:
    explicit SimFilter(World& world) : world_(world) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;

private:
    World& world_;
};

class QueryFilter : public btOverlapFilterCallback {
public:
    explicit QueryFilter(World& world) : world_(world) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;

private:
    World& world_;
};

/// A query object carries its collider's serial beside its user pointer, so that a pass that
/// finds an overlap reads the pair's key where it reads the pair, without the collider's record.
inline void SetSerial(btCollisionObject& query, uint64_t serial) {
    query.setUserIndex2(int(uint32_t(serial)));
    query.setUserIndex3(int(uint32_t(serial >> 32)));
}
inline uint64_t SerialOf(const btCollisionObject& query) {
    return uint64_t(uint32_t(query.getUserIndex3())) << 32 | uint32_t(query.getUserIndex2());
}

/// Tests a pair of the query world again only when one side moved or changed since the last
/// test, and then afresh; the pairs in between keep their contacts, so overlaps at rest stay
/// reported.
class QueryDispatcher : public btCollisionDispatcher {
public:
    explicit QueryDispatcher(btCollisionConfiguration* config);
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;

    /// Has a query object's pairs tested afresh in the next pass. The pass's number is kept on
    /// the object itself, beside what the pair walk reads of it anyway, rather than as a flag,
    /// so that nothing has to walk every collider to clear it after the pass. (Numbers that
    /// wrap round can only make a pair be tested once more than it needs.)
    void MarkMoved(btCollisionObject& query) const {
        query.setUserIndex(PassTag());
        marked_++;
    }
    bool Moved(const btCollisionObject& query) const { return query.getUserIndex() == PassTag(); }
    /// Runs the pass: tests the pairs of the colliders marked moved. With none marked, every pair
    /// keeps its contacts, and the walk over the pairs is left out. The trigger overlaps of the
    /// pairs with a side marked moved are dropped from `overlaps`, and those that the pass finds
    /// are added after the others in the order of its tests, each read from its pair's manifolds
    /// as soon as the pair is tested, while they are at hand.
    void RunPass(btCollisionWorld& world, std::vector<TriggerOverlap>& overlaps);

private:
    static void TestMovedPair(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);
    void KeepOverlap(const btPersistentManifold& m);

    int PassTag() const { return int(uint32_t(pass_)); }

    btManifoldArray manifolds_;                        // of the pair being tested
    std::vector<TriggerOverlap>* overlaps_ = nullptr;  // where the running pass adds overlaps
    uint64_t pass_ = 1;
    mutable size_t marked_ = 0;  // calls of MarkMoved for the coming pass
};

/// The simulation world. Bullet walks every object it holds at every step: for the boxes of
/// those awake, the states of kinematic bodies and the islands. A large world's still colliders
/// outnumber its bodies by thousands, and none of them moves, wakes or joins an island, so these
/// walks visit only the objects that can move, in the order of Bullet's own list, and every box,
/// island and contact comes out as Bullet's walks make them. A still collider is a plain
/// collision object that is static when it is added; it stays static and asleep while it is in
/// the world, with the tags that Bullet's walks would give it at every step.
class SimWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    /// Drops the speculative contacts of fast bodies after a step: Bullet keeps them until the
    /// next one, pointing at bodies that may be gone by then, and they are guesses rather than
    /// touches.
    void DropPredictiveContacts() { releasePredictiveContacts(); }

    void addCollisionObject(btCollisionObject* object, int group = btBroadphaseProxy::StaticFilter,
                            int mask = btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter) override;
    void removeCollisionObject(btCollisionObject* object) override;
    void removeRigidBody(btRigidBody* body) override;
    void updateAabbs() override;

protected:
    void saveKinematicState(btScalar timeStep) override;
    void calculateSimulationIslands() override;

private:
    void Forget(btCollisionObject& object);
    /// The objects that can move, in the order of Bullet's list of objects.
    const std::vector<btCollisionObject*>& Moving();

    // Each object that can move keeps its place in `moving_` as its third user index.
    std::vector<btCollisionObject*> moving_;
    bool movingInOrder_ = true;
};

struct World {
    explicit World(PhysicsWorld& owner);
    ~World();
    World(const World&) = delete;

    PhysicsWorld& owner;

    // The simulation.
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    SimWorld sim{&dispatcher, &broadphase, &solver, &config};
    SimFilter simFilter{*this};
    // The queries.
    QueryDispatcher queryDispatcher{&config};
    btDbvtBroadphase queryBroadphase;
    btCollisionWorld query{&queryDispatcher, &queryBroadphase, &config};
    QueryFilter queryFilter{*this};

    Vec3 gravity{0, -9.81f, 0};
    uint32_t layerMasks[32];
    bool snapContactNormals = true;
    bool structureDirty = false;  // some colliders need their body found
    bool bodiesChanged = false;   // and every collider, since bodies came or went
    bool layersChanged = false;
    bool tearingDown = false;

    std::vector<std::unique_ptr<ColliderProxy>> colliders;
    std::vector<std::unique_ptr<BodyProxy>> bodies;
    // A collider without a body is still until told otherwise: it is synced only when it is new,
    // its shape or owner changed, or the scene lists its object (or an ancestor) as changed.
    // Those of bodies are synced at every step.
    Scene* scene = nullptr;  // the colliders' scene, while there are colliders
    int changeWatcher = -1;  // and the world's number among its watchers of changes
    std::vector<ColliderProxy*> toSync;
    std::unordered_multimap<const SceneObject*, ColliderProxy*> byObject;
    std::vector<SceneObject*> changedObjects;  // scratch of Sync
    std::vector<ColliderProxy*> syncing;       // scratch of Sync
    std::vector<Handle<Joint>> joints;
    // The pairs in contact, sorted by key: a step walks them beside `found` from front to back,
    // and most steps change none of them.
    std::vector<std::pair<PairKey, PairState>> pairs;
    std::vector<std::pair<PairKey, PairState>> mergedPairs;  // kept for its storage
    std::vector<FoundPair> found;                 // the pairs in contact after this step; kept for its storage
    std::vector<Report> enters;                   // scratch of DiffPairs
    std::vector<Exit> exits;                      // scratch of DiffPairs
    std::vector<TriggerOverlap> triggerOverlaps;  // as the last pass of the query world left them

    bool LayersCollide(int a, int b) const { return a >= 0 && a < 32 && b >= 0 && b < 32 && (layerMasks[a] >> b & 1u); }

    // Registration (PhysicsWorldBodies.cpp).
    void AddCollider(Collider& c);
    void RemoveCollider(Collider& c);
    void AddBody(Rigidbody& rb);
    void RemoveBody(Rigidbody& rb);
    void AddJoint(Joint& j);
    void RemoveJoint(Joint& j);
    void Attach(ColliderProxy& cp, BodyProxy* owner);
    void Detach(ColliderProxy& cp);
    void RebuildBodyShape(BodyProxy& bp);
    static BodySettings SettingsOf(const Rigidbody& rb);
    void ConfigureBody(BodyProxy& bp);
    void AddBodyToWorld(BodyProxy& bp);
    void RemoveBodyFromWorld(BodyProxy& bp);
    void WakeAround(const btCollisionObject& object);

    // Keeping Bullet in step with the scene (PhysicsWorldSync.cpp).
    void Sync();
    /// The collider is looked at in the next sync.
    void Queue(ColliderProxy& cp);
    /// Queues the colliders without a body on the object and below it.
    void QueueObject(const SceneObject& o);
    void ResolveOwners();
    void SyncCollider(ColliderProxy& cp);
    void SyncBodyPose(BodyProxy& bp);
    void UpdateQueryPose(ColliderProxy& cp, const btTransform& pose);
    void RebuildColliderShape(ColliderProxy& cp);
    void ReaddColliderObjects(ColliderProxy& cp);
    void EnsureSimStatic(ColliderProxy& cp);
    btTransform ColliderPoseFromObject(const ColliderProxy& cp) const;

    // A step (PhysicsWorldStep.cpp).
    void Step(float dt);
    void BeforeSolve(float dt);
    void StepJoints(float dt);
    void AfterSolve(float dt);
    /// The velocities that contacts are reported with: a body's as the solver gets it.
    void KeepPreSolveVelocity(BodyProxy& bp);
    /// Sets a body's object, and its colliders in the query world, at the body's pivot.
    void WritePose(BodyProxy& bp);

    // Contacts (PhysicsWorldContacts.cpp).
    void FindCollisions();
    void FindTriggerOverlaps();
    /// Drops what the last step found of a query object that is about to go.
    void ForgetTriggerOverlaps(const btCollisionObject& query);
    /// Reports what began and ended since the last step, from the pairs in `found`.
    void DiffPairs();
    std::vector<std::pair<PairKey, PairState>>::iterator FindPair(const PairKey& key);
    void SendExitsOf(Collider& c);
    void DeliverSide(Collider& self, Collider& other, bool trigger, bool enter, Vec3 point, Vec3 normal,
                     Vec3 relativeVelocity);
    /// The component as a contact listener, or null. Whether a kind of component listens is
    /// learnt at its first delivery: a cast that fails walks all of the kind's bases, and most
    /// of the components that a contact reaches are not listeners.
    ContactListener* ListenerOf(Component& component);
    std::vector<std::pair<const std::type_info*, bool>> listenerKinds;
};

/// Builds a collider's shape at a world scale; `forDynamic` picks a mesh shape that can move.
BuiltShape BuildShape(const ColliderShape& desc, Vec3 scale, bool forDynamic);
/// Whether a world point lies inside a convex collider; meshes answer false.
bool ContainsPoint(const ColliderProxy& cp, Vec3 worldPoint);

/// The collider a contact point's side belongs to, and its record.
Collider* ColliderOf(const btCollisionObject* object, int childIndex);
const ColliderProxy* ProxyOf(const btCollisionObject* object, int childIndex);
/// Installs the contact callback that names colliders, averages friction and snaps mesh normals.
void InstallContactCallback();

}  // namespace zx::phys
