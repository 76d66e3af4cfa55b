// Contacts: which colliders touch after a step, told apart per collider pair even inside a
// body's compound shape, compared with the step before, and reported to both sides.
#include <algorithm>
#include <utility>

#include <BulletCollision/CollisionShapes/btTriangleShape.h>

#include "engine/physics/BulletWorld.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace zx::phys {

namespace {

constexpr float kTriggerDepth = 0.01f;    // a trigger overlap must press in this far
constexpr float kTouchDistance = 0.001f;  // a collision begins at this separation
constexpr float kKeepDistance = 0.01f;    // and lasts while the bodies stay this close
constexpr float kSnapCosine = 0.7071f;    // mesh normals are snapped within 45° of the face

struct Side {
    int child = 0;                                       // index in the body's compound, else 0
    const btCollisionObjectWrapper* triangle = nullptr;  // the mesh triangle touched, if any
};

Side Identify(const btCollisionObjectWrapper* w) {
    Side side;
    if (w->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE) side.triangle = w;
    const btCollisionObjectWrapper* below = nullptr;
    const btCollisionObjectWrapper* top = w;
    while (top->m_parent) below = top, top = top->m_parent;
    if (below && top->getCollisionShape()->isCompound()) side.child = below->m_index;
    return side;
}

/// Turns a contact with a mesh triangle to the triangle's own normal, so that the inner edges of
/// a flat mesh, and the seams between meshes, do not throw a sliding body up. Contacts from
/// behind the face or too far from its normal keep theirs (the edge of a step stays an edge).
void SnapToFace(btManifoldPoint& cp, const btCollisionObjectWrapper* w, bool triangleIsB) {
    auto* tri = static_cast<const btTriangleShape*>(w->getCollisionShape());
    const btTransform& t = w->getWorldTransform();
    btVector3 a = t(tri->m_vertices1[0]), b = t(tri->m_vertices1[1]), c = t(tri->m_vertices1[2]);
    btVector3 n = (b - a).cross(c - a);
    if (n.length2() < 1e-12f) return;
    n.normalize();
    if (!triangleIsB) n = -n;  // the normal on B points towards A
    if (n.dot(cp.m_normalWorldOnB) < kSnapCosine) return;
    cp.m_normalWorldOnB = n;
    cp.m_distance1 = (cp.m_positionWorldOnA - cp.m_positionWorldOnB).dot(n);
}

/// The same for a box: a contact near one of its faces takes that face's normal. A floor of
/// boxes side by side then slides like one surface, while a contact well round an edge keeps its
/// own normal.
void SnapToBoxFace(btManifoldPoint& cp, const btCollisionObjectWrapper* w, bool boxIsB) {
    btVector3 out = boxIsB ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
    const btMatrix3x3& basis = w->getWorldTransform().getBasis();
    btVector3 best(0, 0, 0);
    float bestDot = kSnapCosine;
    for (int axis = 0; axis < 3; axis++) {
        btVector3 n = basis.getColumn(axis);
        float d = n.dot(out);
        if (std::abs(d) > bestDot) best = d > 0 ? n : -n, bestDot = std::abs(d);
    }
    if (best.isZero()) return;
    cp.m_normalWorldOnB = boxIsB ? best : -best;
    cp.m_distance1 = (cp.m_positionWorldOnA - cp.m_positionWorldOnB).dot(cp.m_normalWorldOnB);
}

bool IsDynamic(const btCollisionObjectWrapper* w) {
    auto* e = static_cast<const Entry*>(w->getCollisionObject()->getUserPointer());
    return e && e->body && e->body->dynamic;
}

bool IsBox(const btCollisionObjectWrapper* w) {
    return w->getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE;
}

bool OnContactAdded(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                    const btCollisionObjectWrapper* w1, int, int) {
    Side s0 = Identify(w0), s1 = Identify(w1);
    cp.m_partId0 = s0.child;
    cp.m_partId1 = s1.child;
    Collider* c0 = ColliderOf(w0->getCollisionObject(), s0.child);
    Collider* c1 = ColliderOf(w1->getCollisionObject(), s1.child);
    if (c0 && c1) {
        // Averaged rather than multiplied: a slippery side should not make everything ice.
        cp.m_combinedFriction = c0->MinimumFriction() || c1->MinimumFriction()
                                    ? std::min(c0->Friction(), c1->Friction())
                                    : (c0->Friction() + c1->Friction()) / 2;
        cp.m_combinedRestitution = (c0->Bounciness() + c1->Bounciness()) / 2;
    }
    auto* e = static_cast<Entry*>(w0->getCollisionObject()->getUserPointer());
    if (e && e->world && e->world->snapContactNormals) {
        // Only what bodies stand and slide on is made smooth: the faces of a tumbling crate keep
        // their edges, or it would land on a corner as if on a face.
        bool still0 = !IsDynamic(w0), still1 = !IsDynamic(w1);
        if (s1.triangle && still1)
            SnapToFace(cp, s1.triangle, true);
        else if (s0.triangle && still0)
            SnapToFace(cp, s0.triangle, false);
        else if (IsBox(w1) && still1)
            SnapToBoxFace(cp, w1, true);
        else if (IsBox(w0) && still0)
            SnapToBoxFace(cp, w0, false);
    }
    return true;
}

Vec3 VelocityAt(const Entry* e, const btVector3& point) {
    if (!e || !e->body) return Vec3(0);
    const BodyProxy& bp = *e->body;
    Vec3 r = ToVec(point - bp.body->getCenterOfMassPosition());
    return bp.preVelocity + glm::cross(bp.preAngular, r);
}

}  // namespace

