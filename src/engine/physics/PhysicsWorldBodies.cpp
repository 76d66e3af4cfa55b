// Registration of colliders, bodies and joints, and the shape and mass of each body.
#include <algorithm>

#include "engine/physics/BulletWorld.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace zx::phys {

namespace {

// Removes an item in constant time by moving the last one into its slot, so the list does not keep
// its order. With four items, removing index 1 moves the item at 3 to slot 1 and sets its index to
// 1. The item is destroyed here, so its reference is dead afterwards.
template <class T>
void SwapRemove(std::vector<std::unique_ptr<T>>& items, T& item) {
    size_t i = item.index;
    if (i + 1 != items.size()) {
        std::swap(items[i], items.back());
        items[i]->index = i;
    }
    items.pop_back();
}

}  // namespace

// Only registers the collider and queues it for syncing: no Bullet object is made here. The proxy
// pointer marks it as registered, so a second call does nothing.
void World::AddCollider(Collider& c) {
    if (c.proxy_) return;
    auto cp = std::make_unique<ColliderProxy>();
    cp->collider = &c;
    cp->serial = c.Serial();
    cp->object = c.Object().Id();
    // The body is null here, which is how contact code tells a collider's own simulation object
    // from a body's.
    cp->simEntry = {this, nullptr, cp.get()};
    cp->index = colliders.size();
    c.proxy_ = cp.get();
    if (!scene) scene = &c.GetScene(), changeWatcher = scene->AddChangeWatcher();
    Queue(*cp);
    colliders.push_back(std::move(cp));
    structureDirty = true;
}

// Exits go out first, while the proxy and its owner are still in place, because listeners run
// arbitrary code. After that each structure that holds a pointer to the proxy or its Bullet
// objects lets go of it, and only then is the proxy freed.
void World::RemoveCollider(Collider& c) {
    if (!c.proxy_) return;
    SendExitsOf(c);
    ColliderProxy* cp = c.proxy_;
    if (!cp) return;  // removed again while its exits were delivered
    if (cp->owner) Detach(*cp);
    if (cp->simStatic) {
        // Neighbours are found through contact manifolds, which go with the object, so they are
        // woken before it is removed.
        WakeAround(*cp->simStatic);
        sim.removeCollisionObject(cp->simStatic.get());
    }
    if (cp->inQuery) query.removeCollisionObject(cp->query.get());
    // Trigger overlaps are kept from pass to pass and hold raw pointers to the query objects, so
    // those of this collider must go before its object does.
    if (cp->query) ForgetTriggerOverlaps(*cp->query);
    if (cp->queued) std::erase(toSync, cp);
    if (cp->watched) {
        // One scene object can have several colliders under the same key, so only the entry of
        // this proxy is erased.
        auto [first, last] = byObject.equal_range(&c.Object());
        for (auto at = first; at != last; ++at)
            if (at->second == cp) {
                byObject.erase(at);
                break;
            }
    }
    c.proxy_ = nullptr;
    c.world_ = nullptr;
    SwapRemove(colliders, *cp);
    // The scene need not keep a list of changes for a world without colliders.
    if (colliders.empty() && scene) scene->RemoveChangeWatcher(changeWatcher), scene = nullptr;
}

