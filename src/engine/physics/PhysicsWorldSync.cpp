// Keeping the Bullet worlds in step with the scene: which body each collider belongs to, shapes
// at the current scale, teleports, and the poses of static colliders and triggers. It runs before
// every step and every cast, and costs little when nothing changed.
#include <algorithm>
#include <utility>

#include "engine/physics/BulletWorld.h"
#include "engine/scene/Scene.h"

namespace zx::phys {

namespace {

btTransform PivotOf(const SceneObject& o) {
    return MakeTransform(o.Position(), o.Rotation());
}

bool SameTransform(const btTransform& a, const btTransform& b) {
    return (a.getOrigin() - b.getOrigin()).length2() < 1e-12f &&
           std::abs(a.getRotation().dot(b.getRotation())) > 1 - 1e-7f;
}

/// The nearest enabled body on the object or above it.
Rigidbody* FindOwner(const Collider& c) {
    for (const SceneObject* o = &c.Object(); o; o = o->Parent())
        for (auto& comp : o->Components())
            if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()); rb && rb->IsActive()) return rb;
    return nullptr;
}

}  // namespace

void World::Queue(ColliderProxy& cp) {
    if (cp.queued) return;
    cp.queued = true;
    toSync.push_back(&cp);
}

void World::QueueObject(const SceneObject& o) {
    auto [first, last] = byObject.equal_range(&o);
    for (auto at = first; at != last; ++at)
        if (!at->second->owner) Queue(*at->second);
    for (const SceneObject* child : o.Children()) QueueObject(*child);
}

void World::Sync() {
    if (scene) {
        scene->TakeChanged(changeWatcher, changedObjects);
        for (const SceneObject* o : changedObjects) QueueObject(*o);
    }
    if (layersChanged) {
        layersChanged = false;
        for (auto& cp : colliders) cp->readdQuery = true, cp->seenLayer = -1, Queue(*cp);
        for (auto& bp : bodies) bp->configDirty = true;
    }
    if (structureDirty) ResolveOwners();
    // The still colliders that were told of a change, in the order of the colliders, then those
    // of every body. In a world of thousands their records lie far apart: each is fetched a few
    // ahead, and what it points at once it has come, so that the waits on memory overlap instead
    // of following one another.
    std::sort(toSync.begin(), toSync.end(),
              [](const ColliderProxy* a, const ColliderProxy* b) { return a->index < b->index; });
    syncing.clear();
    for (ColliderProxy* cp : toSync) {
        cp->queued = false;
        if (!cp->owner) syncing.push_back(cp);
    }
    toSync.clear();
    for (auto& bp : bodies) syncing.insert(syncing.end(), bp->colliders.begin(), bp->colliders.end());
    for (size_t i = 0; i < syncing.size(); i++) {
        if (i + 8 < syncing.size()) __builtin_prefetch(syncing[i + 8]);
        if (i + 4 < syncing.size()) __builtin_prefetch(syncing[i + 4]->collider);
        if (i + 2 < syncing.size()) syncing[i + 2]->collider->Object().PrefetchTransform();
        ColliderProxy& cp = *syncing[i];
        SyncCollider(cp);
        if (!cp.owner && !cp.watched) {
            cp.watched = true;
            SceneObject& o = cp.collider->Object();
            o.WatchChanges(changeWatcher);
            byObject.emplace(&o, &cp);
        }
    }
    for (size_t i = 0; i < bodies.size(); i++) {
        if (i + 8 < bodies.size()) __builtin_prefetch(bodies[i + 8].get());
        if (i + 4 < bodies.size()) __builtin_prefetch(bodies[i + 4]->rb);
        if (i + 2 < bodies.size()) bodies[i + 2]->rb->Object().PrefetchTransform();
        SyncBodyPose(*bodies[i]);
    }
}

void World::ResolveOwners() {
    structureDirty = false;
    bool all = std::exchange(bodiesChanged, false);
    for (auto& cp : colliders) {
        if (!all && !cp->needsOwner) continue;
        cp->needsOwner = false;
        cp->seenParent = cp->collider->Object().Parent();
        Rigidbody* rb = FindOwner(*cp->collider);
        Attach(*cp, rb && rb->proxy_ ? rb->proxy_ : nullptr);
    }
}

btTransform World::ColliderPoseFromObject(const ColliderProxy& cp) const {
    const SceneObject& o = cp.collider->Object();
    ColliderShape desc = cp.collider->Shape();
    bool mesh = desc.kind == ColliderShape::Kind::Mesh || desc.kind == ColliderShape::Kind::ConvexMesh;
    return MakeTransform(mesh ? o.Position() : o.TransformPoint(desc.center), o.Rotation());
}

