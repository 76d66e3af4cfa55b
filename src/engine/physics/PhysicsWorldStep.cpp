// One physics step: requests and forces go in, Bullet solves, poses and velocities come out.
#include <algorithm>

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>

#include "engine/physics/BulletWorld.h"
#include "engine/scene/SceneObject.h"

namespace zx::phys {

namespace {

btTransform ComOffset(const BodyProxy& bp) {
    return btTransform(btQuaternion::getIdentity(), ToBt(bp.com));
}

/// The angular velocity that turns `from` into `to` in `dt`.
Vec3 TurnRate(Quat from, Quat to, float dt) {
    Quat d = glm::normalize(to * glm::inverse(from));
    if (d.w < 0) d = -d;
    float s = std::sqrt(std::max(0.0f, 1 - d.w * d.w));
    if (s < 1e-6f) return Vec3(0);
    float angle = 2 * std::acos(std::min(1.0f, d.w));
    return Vec3(d.x, d.y, d.z) / s * (angle / dt);
}

Vec3 Capped(Vec3 v, float cap) {
    float len2 = glm::dot(v, v);
    if (!(cap >= 0)) return v;
    return len2 > cap * cap ? v * (cap / std::sqrt(len2)) : v;
}

/// Whether an object is one that the simulation's walks leave out.
bool IsStill(const btCollisionObject& o) {
    return o.getInternalType() == btCollisionObject::CO_COLLISION_OBJECT && o.isStaticObject();
}

}  // namespace

void World::Step(float dt) {
    if (!(dt > 0)) return;
    Sync();
    BeforeSolve(dt);
    StepJoints(dt);
    sim.stepSimulation(dt, 0, dt);
    sim.DropPredictiveContacts();
    AfterSolve(dt);
    queryDispatcher.RunPass(query, triggerOverlaps);
    found.clear();
    FindCollisions();
    FindTriggerOverlaps();
    DiffPairs();
}

void World::BeforeSolve(float dt) {
    for (size_t i = 0; i < bodies.size(); i++) {
        // As in the sync: the records of the bodies a few ahead are fetched meanwhile.
        if (i + 8 < bodies.size()) __builtin_prefetch(bodies[i + 8].get());
        if (i + 4 < bodies.size()) {
            const BodyProxy& ahead = *bodies[i + 4];
            __builtin_prefetch(ahead.rb);
            __builtin_prefetch(ahead.body.get());
        }
        if (i + 2 < bodies.size()) bodies[i + 2]->rb->Object().PrefetchTransform();
        BodyProxy& bp = *bodies[i];
        Rigidbody& rb = *bp.rb;
        btRigidBody& body = *bp.body;
        bp.startPivot = bp.pivot;
        rb.previousPosition_ = ToVec(bp.pivot.getOrigin());
        rb.previousRotation_ = ToQuat(bp.pivot.getRotation());
        Vec3 pos = ToVec(bp.pivot.getOrigin());
        Quat rot = ToQuat(bp.pivot.getRotation());
        Vec3 targetPos = rb.movePosition_.value_or(pos);
        Quat targetRot = rb.moveRotation_.value_or(rot);
        bool move = rb.movePosition_ || rb.moveRotation_;
        rb.movePosition_.reset();
        rb.moveRotation_.reset();
        bp.velocityOverridden = false;

        if (!bp.dynamic) {
            rb.force_ = rb.torque_ = rb.impulse_ = rb.angularImpulse_ = Vec3(0);
            rb.wakeRequested_ = rb.sleepRequested_ = false;
            if (move) {
                // Bullet reads a kinematic body's velocity from the change of its transform over
                // the step; the solver then pushes and lifts what is in the way.
                btTransform from = bp.pivot * ComOffset(bp);
                btTransform to = MakeTransform(targetPos, targetRot) * ComOffset(bp);
                Vec3 v = ToVec(to.getOrigin() - from.getOrigin()) / dt;
                Vec3 w = TurnRate(rot, targetRot, dt);
                body.setInterpolationWorldTransform(from);
                body.setWorldTransform(to);
                body.setLinearVelocity(ToBt(v));
                body.setAngularVelocity(ToBt(w));
                rb.velocity_ = v;
                rb.angularVelocity_ = w;
                bp.pivot = MakeTransform(targetPos, targetRot);
                body.forceActivationState(ACTIVE_TAG);
                if (bp.inWorld) sim.updateSingleAabb(&body);
                // The solver moves a kinematic body exactly where it was asked to, so its object
                // takes that pose now, while the records are at hand, rather than after the solve.
                WritePose(bp);
            } else {
                rb.velocity_ = rb.angularVelocity_ = Vec3(0);
                body.setLinearVelocity(btVector3(0, 0, 0));
                body.setAngularVelocity(btVector3(0, 0, 0));
                // A kinematic body at rest sleeps, so that what rests on it can sleep too.
                if (body.getActivationState() != ISLAND_SLEEPING) body.forceActivationState(ISLAND_SLEEPING);
            }
            rb.sleeping_ = false;
            KeepPreSolveVelocity(bp);
            // Bullet takes a moved kinematic body's velocity from its change of transform as the
            // step begins, in a walk of its own over every body; nothing moves the body in
            // between, so it is done here while the body's record is at hand (see SimWorld).
            if (move && bp.inWorld && !btFuzzyZero(dt)) body.saveKinematicState(dt);
            continue;
        }

        if (rb.velocityDirty_) {
            body.setLinearVelocity(ToBt(rb.velocity_));
            body.setAngularVelocity(ToBt(rb.angularVelocity_));
            rb.velocityDirty_ = false;
        }
        if (rb.sleepRequested_) {
            body.setLinearVelocity(btVector3(0, 0, 0));
            body.setAngularVelocity(btVector3(0, 0, 0));
            body.forceActivationState(ISLAND_SLEEPING);
            rb.sleepRequested_ = false;
        }
        if (rb.wakeRequested_) {
            body.activate(true);
            rb.wakeRequested_ = false;
        }
        body.setSleepingThresholds(rb.sleepThreshold, rb.sleepThreshold);
        body.setGravity(rb.useGravity ? ToBt(gravity) : btVector3(0, 0, 0));
        if (rb.force_ != Vec3(0)) body.applyCentralForce(ToBt(rb.force_));
        if (rb.torque_ != Vec3(0)) body.applyTorque(ToBt(rb.torque_));
        if (rb.impulse_ != Vec3(0)) body.applyCentralImpulse(ToBt(rb.impulse_));
        if (rb.angularImpulse_ != Vec3(0)) body.applyTorqueImpulse(ToBt(rb.angularImpulse_));
        rb.force_ = rb.torque_ = rb.impulse_ = rb.angularImpulse_ = Vec3(0);

        float keep = std::max(0.0f, 1 - rb.drag * dt);
        float keepAngular = std::max(0.0f, 1 - rb.angularDrag * dt);
        body.setLinearVelocity(ToBt(Capped(ToVec(body.getLinearVelocity()) * keep, rb.maxSpeed)));
        body.setAngularVelocity(ToBt(Capped(ToVec(body.getAngularVelocity()) * keepAngular, rb.maxAngularSpeed)));

        if (move) {
            // A dynamic body asked to move travels there as fast as it must for one step and
            // stops at whatever is in the way; afterwards it has its own velocity back.
            bp.savedVelocity = ToVec(body.getLinearVelocity());
            bp.savedAngular = ToVec(body.getAngularVelocity());
            btTransform to = MakeTransform(targetPos, targetRot) * ComOffset(bp);
            btTransform from = bp.pivot * ComOffset(bp);
            body.setLinearVelocity(ToBt(ToVec(to.getOrigin() - from.getOrigin()) / dt));
            body.setAngularVelocity(ToBt(TurnRate(rot, targetRot, dt)));
            bp.velocityOverridden = true;
            body.activate(true);
        }
        KeepPreSolveVelocity(bp);
    }
}

void World::KeepPreSolveVelocity(BodyProxy& bp) {
    bp.preVelocity = ToVec(bp.body->getLinearVelocity());
    bp.preAngular = ToVec(bp.body->getAngularVelocity());
}

void World::WritePose(BodyProxy& bp) {
    SceneObject& o = bp.rb->Object();
    o.SetPositionAndRotation(ToVec(bp.pivot.getOrigin()), ToQuat(bp.pivot.getRotation()));
    bp.seenVersion = o.TransformVersion();
    for (ColliderProxy* cp : bp.colliders) {
        UpdateQueryPose(*cp, bp.pivot * cp->localToBody);
        cp->seenVersion = cp->collider->Object().TransformVersion();
    }
}

void World::AfterSolve(float /*dt*/) {
    // Kinematic bodies were written back before the solve.
    for (auto& owned : bodies) {
        BodyProxy& bp = *owned;
        if (!bp.dynamic) continue;
        Rigidbody& rb = *bp.rb;
        btRigidBody& body = *bp.body;
        Vec3 v = ToVec(body.getLinearVelocity());
        Vec3 w = ToVec(body.getAngularVelocity());
        if (bp.velocityOverridden) v = bp.savedVelocity, w = bp.savedAngular;
        v = Capped(v, rb.maxSpeed);
        w = Capped(w, rb.maxAngularSpeed);
        if (!IsFinite(v) || !IsFinite(w)) v = w = Vec3(0);
        body.setLinearVelocity(ToBt(v));
        body.setAngularVelocity(ToBt(w));
        rb.velocity_ = v;
        rb.angularVelocity_ = w;
        rb.sleeping_ = body.getActivationState() == ISLAND_SLEEPING;
        btTransform pivot = body.getWorldTransform() * ComOffset(bp).inverse();
        if (pivot.getOrigin() == bp.pivot.getOrigin() && pivot.getRotation() == bp.pivot.getRotation()) continue;
        bp.pivot = pivot;
        WritePose(bp);
    }
}

void World::StepJoints(float dt) {
    auto handles = joints;
    for (const Handle<Joint>& h : handles) {
        Joint* j = h.Get();
        if (!j || j->Destroyed()) continue;
        Rigidbody* other = j->ConnectedBody();
        if (j->hadConnectedBody_ && (!other || other->Destroyed())) {
            j->Destroy();  // its connected body is gone: the joint goes with it
            continue;
        }
        Rigidbody* self = j->Object().GetComponent<Rigidbody>();
        if (!self || !self->proxy_ || !self->proxy_->dynamic) continue;
        BodyProxy& a = *self->proxy_;
        BodyProxy* b = other && other->proxy_ ? other->proxy_ : nullptr;
        if (other && !b) continue;  // the connected body is switched off
        if (b) a.body->setIgnoreCollisionCheck(b->body.get(), !j->enableCollision_);
        btTransform pivotB = b ? b->pivot : btTransform::getIdentity();
        btVector3 anchorA = a.pivot(ToBt(j->anchor));

        if (auto* fixed = dynamic_cast<FixedJoint*>(j)) {
            if (!fixed->hasRelativeRotation_) {
                // Joined as the two stood when the step began, before any move of this step.
                btTransform startB = b ? b->startPivot : btTransform::getIdentity();
                fixed->relativeRotation_ = ToQuat(startB.getRotation().inverse() * a.pivot.getRotation());
                fixed->hasRelativeRotation_ = true;
                if (j->autoConfigureConnectedAnchor) j->connectedAnchor = ToVec(startB.inverse()(anchorA));
            }
            btVector3 target = pivotB(ToBt(j->connectedAnchor));
            float lag = (target - anchorA).length();
            if (std::isfinite(j->breakForce) && lag > fixed->breakDistance) {
                j->Destroy();
                continue;
            }
            Vec3 carrierVelocity(0), carrierAngular(0);
            if (b && b->dynamic) {
                carrierVelocity = ToVec(b->body->getVelocityInLocalPoint(target - b->body->getCenterOfMassPosition()));
                carrierAngular = ToVec(b->body->getAngularVelocity());
            }  // a kinematic carrier stands at its pose for the end of this step already
            // Drive the anchor onto its target within this step; the centre of mass follows the
            // anchor, and the turn carries it round with the carrier.
            Quat rot = ToQuat(a.pivot.getRotation());
            Quat targetRot = ToQuat(pivotB.getRotation()) * fixed->relativeRotation_;
            Vec3 w = carrierAngular + TurnRate(rot, targetRot, dt);
            Vec3 com = ToVec(a.body->getCenterOfMassPosition());
            Vec3 anchorToCom = com - ToVec(anchorA);
            Vec3 v = carrierVelocity + ToVec(target - anchorA) / dt + glm::cross(w, anchorToCom);
            Vec3 before = ToVec(a.body->getLinearVelocity());
            fixed->currentForce_ = self->Mass() * glm::length(v - before) / dt;
            a.body->setLinearVelocity(ToBt(v));
            a.body->setAngularVelocity(ToBt(w));
            a.body->activate(true);
            KeepPreSolveVelocity(a);
        } else if (auto* spring = dynamic_cast<SpringJoint*>(j)) {
            btVector3 anchorB = pivotB(ToBt(j->connectedAnchor));
            btVector3 d = anchorB - anchorA;
            float len = d.length();
            if (len < 1e-6f) continue;
            btVector3 n = d / len;
            float stretch = len > spring->maxDistance   ? len - spring->maxDistance
                            : len < spring->minDistance ? len - spring->minDistance
                                                        : 0;
            if (stretch == 0) continue;
            btVector3 relA = anchorA - a.body->getCenterOfMassPosition();
            float invA = a.body->getInvMass();
            float invB = b && b->dynamic ? b->body->getInvMass() : 0;
            if (invA + invB <= 0) continue;
            btVector3 relB = b ? anchorB - b->body->getCenterOfMassPosition() : btVector3(0, 0, 0);
            // A kinematic body's Bullet velocity is its change of transform by now, so its own
            // velocity for the step is read as it was set.
            btVector3 vB = !b           ? btVector3(0, 0, 0)
                           : b->dynamic ? b->body->getVelocityInLocalPoint(relB)
                                        : ToBt(b->preVelocity) + ToBt(b->preAngular).cross(relB);
            float rate = (vB - a.body->getVelocityInLocalPoint(relA)).dot(n);
            // Implicit Euler on the stretch: the spring and damper act on the velocity at the end
            // of the step, which keeps a stiff spring on a light body from overshooting.
            float m = 1 / (invA + invB), k = std::max(0.0f, spring->spring), c = std::max(0.0f, spring->damper);
            float newRate = (m * rate - dt * k * stretch) / (m + dt * c + dt * dt * k);
            float impulse = m * (newRate - rate);
            a.body->applyImpulse(-n * impulse, relA);
            if (b && b->dynamic) b->body->applyImpulse(n * impulse, relB);
            a.body->activate(true);
            KeepPreSolveVelocity(a);
            if (b && b->dynamic) {
                b->body->activate(true);
                KeepPreSolveVelocity(*b);
            }
        }
    }
}

void SimWorld::addCollisionObject(btCollisionObject* object, int group, int mask) {
    btDiscreteDynamicsWorld::addCollisionObject(object, group, mask);
    if (IsStill(*object)) {
        // Bullet's walks leave every still object so before they end.
        object->setIslandTag(-1);
        object->setCompanionId(-2);
        object->setHitFraction(1);
        return;
    }
    // It comes last in Bullet's list as in this one, so the order holds.
    object->setUserIndex3(int(moving_.size()));
    moving_.push_back(object);
}

void SimWorld::removeCollisionObject(btCollisionObject* object) {
    if (btRigidBody::upcast(object)) return btDiscreteDynamicsWorld::removeCollisionObject(object);  // a body
    Forget(*object);
    btDiscreteDynamicsWorld::removeCollisionObject(object);
}

void SimWorld::removeRigidBody(btRigidBody* body) {
    Forget(*body);
    btDiscreteDynamicsWorld::removeRigidBody(body);
}

void SimWorld::Forget(btCollisionObject& object) {
    int at = object.getWorldArrayIndex(), count = m_collisionObjects.size();
    if (at < 0 || at >= count || m_collisionObjects[at] != &object) return;
    // Bullet moves its last object into the place that this one leaves. When that one can move,
    // it is the last of this list too, and moves the same way here.
    btCollisionObject* last = m_collisionObjects[count - 1];
    bool lastMoves = last != &object && last->getUserIndex3() >= 0;
    int slot = object.getUserIndex3();
    if (slot < 0) {
        if (lastMoves) movingInOrder_ = false;  // it comes before others that can move
        return;
    }
    if (lastMoves || !movingInOrder_) {
        moving_[size_t(slot)] = moving_.back();
        moving_[size_t(slot)]->setUserIndex3(slot);
        moving_.pop_back();
    } else {
        // A still object takes its place there: those after it keep their order.
        moving_.erase(moving_.begin() + slot);
        for (size_t i = size_t(slot); i < moving_.size(); i++) moving_[i]->setUserIndex3(int(i));
    }
    object.setUserIndex3(-1);
}

const std::vector<btCollisionObject*>& SimWorld::Moving() {
    if (!movingInOrder_) {
        std::sort(moving_.begin(), moving_.end(), [](const btCollisionObject* a, const btCollisionObject* b) {
            return a->getWorldArrayIndex() < b->getWorldArrayIndex();
        });
        for (size_t i = 0; i < moving_.size(); i++) moving_[i]->setUserIndex3(int(i));
        movingInOrder_ = true;
    }
    return moving_;
}

void SimWorld::updateAabbs() {
    if (m_forceUpdateAllAabbs) return btDiscreteDynamicsWorld::updateAabbs();
    for (btCollisionObject* o : Moving())
        if (o->isActive()) updateSingleAabb(o);
}

void SimWorld::saveKinematicState(btScalar /*timeStep*/) {
    // Every kinematic body that is awake at the step was moved by a request, and the world saved
    // its state as it posed it (World::BeforeSolve); the others sleep, and Bullet leaves them.
}

void SimWorld::calculateSimulationIslands() {
    // Bullet's two walks of the island manager and the unions between them, step for step: the
    // union-find numbers the objects that are neither static nor kinematic in the list's order,
    // and each keeps its place in the list for the islands to find it by.
    const std::vector<btCollisionObject*>& moving = Moving();
    btSimulationIslandManager& islands = *getSimulationIslandManager();
    int index = 0;
    for (btCollisionObject* o : moving) {
        if (!o->isStaticOrKinematicObject()) o->setIslandTag(index++);
        o->setCompanionId(-1);
        o->setHitFraction(1);
    }
    islands.initUnionFind(index);
    islands.findUnions(getDispatcher(), this);
    btUnionFind& unions = islands.getUnionFind();
    auto unite = [&unions](const btCollisionObject* a, const btCollisionObject* b) {
        if (a && !a->isStaticOrKinematicObject() && b && !b->isStaticOrKinematicObject())
            unions.unite(a->getIslandTag(), b->getIslandTag());
    };
    for (int i = 0; i < m_predictiveManifolds.size(); i++)
        unite(m_predictiveManifolds[i]->getBody0(), m_predictiveManifolds[i]->getBody1());
    for (int i = 0; i < m_constraints.size(); i++)
        if (m_constraints[i]->isEnabled())
            unite(&m_constraints[i]->getRigidBodyA(), &m_constraints[i]->getRigidBodyB());
    index = 0;
    for (btCollisionObject* o : moving) {
        if (o->isStaticOrKinematicObject()) {
            o->setIslandTag(-1);
            o->setCompanionId(-2);
            continue;
        }
        o->setIslandTag(unions.find(index));
        unions.getElement(index).m_sz = o->getWorldArrayIndex();
        o->setCompanionId(-1);
        index++;
    }
}

}  // namespace zx::phys