void InstallContactCallback() {
    gContactAddedCallback = OnContactAdded;
}

const ColliderProxy* ProxyOf(const btCollisionObject* object, int childIndex) {
    auto* e = static_cast<const Entry*>(object->getUserPointer());
    if (!e) return nullptr;
    if (e->collider) return e->collider;
    if (!e->body) return nullptr;
    const BodyProxy& bp = *e->body;
    size_t i = bp.compound && bp.body->getCollisionShape() == bp.compound.get() ? size_t(childIndex) : 0;
    return i < bp.solids.size() ? bp.solids[i] : nullptr;
}

Collider* ColliderOf(const btCollisionObject* object, int childIndex) {
    const ColliderProxy* cp = ProxyOf(object, childIndex);
    return cp ? cp->collider : nullptr;
}

bool SimFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    auto* e0 = static_cast<Entry*>(static_cast<btCollisionObject*>(p0->m_clientObject)->getUserPointer());
    auto* e1 = static_cast<Entry*>(static_cast<btCollisionObject*>(p1->m_clientObject)->getUserPointer());
    if (!e0 || !e1) return true;
    bool dynamic0 = e0->body && e0->body->dynamic, dynamic1 = e1->body && e1->body->dynamic;
    if (!dynamic0 && !dynamic1) return false;  // kinematic and static solids pass through each other
    if ((e0->body && e0->body->solids.empty()) || (e1->body && e1->body->solids.empty())) return false;
    int layer0 = e0->body ? e0->body->seenLayer : e0->collider->seenLayer;
    int layer1 = e1->body ? e1->body->seenLayer : e1->collider->seenLayer;
    return world_.LayersCollide(layer0, layer1);
}

bool QueryFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    auto* c0 = static_cast<ColliderProxy*>(static_cast<btCollisionObject*>(p0->m_clientObject)->getUserPointer());
    auto* c1 = static_cast<ColliderProxy*>(static_cast<btCollisionObject*>(p1->m_clientObject)->getUserPointer());
    if (!c0 || !c1) return false;
    if (!c0->seenTrigger && !c1->seenTrigger) return false;  // solids meet in the simulation
    if (!c0->owner && !c1->owner) return false;              // one side must have a body
    if (c0->owner && c0->owner == c1->owner) return false;
    if (c0->ignored == c1->object || c1->ignored == c0->object) return false;
    return world_.LayersCollide(c0->seenLayer, c1->seenLayer);
}

QueryDispatcher::QueryDispatcher(btCollisionConfiguration* config) : btCollisionDispatcher(config) {
    setNearCallback(TestMovedPair);
}