// The body starts with no mass and an empty shape, outside the simulation. RebuildBodyShape and
// ConfigureBody give it the rest.
void World::AddBody(Rigidbody& rb) {
    if (rb.proxy_) return;
    auto bp = std::make_unique<BodyProxy>();
    bp->rb = &rb;
    bp->entry = {this, bp.get(), nullptr};
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, &bp->emptyShape);
    bp->body = std::make_unique<btRigidBody>(info);
    // The entry lives inside the heap-allocated proxy, so this address holds when the list grows
    // or SwapRemove reorders it.
    bp->body->setUserPointer(&bp->entry);
    // Bullet calls the contact-added callback only for objects with this flag. That callback
    // writes the child indices by which FindCollisions tells colliders apart, and mixes friction
    // and bounciness.
    bp->body->setCollisionFlags(bp->body->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    // Without this flag Bullet would overwrite the body's gravity with the world's at each
    // addition, and ConfigureBody adds the body anew.
    bp->body->setFlags(bp->body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    bp->index = bodies.size();
    rb.proxy_ = bp.get();
    bodies.push_back(std::move(bp));
    structureDirty = bodiesChanged = true;
}

void World::RemoveBody(Rigidbody& rb) {
    BodyProxy* bp = rb.proxy_;
    if (!bp) return;
    // Walks a copy, since Detach erases from the body's own list. The colliders stay registered,
    // without an owner.
    for (ColliderProxy* cp : std::vector<ColliderProxy*>(bp->colliders)) Detach(*cp);
    RemoveBodyFromWorld(*bp);
    // Joints that turned off collisions with this body leave its address behind; a later body at
    // the same address must not inherit that.
    for (auto& other : bodies)
        if (other.get() != bp) other->body->setIgnoreCollisionCheck(bp->body.get(), false);
    rb.proxy_ = nullptr;
    rb.world_ = nullptr;
    rb.sleeping_ = false;
    SwapRemove(bodies, *bp);
    structureDirty = bodiesChanged = true;
}

void World::AddJoint(Joint& j) {
    joints.push_back(Handle<Joint>(j));
}

// A joint that left collisions on has nothing to undo. Otherwise the pair may collide again,
// provided both bodies are still registered.
void World::RemoveJoint(Joint& j) {
    std::erase(joints, Handle<Joint>(j));
    j.world_ = nullptr;
    if (j.enableCollision_) return;
    auto* self = j.Object().GetComponent<Rigidbody>();
    Rigidbody* other = j.ConnectedBody();
    if (self && other && self->proxy_ && other->proxy_)
        self->proxy_->body->setIgnoreCollisionCheck(other->proxy_->body.get(), false);
}

// Moves the collider to another body, or to none when the owner is null. The query filter decides
// by owner, and Bullet asks it when a pair forms, so the query object is marked to be added again.
void World::Attach(ColliderProxy& cp, BodyProxy* owner) {
    if (cp.owner == owner) return;
    if (cp.owner) Detach(cp);
    cp.owner = owner;
    cp.readdQuery = true;
    cp.seenVersion = ~0ull;  // its pose relative to the body is not known yet
    Queue(cp);
    if (owner) {
        owner->colliders.push_back(&cp);
        owner->shapeDirty = true;
    }
}

void World::Detach(ColliderProxy& cp) {
    BodyProxy* owner = cp.owner;
    if (!owner) return;
    std::erase(owner->colliders, &cp);
    // A child index of 0 or more means that the collider is part of the body's current shape;
    // triggers have -1.
    if (cp.childIndex >= 0) {
        // The body's shape must never point at a shape that is about to go: take the child out
        // now, the way the compound does (the last child moves into the gap).
        size_t i = size_t(cp.childIndex);
        if (owner->compound && owner->body->getCollisionShape() == owner->compound.get()) {
            owner->compound->removeChildShapeByIndex(int(i));
            // With solids A, B, C, D, taking out B leaves A, D, C, in step with the compound.
            owner->solids[i] = owner->solids.back();
            owner->solids.pop_back();
            // Keep the solids in the compound's order, whichever way it closed the gap.
            for (int k = 0; k < owner->compound->getNumChildShapes(); k++) {
                const btCollisionShape* child = owner->compound->getChildShape(k);
                if (owner->solids[k]->built.shape.get() == child) continue;
                for (size_t m = 0; m < owner->solids.size(); m++)
                    if (owner->solids[m]->built.shape.get() == child) std::swap(owner->solids[k], owner->solids[m]);
            }
            // ProxyOf looks up a contact's collider by child index in this list, so index and
            // position must agree.
            for (size_t k = 0; k < owner->solids.size(); k++) owner->solids[k]->childIndex = int(k);
        } else {
            // The lone solid's shape was the body's shape itself, so the empty shape stands in
            // until the next rebuild.
            owner->body->setCollisionShape(&owner->emptyShape);
            for (ColliderProxy* s : owner->solids) s->childIndex = -1;
            owner->solids.clear();
        }
    }
    cp.childIndex = -1;
    cp.owner = nullptr;
    cp.readdQuery = true;
    cp.seenVersion = ~0ull;
    Queue(cp);
    owner->shapeDirty = true;
}

// Builds the collision shape from the solid colliders, around the centre of mass. Triggers are
// left out. It ends by marking the configuration dirty, because inertia and pose depend on the new
// shape and centre.
void World::RebuildBodyShape(BodyProxy& bp) {
    Rigidbody& rb = *bp.rb;
    bp.solids.clear();
    for (ColliderProxy* cp : bp.colliders) {
        cp->childIndex = -1;
        if (!cp->collider->IsTrigger()) bp.solids.push_back(cp);
    }
    // Sorting by serial makes the child order independent of the order of attachment.
    std::sort(bp.solids.begin(), bp.solids.end(),
              [](const ColliderProxy* a, const ColliderProxy* b) { return a->serial < b->serial; });

    // The automatic centre of mass: the volume-weighted middle of the solid colliders.
    btVector3 sum(0, 0, 0);
    float volume = 0;
    for (ColliderProxy* cp : bp.solids) {
        // Volumes 1 at x = 0 and 3 at x = 4 give a sum of 12 over 4, so the centre is at x = 3.
        sum += cp->localToBody(ToBt(cp->built.centroid)) * cp->built.volume;
        volume += cp->built.volume;
    }
    rb.autoCenterOfMass_ = volume > 0 ? ToVec(sum / volume) : Vec3(0);
    bp.com = rb.CenterOfMass();
    // Bullet takes a body's origin as its centre of mass, so children shift the other way: with
    // the centre at x = 3, a child at x = 4 sits at 1.
    btTransform toCom(btQuaternion::getIdentity(), ToBt(-bp.com));

    // The body still points at the old compound until setCollisionShape below, so it is kept alive
    // to the end of the function.
    auto old = std::move(bp.compound);
    btCollisionShape* shape = &bp.emptyShape;
    if (bp.solids.size() == 1) {
        btTransform child = toCom * bp.solids[0]->localToBody;
        // The absolute value of w is compared because a quaternion and its negative are the same
        // rotation. A lone solid that fails this test needs a compound to carry its offset.
        bool identity = child.getOrigin().length2() < 1e-12f && std::abs(std::abs(child.getRotation().w()) - 1) < 1e-7f;
        if (identity) shape = bp.solids[0]->built.shape.get();
        bp.solids[0]->childIndex = 0;
    }
    if (shape == &bp.emptyShape && !bp.solids.empty()) {
        bp.compound = std::make_unique<btCompoundShape>(true, int(bp.solids.size()));
        for (size_t i = 0; i < bp.solids.size(); i++) {
            bp.compound->addChildShape(toCom * bp.solids[i]->localToBody, bp.solids[i]->built.shape.get());
            bp.solids[i]->childIndex = int(i);
        }
        shape = bp.compound.get();
    }
    bp.body->setCollisionShape(shape);
    bp.shapeDirty = false;
    bp.configDirty = true;
}

BodySettings World::SettingsOf(const Rigidbody& rb) {
    return {.kinematic = rb.kinematic_,
            .mass = rb.mass_,
            .constraints = rb.constraints_,
            .centerOfMass = rb.CenterOfMass()};
}

// Takes the body out, applies mass, constraints and pose, and adds it again, since Bullet sorts
// bodies into static and moving ones on addition. It reads the current shape, so a dirty shape
// must be rebuilt first.
void World::ConfigureBody(BodyProxy& bp) {
    Rigidbody& rb = *bp.rb;
    btRigidBody& body = *bp.body;
    RemoveBodyFromWorld(bp);
    bp.configured = SettingsOf(rb);
    bp.dynamic = !rb.kinematic_;
    btCollisionShape* shape = body.getCollisionShape();
    int flags = body.getCollisionFlags();
    if (bp.dynamic) {
        btVector3 inertia(0, 0, 0);
        bool concave = shape->isConcave() || shape->getShapeType() == GIMPACT_SHAPE_PROXYTYPE;
        if (shape == &bp.emptyShape) {
            // Two fifths of mass times radius squared: a mass of 2 gives 0.2 on each axis.
            inertia = btVector3(1, 1, 1) * (rb.mass_ * 0.4f * 0.25f);  // a ball of radius 0.5
        } else if (concave) {
            // Meshes have no inertia of their own: take that of their box.
            btVector3 lo, hi;
            shape->getAabb(btTransform::getIdentity(), lo, hi);
            btVector3 e = hi - lo;
            // A box of 2 by 1 by 1 with mass 12 gives 2 about x and 5 about y and z.
            inertia =
                btVector3(e.y() * e.y() + e.z() * e.z(), e.x() * e.x() + e.z() * e.z(), e.x() * e.x() + e.y() * e.y()) *
                (rb.mass_ / 12);
        } else {
            shape->calculateLocalInertia(rb.mass_, inertia);
        }
        body.setCollisionFlags(flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        body.setMassProps(rb.mass_, inertia);
    } else {
        body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        // Zero mass means that no contact can push the body. Its velocities are cleared so that
        // none is left from a time as a dynamic body.
        body.setMassProps(0, btVector3(0, 0, 0));
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
    }
    body.updateInertiaTensor();
    uint32_t c = rb.constraints_;
    body.setLinearFactor(
        btVector3(c & kFreezePositionX ? 0 : 1, c & kFreezePositionY ? 0 : 1, c & kFreezePositionZ ? 0 : 1));
    body.setAngularFactor(
        btVector3(c & kFreezeRotationX ? 0 : 1, c & kFreezeRotationY ? 0 : 1, c & kFreezeRotationZ ? 0 : 1));
    body.setDamping(0, 0);  // drag is ours: Bullet's damping stops a body dead at high values
    body.setSleepingThresholds(rb.sleepThreshold, rb.sleepThreshold);
    // Swept-sphere continuous collision for small fast bodies: a sweep runs once a body moves
    // more than half its smallest extent in one step.
    btVector3 lo, hi;
    shape->getAabb(btTransform::getIdentity(), lo, hi);
    btVector3 e = hi - lo;
    float extent = std::max(std::min({e.x(), e.y(), e.z()}), 1e-3f);
    // Extents 1, 2 and 0.4 give a threshold of 0.2 and a sphere radius of 0.16. A threshold of 0
    // turns sweeping off, which the lower bound of 0.001 prevents for flat shapes.
    body.setCcdMotionThreshold(bp.dynamic && shape != &bp.emptyShape ? extent * 0.5f : 0);
    body.setCcdSweptSphereRadius(extent * 0.4f);
    body.setWorldTransform(bp.pivot * btTransform(btQuaternion::getIdentity(), ToBt(bp.com)));
    // Bullet derives a kinematic body's velocity from the gap between these two transforms, so
    // both are set, or the placement would count as motion.
    body.setInterpolationWorldTransform(body.getWorldTransform());
    AddBodyToWorld(bp);
    bp.configDirty = false;
}

void World::AddBodyToWorld(BodyProxy& bp) {
    if (bp.inWorld) return;
    // The layer is noted before the addition, because SimFilter reads it when pairs form. The
    // masks passed below admit everything and leave the choice to that filter.
    bp.seenLayer = bp.rb->Object().Layer();
    sim.addRigidBody(bp.body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    bp.inWorld = true;
    // A change to a body wakes it and what rests on it.
    bp.body->forceActivationState(ACTIVE_TAG);
    bp.body->setDeactivationTime(0);
    WakeAround(*bp.body);
}

// Wakes the neighbours while the manifolds that lead to them still exist; otherwise a sleeping
// body could hang in the air once its support is gone.
void World::RemoveBodyFromWorld(BodyProxy& bp) {
    if (!bp.inWorld) return;
    WakeAround(*bp.body);
    sim.removeRigidBody(bp.body.get());
    bp.inWorld = false;
}

// Wakes the dynamic bodies that share a manifold with the object, on whichever side it stands.
// Bullet keeps manifolds for pairs whose bounding boxes overlap, so a near neighbour may wake
// without touching.
void World::WakeAround(const btCollisionObject& object) {
    for (int i = 0; i < dispatcher.getNumManifolds(); i++) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject* other = m->getBody0() == &object   ? m->getBody1()
                                         : m->getBody1() == &object ? m->getBody0()
                                                                    : nullptr;
        if (!other) continue;
        auto* e = static_cast<Entry*>(other->getUserPointer());
        if (e && e->body && e->body->dynamic) e->body->body->activate(true);
    }
}

}  // namespace zx::phys