void World::SyncCollider(ColliderProxy& cp) {
    Collider& c = *cp.collider;
    const SceneObject& o = c.Object();
    uint64_t version = o.TransformVersion();
    bool moved = version != cp.seenVersion;
    if (moved && o.Parent() != cp.seenParent) {
        // Moved under another parent: it may belong to another body now.
        cp.seenParent = o.Parent();
        Rigidbody* rb = FindOwner(c);
        Attach(cp, rb && rb->proxy_ ? rb->proxy_ : nullptr);
    }
    if (moved && !ApproxEqual(o.LossyScale(), cp.seenScale)) cp.shapeDirty = true;
    // Only a mesh is built differently for a moving body; the body is not looked at otherwise.
    if (cp.built.concave && (cp.owner && !cp.owner->rb->IsKinematic()) != cp.builtForDynamic) cp.shapeDirty = true;
    if (o.Layer() != cp.seenLayer) cp.readdQuery = true;
    bool rebuilt = cp.shapeDirty;
    if (rebuilt) RebuildColliderShape(cp);
    if (cp.readdQuery) ReaddColliderObjects(cp);
    if (!moved && !rebuilt) return;
    cp.seenVersion = version;
    btTransform pose = ColliderPoseFromObject(cp);
    if (cp.owner) {
        btTransform local = PivotOf(cp.owner->rb->Object()).inverse() * pose;
        if (!SameTransform(local, cp.localToBody)) {
            cp.localToBody = local;
            if (!c.IsTrigger()) cp.owner->shapeDirty = true;
        }
    } else if (cp.simStatic) {
        if (!SameTransform(cp.simStatic->getWorldTransform(), pose)) {
            WakeAround(*cp.simStatic);  // what rested on it loses its support
            cp.simStatic->setWorldTransform(pose);
            sim.updateSingleAabb(cp.simStatic.get());
        }
    }
    UpdateQueryPose(cp, pose);
}

void World::RebuildColliderShape(ColliderProxy& cp) {
    Collider& c = *cp.collider;
    cp.shapeDirty = false;
    cp.seenScale = c.Object().LossyScale();
    cp.builtForDynamic = cp.owner && !cp.owner->rb->IsKinematic();
    if (cp.seenTrigger != c.IsTrigger() || !cp.inQuery) cp.readdQuery = true;
    cp.seenTrigger = c.IsTrigger();
    ColliderShape desc = c.Shape();
    BuiltShape fresh = BuildShape(desc, cp.seenScale, cp.builtForDynamic);
    cp.mesh = desc.mesh;
    // Point every user at the new shape before the old one goes.
    if (cp.owner) {
        cp.owner->shapeDirty = true;
        if (cp.childIndex >= 0) {
            BodyProxy& owner = *cp.owner;
            owner.body->setCollisionShape(&owner.emptyShape);
            owner.compound.reset();
            for (ColliderProxy* s : owner.solids) s->childIndex = -1;
            owner.solids.clear();
        }
    }
    if (cp.query) cp.query->setCollisionShape(fresh.shape.get());
    if (cp.simStatic) cp.simStatic->setCollisionShape(fresh.shape.get());
    cp.built = std::move(fresh);
    if (cp.query && cp.inQuery) {
        query.getBroadphase()->getOverlappingPairCache()->cleanProxyFromPairs(cp.query->getBroadphaseHandle(),
                                                                              query.getDispatcher());
        query.updateSingleAabb(cp.query.get());
    }
    if (cp.simStatic && cp.simStatic->getBroadphaseHandle()) {
        sim.getBroadphase()->getOverlappingPairCache()->cleanProxyFromPairs(cp.simStatic->getBroadphaseHandle(),
                                                                            sim.getDispatcher());
        sim.updateSingleAabb(cp.simStatic.get());
        WakeAround(*cp.simStatic);
    }
    if (cp.query) queryDispatcher.MarkMoved(*cp.query);
    EnsureSimStatic(cp);
}

