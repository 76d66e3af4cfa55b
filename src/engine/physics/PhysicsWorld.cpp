#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/Gimpact/btGImpactCollisionAlgorithm.h>

#include "engine/physics/BulletWorld.h"

namespace zx {

namespace phys {

World::World(PhysicsWorld& o) : owner(o) {
    InstallContactCallback();
    btGImpactCollisionAlgorithm::registerAlgorithm(&dispatcher);
    btGImpactCollisionAlgorithm::registerAlgorithm(&queryDispatcher);
    std::fill(std::begin(layerMasks), std::end(layerMasks), 0xFFFFFFFFu);
    sim.setGravity(btVector3(0, 0, 0));  // each body gets its own
    // Idle bodies cost nothing: only moving ones get new boxes each step.
    sim.setForceUpdateAllAabbs(false);
    query.setForceUpdateAllAabbs(false);
    // The broadphase reorders the nodes of its tree of still objects in memory, by default over a
    // hundredth of them per step for a hundred steps after any joins it, which a large world's
    // thousands of still chunks pay for after every edit. The reordering leaves the tree's shape
    // as it is, so one pass a step keeps every query and pair as it was.
    broadphase.m_fupdates = 0;
    queryBroadphase.m_fupdates = 0;
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&simFilter);
    queryBroadphase.getOverlappingPairCache()->setOverlapFilterCallback(&queryFilter);
    sim.getSolverInfo().m_splitImpulse = true;
}

World::~World() {
    tearingDown = true;
    pairs.clear();
    for (auto& cp : colliders) {
        if (cp->simStatic) sim.removeCollisionObject(cp->simStatic.get());
        if (cp->inQuery) query.removeCollisionObject(cp->query.get());
        cp->collider->proxy_ = nullptr;
        cp->collider->world_ = nullptr;
    }
    for (auto& bp : bodies) {
        if (bp->inWorld) sim.removeRigidBody(bp->body.get());
        bp->rb->proxy_ = nullptr;
        bp->rb->world_ = nullptr;
    }
    for (auto& h : joints)
        if (Joint* j = h.Get()) j->world_ = nullptr;
    colliders.clear();
    bodies.clear();
}

}  // namespace phys

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<phys::World>(*this)) {}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Of(Scene& scene) {
    if (auto* world = scene.GetSystem<PhysicsWorld>()) return *world;
    return scene.AddSystem<PhysicsWorld>();
}

Vec3 PhysicsWorld::Gravity() const {
    return impl_->gravity;
}

void PhysicsWorld::SetGravity(Vec3 gravity) {
    if (!IsFinite(gravity)) return;
    impl_->gravity = gravity;
    for (auto& bp : impl_->bodies) bp->body->activate(true);
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    if (a < 0 || a >= 32 || b < 0 || b >= 32 || impl_->LayersCollide(a, b) == collide) return;
    uint32_t* masks = impl_->layerMasks;
    if (collide)
        masks[a] |= 1u << b, masks[b] |= 1u << a;
    else
        masks[a] &= ~(1u << b), masks[b] &= ~(1u << a);
    impl_->layersChanged = true;
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
    return impl_->LayersCollide(a, b);
}

void PhysicsWorld::SetSnapContactNormals(bool snap) {
    impl_->snapContactNormals = snap;
}

int PhysicsWorld::LiveBodies() {
    return LiveCount<phys::BodyProxy>::Live();
}

int PhysicsWorld::LiveColliders() {
    return LiveCount<phys::ColliderProxy>::Live();
}

void PhysicsWorld::Step(float dt) {
    impl_->Step(dt);
}

void PhysicsWorld::BeforeTeardown() {
    impl_->tearingDown = true;
}

}  // namespace zx