void QueryDispatcher::TestMovedPair(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                    const btDispatcherInfo& info) {
    auto* o0 = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* o1 = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    auto& self = static_cast<QueryDispatcher&>(dispatcher);
    if (o0->getUserPointer() && o1->getUserPointer() && !self.Moved(*o0) && !self.Moved(*o1)) return;
    // Bullet keeps a pair's contact points from earlier steps and drops one only once it lies
    // outside the shapes or has slid sideways. A point of a shape that leaves straight along the
    // normal is kept, ever deeper, until the bounding boxes part, which reported exits some
    // steps late. Overlaps are a question of where the shapes are now: a pair that moved is
    // tested afresh.
    if (pair.m_algorithm) {
        btManifoldArray& manifolds = self.manifolds_;
        manifolds.resize(0);
        pair.m_algorithm->getAllContactManifolds(manifolds);
        for (int i = 0; i < manifolds.size(); i++) manifolds[i]->clearManifold();
    }
    defaultNearCallback(pair, dispatcher, info);
    if (!pair.m_algorithm) return;
    btManifoldArray& manifolds = self.manifolds_;
    manifolds.resize(0);
    pair.m_algorithm->getAllContactManifolds(manifolds);
    for (int i = 0; i < manifolds.size(); i++) self.KeepOverlap(*manifolds[i]);
}

void QueryDispatcher::KeepOverlap(const btPersistentManifold& m) {
    const btCollisionObject* o0 = m.getBody0();
    const btCollisionObject* o1 = m.getBody1();
    auto* c0 = static_cast<const ColliderProxy*>(o0->getUserPointer());
    auto* c1 = static_cast<const ColliderProxy*>(o1->getUserPointer());
    if (!c0 || !c1) return;
    const btManifoldPoint* deepest = nullptr;
    for (int k = 0; k < m.getNumContacts(); k++)
        if (!deepest || m.getContactPoint(k).getDistance() < deepest->getDistance()) deepest = &m.getContactPoint(k);
    if (!deepest || deepest->getDistance() > -kTriggerDepth) return;
    uint64_t s0 = SerialOf(*o0), s1 = SerialOf(*o1);
    bool swap = s1 < s0;
    Vec3 normal = ToVec(deepest->m_normalWorldOnB) * (swap ? -1.0f : 1.0f);
    overlaps_->push_back({{{swap ? s1 : s0, swap ? s0 : s1, true},
                           swap ? c1 : c0,
                           swap ? c0 : c1,
                           ToVec(deepest->getPositionWorldOnB()),
                           normal,
                           Vec3(0),
                           deepest->getDistance()},
                          {o0, o1}});
}

bool QueryDispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
    auto* c0 = static_cast<const ColliderProxy*>(a->getUserPointer());
    auto* c1 = static_cast<const ColliderProxy*>(b->getUserPointer());
    return c0 && c1 && (Moved(*a) || Moved(*b));
}

void QueryDispatcher::RunPass(btCollisionWorld& world, std::vector<TriggerOverlap>& overlaps) {
    // A pair that the pass does not test keeps its contacts, and so its overlap, from the pass
    // before, so that a step in a world of triggers at rest does not visit each of their manifolds.
    if (marked_ > 0)
        std::erase_if(overlaps,
                      [this](const TriggerOverlap& o) { return Moved(*o.objects[0]) || Moved(*o.objects[1]); });
    overlaps_ = &overlaps;
    // The query world's objects never move by themselves: their boxes are updated as the
    // colliders move, so Bullet's walk over every object for the active ones is left out.
    world.computeOverlappingPairs();
    // A pair begins only where a box changed or an object came, and both mark the object moved.
    if (marked_ > 0)
        dispatchAllCollisionPairs(world.getBroadphase()->getOverlappingPairCache(), world.getDispatchInfo(), this);
    overlaps_ = nullptr;
    marked_ = 0;
    ++pass_;
}