void World::EnsureSimStatic(ColliderProxy& cp) {
    bool want = !cp.owner && !cp.collider->IsTrigger();
    if (want == bool(cp.simStatic)) return;
    if (!want) {
        WakeAround(*cp.simStatic);
        sim.removeCollisionObject(cp.simStatic.get());
        cp.simStatic.reset();
        return;
    }
    cp.simStatic = std::make_unique<btCollisionObject>();
    cp.simStatic->setCollisionShape(cp.built.shape.get());
    cp.simStatic->setUserPointer(&cp.simEntry);
    cp.simStatic->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                    btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    cp.simStatic->setWorldTransform(cp.worldPose);
    cp.simStatic->setFriction(cp.collider->Friction());
    cp.seenVersion = ~0ull;  // place it at the object's pose in this sync
    sim.addCollisionObject(cp.simStatic.get(), btBroadphaseProxy::StaticFilter, btBroadphaseProxy::AllFilter);
    cp.simStatic->forceActivationState(ISLAND_SLEEPING);
}

void World::ReaddColliderObjects(ColliderProxy& cp) {
    cp.readdQuery = false;
    cp.seenLayer = cp.collider->Object().Layer();
    cp.ignored = cp.collider->ignored_;
    if (!cp.query) {
        cp.query = std::make_unique<btCollisionObject>();
        cp.query->setUserPointer(&cp);
        SetSerial(*cp.query, cp.serial);
        cp.query->setCollisionShape(cp.built.shape.get());
        cp.query->setWorldTransform(cp.worldPose);
    }
    if (cp.inQuery) query.removeCollisionObject(cp.query.get());
    query.addCollisionObject(cp.query.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    // Query objects are never moved by Bullet: their boxes are updated as they move.
    cp.query->forceActivationState(ISLAND_SLEEPING);
    cp.inQuery = true;
    queryDispatcher.MarkMoved(*cp.query);
    EnsureSimStatic(cp);
    if (cp.simStatic && cp.simStatic->getBroadphaseHandle()) {
        sim.removeCollisionObject(cp.simStatic.get());
        sim.addCollisionObject(cp.simStatic.get(), btBroadphaseProxy::StaticFilter, btBroadphaseProxy::AllFilter);
        cp.simStatic->forceActivationState(ISLAND_SLEEPING);
    }
}

void World::UpdateQueryPose(ColliderProxy& cp, const btTransform& pose) {
    // A pose that leaves the shape covering the same space (set again where it stood, or a
    // sphere turned about its centre) keeps its pairs' contacts: testing them again would find
    // the same overlaps, and spinning balls and followers set every frame would pay for nothing.
    bool sameSpace = pose.getOrigin() == cp.worldPose.getOrigin() &&
                     (cp.built.kind == ColliderShape::Kind::Sphere || pose.getBasis() == cp.worldPose.getBasis());
    cp.worldPose = pose;
    if (!cp.query) return;
    cp.query->setWorldTransform(pose);
    if (sameSpace) return;
    if (cp.inQuery) query.updateSingleAabb(cp.query.get());
    queryDispatcher.MarkMoved(*cp.query);
}

void World::SyncBodyPose(BodyProxy& bp) {
    Rigidbody& rb = *bp.rb;
    const SceneObject& o = rb.Object();
    uint64_t version = o.TransformVersion();
    if (bp.settingsSet) {
        bp.settingsSet = false;
        if (SettingsOf(rb) != bp.configured) bp.configDirty = true;
        // The shape's parts lie about the centre of mass, so a new one rebuilds it.
        if (rb.CenterOfMass() != bp.com) bp.shapeDirty = true;
    }
    bool rebuilt = bp.shapeDirty || bp.configDirty || o.Layer() != bp.seenLayer;
    bool teleported = version != bp.seenVersion;
    if (teleported) bp.pivot = PivotOf(o);
    if (bp.shapeDirty) RebuildBodyShape(bp);
    if (rebuilt) ConfigureBody(bp);  // places the body at the pivot
    if (!teleported) return;
    bp.seenVersion = version;
    btTransform t = bp.pivot * btTransform(btQuaternion::getIdentity(), ToBt(bp.com));
    bp.body->setWorldTransform(t);
    bp.body->setInterpolationWorldTransform(t);
    if (!bp.dynamic) {
        // A teleported kinematic body did not travel: it pushes nothing on its way.
        rb.velocity_ = rb.angularVelocity_ = Vec3(0);
        bp.body->setLinearVelocity(btVector3(0, 0, 0));
        bp.body->setAngularVelocity(btVector3(0, 0, 0));
    }
    if (bp.inWorld) sim.updateSingleAabb(bp.body.get());
    bp.body->activate(true);
    WakeAround(*bp.body);
}

}  // namespace zx::phys