void World::FindCollisions() {
    // Points as far apart as a lasting contact may be are gathered; whether a pair that did not
    // touch before has begun is told from its deepest point once all are in (DiffPairs).
    for (int i = 0; i < dispatcher.getNumManifolds(); i++) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        auto* e0 = static_cast<const Entry*>(m->getBody0()->getUserPointer());
        auto* e1 = static_cast<const Entry*>(m->getBody1()->getUserPointer());
        size_t first = found.size();
        for (int k = 0; k < m->getNumContacts(); k++) {
            const btManifoldPoint& p = m->getContactPoint(k);
            if (p.getDistance() >= kKeepDistance) continue;
            const ColliderProxy* c0 = ProxyOf(m->getBody0(), p.m_partId0);
            const ColliderProxy* c1 = ProxyOf(m->getBody1(), p.m_partId1);
            if (!c0 || !c1 || c0 == c1) continue;
            bool swap = c1->serial < c0->serial;
            PairKey key{swap ? c1->serial : c0->serial, swap ? c0->serial : c1->serial, false};
            // A manifold's points mostly share one pair: only the deepest of a run is kept.
            if (found.size() > first && found.back().key == key) {
                if (p.getDistance() >= found.back().distance) continue;
                found.pop_back();
            }
            // Normal from side 1 towards side 0; velocity of side 1 relative to side 0.
            Vec3 normal = ToVec(p.m_normalWorldOnB);
            Vec3 rel = VelocityAt(e1, p.getPositionWorldOnB()) - VelocityAt(e0, p.getPositionWorldOnA());
            Vec3 point = ToVec(p.getPositionWorldOnB());
            if (swap)
                found.push_back({key, c1, c0, point, -normal, -rel, p.getDistance()});
            else
                found.push_back({key, c0, c1, point, normal, rel, p.getDistance()});
        }
    }
}

void World::FindTriggerOverlaps() {
    for (const TriggerOverlap& o : triggerOverlaps) found.push_back(o.pair);
}

void World::ForgetTriggerOverlaps(const btCollisionObject& query) {
    std::erase_if(triggerOverlaps,
                  [&](const TriggerOverlap& o) { return o.objects[0] == &query || o.objects[1] == &query; });
}

void World::DiffPairs() {
    std::sort(found.begin(), found.end(), [](const FoundPair& x, const FoundPair& y) {
        return x.key < y.key || (x.key == y.key && x.distance < y.distance);
    });
    // Keep the deepest contact of each pair.
    found.erase(
        std::unique(found.begin(), found.end(), [](const FoundPair& x, const FoundPair& y) { return x.key == y.key; }),
        found.end());

    enters.clear();
    exits.clear();
    // Both lists are sorted by key and walked together. Pairs that last are updated in place;
    // only from the first pair that begins or ends on are they copied into a new list, so a step
    // that changes nothing copies nothing.
    size_t k = 0, i = 0;
    bool merging = false;
    auto startMerging = [&] {
        if (merging) return;
        merging = true;
        mergedPairs.assign(pairs.begin(), pairs.begin() + std::ptrdiff_t(k));
    };
    while (k < pairs.size() || i < found.size()) {
        if (i == found.size() || (k < pairs.size() && pairs[k].first < found[i].key)) {
            startMerging();
            const auto& [key, s] = pairs[k++];
            if (s.deliveredA || s.deliveredB)
                exits.push_back({{key, false, s.a, s.b, s.point, s.normal, Vec3(0)}, s.deliveredA, s.deliveredB});
        } else if (k == pairs.size() || found[i].key < pairs[k].first) {
            const FoundPair& f = found[i++];
            if (!f.key.trigger && f.distance >= kTouchDistance) continue;  // near, but not touching yet
            startMerging();
            PairState s{
                Handle<Collider>(f.a->collider), Handle<Collider>(f.b->collider), false, false, f.point, f.normal};
            mergedPairs.emplace_back(f.key, s);
            enters.push_back({f.key, true, s.a, s.b, f.point, f.normal, f.velocityOfBRelativeToA});
        } else {
            PairState& s = pairs[k].second;
            s.point = found[i].point;
            s.normal = found[i].normal;
            if (merging) mergedPairs.push_back(pairs[k]);
            ++k, ++i;
        }
    }
    if (merging) pairs.swap(mergedPairs);

    for (const Exit& e : exits) {
        Collider* a = e.report.a.Get();
        Collider* b = e.report.b.Get();
        if (!a || !b) continue;
        bool trigger = e.report.key.trigger;
        if (e.toA) DeliverSide(*a, *b, trigger, false, e.report.point, e.report.normal, Vec3(0));
        if (e.toB) DeliverSide(*b, *a, trigger, false, e.report.point, -e.report.normal, Vec3(0));
    }
    for (const Report& r : enters) {
        // Each side hears of the enter only while the pair lasts: a side whose collider went
        // meanwhile has had its exits already, and must not get an enter after them.
        auto p = FindPair(r.key);
        if (p == pairs.end()) continue;
        Collider* a = r.a.Get();
        Collider* b = r.b.Get();
        if (!a || !b) continue;
        p->second.deliveredA = true;
        DeliverSide(*a, *b, r.key.trigger, true, r.point, r.normal, r.velocityOfBRelativeToA);
        // The delivery may have ended the pair or freed either collider.
        p = FindPair(r.key);
        a = r.a.Get();
        b = r.b.Get();
        if (p == pairs.end() || !a || !b) continue;
        p->second.deliveredB = true;
        DeliverSide(*b, *a, r.key.trigger, true, r.point, -r.normal, -r.velocityOfBRelativeToA);
    }
}

std::vector<std::pair<PairKey, PairState>>::iterator World::FindPair(const PairKey& key) {
    auto it =
        std::lower_bound(pairs.begin(), pairs.end(), key,
                         [](const std::pair<PairKey, PairState>& pair, const PairKey& k) { return pair.first < k; });
    return it != pairs.end() && it->first == key ? it : pairs.end();
}

void World::SendExitsOf(Collider& c) {
    uint64_t serial = c.Serial();
    auto involved = [serial](const std::pair<PairKey, PairState>& pair) {
        return pair.first.a == serial || pair.first.b == serial;
    };
    std::vector<std::pair<PairKey, PairState>> ended;
    for (const auto& pair : pairs)
        if (involved(pair)) ended.push_back(pair);
    std::erase_if(pairs, involved);
    if (tearingDown) return;
    for (auto& [key, s] : ended) {
        Collider* a = s.a.Get();
        Collider* b = s.b.Get();
        if (!a || !b) continue;
        if (s.deliveredA) DeliverSide(*a, *b, key.trigger, false, s.point, s.normal, Vec3(0));
        if (s.deliveredB) DeliverSide(*b, *a, key.trigger, false, s.point, -s.normal, Vec3(0));
    }
}

void World::DeliverSide(Collider& self, Collider& other, bool trigger, bool enter, Vec3 point, Vec3 normal,
                        Vec3 relativeVelocity) {
    if (tearingDown) return;
    Collision collision;
    if (!trigger) {
        collision.collider = &other;
        collision.rigidbody = other.AttachedRigidbody();
        collision.object = collision.rigidbody ? &collision.rigidbody->Object() : &other.Object();
        collision.relativeVelocity = relativeVelocity;
        collision.point = point;
        collision.normal = normal;
    }
    Handle<Collider> otherHandle(other);
    SceneObject* receivers[2] = {&self.Object(), nullptr};
    if (Rigidbody* rb = self.AttachedRigidbody(); rb && &rb->Object() != receivers[0]) receivers[1] = &rb->Object();
    for (SceneObject* object : receivers) {
        if (!object) continue;
        // Reports reach disabled components too; components added meanwhile are walked as well.
        for (size_t i = 0; i < object->Components().size(); i++) {
            Component* comp = object->Components()[i].get();
            if (comp->Destroyed()) continue;
            ContactListener* listener = ListenerOf(*comp);
            if (!listener) continue;
            Collider* o = otherHandle.Get();
            if (!o) return;
            if (trigger)
                enter ? listener->OnTriggerEnter(*o) : listener->OnTriggerExit(*o);
            else
                enter ? listener->OnCollisionEnter(collision) : listener->OnCollisionExit(collision);
        }
    }
}

ContactListener* World::ListenerOf(Component& component) {
    // Kinds are told apart by their type's record, one per kind in a program: two records of
    // one kind would only learn the same answer twice.
    const std::type_info* kind = &typeid(component);
    auto known = std::find_if(listenerKinds.begin(), listenerKinds.end(),
                              [kind](const auto& entry) { return entry.first == kind; });
    if (known == listenerKinds.end()) {
        auto* listener = dynamic_cast<ContactListener*>(&component);
        listenerKinds.emplace_back(kind, listener != nullptr);
        return listener;
    }
    return known->second ? dynamic_cast<ContactListener*>(&component) : nullptr;
}

}  // namespace zx::phys
