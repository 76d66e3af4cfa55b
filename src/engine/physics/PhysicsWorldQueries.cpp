// Ray and sphere casts and overlap tests, run in the query world so that each hit names its
// own collider and, on a mesh, its triangle.
#include <algorithm>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/physics/BulletWorld.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"

namespace zx::phys {

// RaycastAll and SphereCast shorten their length to this, so a hit farther out is not reported
// even when the caller passes an infinite maxDistance.
constexpr float kLongestCast = 1e5f;  // a cast longer than this loses precision

namespace {

const ColliderProxy* ProxyOf(const btCollisionObject* o) {
    return static_cast<const ColliderProxy*>(o->getUserPointer());
}

// A collision object with no proxy is refused, so code past this filter deals with colliders only.
// The callbacks below use it in place of Bullet's own group and mask test, so those filter bits
// have no say in what a query finds.
bool Wanted(const ColliderProxy* cp, uint32_t mask, TriggerHits triggers) {
    if (!cp || !(LayerBit(cp->seenLayer) & mask)) return false;
    return !(triggers == TriggerHits::Ignore && cp->seenTrigger);
}

// A mesh collider without indices counts as no mesh here, so its hits carry no triangle.
bool IsMesh(const ColliderProxy& cp) {
    return cp.built.kind == ColliderShape::Kind::Mesh && !cp.built.indices.empty();
}

/// The corners of a mesh collider's triangle in world space.
bool TriangleCorners(const ColliderProxy& cp, int triangle, btVector3 out[3]) {
    // The last index the triangle needs must exist: triangle 4 reads indices 12 to 14, so it takes
    // at least 15 of them. On failure `out` is left unset.
    if (!IsMesh(cp) || triangle < 0 || size_t(triangle) * 3 + 2 >= cp.built.indices.size()) return false;
    for (int k = 0; k < 3; k++) {
        out[k] = cp.worldPose(ToBt(cp.built.vertices[cp.built.indices[size_t(triangle) * 3 + k]]));
    }
    return true;
}

/// Fills in what a hit knows of its collider: the triangle's weights and texture coordinate.
void Complete(RaycastHit& hit, const ColliderProxy& cp) {
    hit.collider = cp.collider;
    hit.rigidbody = cp.owner ? cp.owner->rb : nullptr;
    // With a rigidbody the hit names the body's object, which need not be the one that carries the
    // collider.
    hit.object = hit.rigidbody ? &hit.rigidbody->Object() : &cp.collider->Object();
    btVector3 c[3];
    if (!TriangleCorners(cp, hit.triangleIndex, c)) {
        hit.triangleIndex = -1;
        return;
    }
    btVector3 p = ToBt(hit.point);
    btVector3 n = (c[1] - c[0]).cross(c[2] - c[0]);
    float area = n.length2();
    // `area` is the squared length of the edge cross product. It is zero for a collapsed triangle,
    // which has no weights and would make the divisions below divide by zero.
    if (area <= 0) return;
    // Each weight is the share of the triangle opposite its corner. With corners (0,0,0), (1,0,0),
    // (0,1,0) and the point (0.25,0.25,0), `n` is (0,0,1) and the weights come out as 0.5, 0.25
    // and 0.25. The dot with `n` cancels any small offset of the point from the plane.
    float w0 = (c[1] - p).cross(c[2] - p).dot(n) / area;
    float w1 = (c[2] - p).cross(c[0] - p).dot(n) / area;
    hit.barycentric = Vec3(w0, w1, 1 - w0 - w1);
    const CollisionMesh* mesh = cp.mesh.get();
    // Texture coordinates are looked up with vertex indices, so they are used only when there is
    // exactly one for each vertex.
    if (!mesh || mesh->uvs.size() != mesh->Vertices().size()) return;
    Vec2 uv(0);
    for (int k = 0; k < 3; k++)
        uv += mesh->uvs[size_t(cp.built.indices[size_t(hit.triangleIndex) * 3 + k])] * hit.barycentric[k];
    hit.textureCoord = uv;
}

// Gathers hits in the order Bullet finds them, unsorted and without their points; RaycastAll
// finishes them. A mesh can add several entries, one for each triangle hit.
struct RayCollector : btCollisionWorld::RayResultCallback {
    uint32_t mask;
    TriggerHits triggers;
    Vec3 origin;
    float length;
    std::vector<std::pair<RaycastHit, const ColliderProxy*>> hits;

    RayCollector(uint32_t m, TriggerHits t, Vec3 o, float l) : mask(m), triggers(t), origin(o), length(l) {
        // Triangles struck from behind are skipped, as SweepCollector does by hand for sphere
        // casts.
        m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Wanted(ProxyOf(static_cast<btCollisionObject*>(proxy->m_clientObject)), mask, triggers);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const ColliderProxy* cp = ProxyOf(r.m_collisionObject);
        // A ray that starts inside a collider does not report that collider.
        if (!cp || ContainsPoint(*cp, origin)) return m_closestHitFraction;
        RaycastHit hit;
        // Bullet gives the hit as a fraction of the ray: 0.25 of a 40 unit ray is a distance of
        // 10.
        hit.distance = r.m_hitFraction * length;
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        hit.normal = SafeNormalize(ToVec(n));
        hit.triangleIndex = IsMesh(*cp) && r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        hits.push_back({hit, cp});
        m_collisionObject = r.m_collisionObject;
        return m_closestHitFraction;  // keep going: every hit is wanted
    }
};

// Keeps only the nearest hit. Lowering m_closestHitFraction and returning it lets Bullet pass over
// anything farther along the sweep.
struct SweepCollector : btCollisionWorld::ConvexResultCallback {
    uint32_t mask;
    TriggerHits triggers;
    Vec3 direction;
    RaycastHit best;
    const ColliderProxy* bestProxy = nullptr;

    SweepCollector(uint32_t m, TriggerHits t, Vec3 d) : mask(m), triggers(t), direction(d) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Wanted(ProxyOf(static_cast<btCollisionObject*>(proxy->m_clientObject)), mask, triggers);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        const ColliderProxy* cp = ProxyOf(r.m_hitCollisionObject);
        // A sweep that starts touching or inside a collider passes through it.
        if (!cp || r.m_hitFraction <= 0) return m_closestHitFraction;
        int triangle = IsMesh(*cp) && r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        btVector3 corners[3];
        if (TriangleCorners(*cp, triangle, corners) &&
            (corners[1] - corners[0]).cross(corners[2] - corners[0]).dot(ToBt(direction)) >= 0)
            return m_closestHitFraction;  // the back of a face
        // On a tie the first hit found stays. The fraction starts at 1, so without the `bestProxy`
        // test a first hit at the very end of the sweep would be lost.
        if (r.m_hitFraction >= m_closestHitFraction && bestProxy) return m_closestHitFraction;
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        m_closestHitFraction = r.m_hitFraction;
        best = RaycastHit{};
        // Despite its name, this point is in world space for a convex sweep, so it needs no
        // transform, unlike the normal.
        best.point = ToVec(r.m_hitPointLocal);
        best.normal = SafeNormalize(ToVec(n));
        best.triangleIndex = triangle;
        best.distance = r.m_hitFraction;  // scaled by the caller
        bestProxy = cp;
        return m_closestHitFraction;
    }
};

// Adds an entry for each penetrating contact, so one collider can turn up many times;
// OverlapSphere removes the repeats.
struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    uint32_t mask;
    TriggerHits triggers;
    std::vector<const ColliderProxy*> found;

    OverlapCollector(uint32_t m, TriggerHits t) : mask(m), triggers(t) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Wanted(ProxyOf(static_cast<btCollisionObject*>(proxy->m_clientObject)), mask, triggers);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        // Colliders that merely touch the sphere, at distance zero, do not count as overlapping.
        if (cp.getDistance() >= 0) return 0;
        // The collider may be on either side of the pair. The probe has no user pointer, so its
        // side yields null and drops out.
        for (const btCollisionObjectWrapper* w : {w0, w1})
            if (const ColliderProxy* p = ProxyOf(w->getCollisionObject())) found.push_back(p);
        return 0;
    }
};

}  // namespace

}  // namespace zx::phys

namespace zx {

using phys::kLongestCast;
using phys::ToBt;

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask,
                                                 TriggerHits triggers) {
    std::vector<RaycastHit> out;
    Vec3 dir = SafeNormalize(direction);
    // Written as a negated comparison so that a NaN distance is refused along with zero and
    // negative ones.
    if (!IsFinite(origin) || dir == Vec3(0) || !(maxDistance > 0)) return out;
    float length = std::min(maxDistance, kLongestCast);
    impl_->Sync();
    Vec3 to = origin + dir * length;
    phys::RayCollector collector(layerMask, triggers, origin, length);
    impl_->query.rayTest(ToBt(origin), ToBt(to), collector);
    for (auto& [hit, cp] : collector.hits) {
        // The point has to be set before Complete, which derives the triangle weights from it.
        hit.point = origin + dir * hit.distance;
        phys::Complete(hit, *cp);
        out.push_back(hit);
    }
    // Equal distances fall back to the collider's serial, so the order between colliders does not
    // depend on how Bullet walked them. The comparison reads `collider`, which Complete has filled
    // in by now.
    std::sort(out.begin(), out.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.distance < b.distance || (a.distance == b.distance && a.collider->Serial() < b.collider->Serial());
    });
    return out;
}

// Costs as much as RaycastAll, since it gathers and sorts every hit to take the first. `hit` is
// left untouched when nothing is found.
bool PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance, uint32_t layerMask,
                           TriggerHits triggers) {
    auto hits = RaycastAll(origin, direction, maxDistance, layerMask, triggers);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

// The distance reported is how far the sphere's centre travels, not how far the contact point
// lies: a sphere of radius 1 sent straight at a wall 10 away reports about 9. `hit` is written
// only on success.
bool PhysicsWorld::SphereCast(Vec3 origin, float radius, Vec3 direction, RaycastHit& hit, float maxDistance,
                              uint32_t layerMask, TriggerHits triggers) {
    Vec3 dir = SafeNormalize(direction);
    if (!IsFinite(origin) || dir == Vec3(0) || !(maxDistance > 0) || !(radius > 0)) return false;
    float length = std::min(maxDistance, kLongestCast);
    impl_->Sync();
    btSphereShape sphere(radius);
    btTransform from(btQuaternion::getIdentity(), ToBt(origin));
    btTransform to(btQuaternion::getIdentity(), ToBt(origin + dir * length));
    phys::SweepCollector collector(layerMask, triggers, dir);
    impl_->query.convexSweepTest(&sphere, from, to, collector, 0);
    if (!collector.bestProxy) return false;
    hit = collector.best;
    // The collector stored a fraction of the sweep; a fraction of 0.25 over a length of 20 becomes
    // 5.
    hit.distance = collector.best.distance * length;
    phys::Complete(hit, *collector.bestProxy);
    return true;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vec3 center, float radius, uint32_t layerMask,
                                                   TriggerHits triggers) {
    std::vector<Collider*> out;
    if (!IsFinite(center) || !(radius > 0)) return out;
    impl_->Sync();
    btSphereShape sphere(radius);
    // The probe is a temporary that is never added to the query world; contactTest only borrows it
    // and its shape for the call.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    phys::OverlapCollector collector(layerMask, triggers);
    impl_->query.contactTest(&probe, collector);
    std::vector<const phys::ColliderProxy*> found = collector.found;
    // `unique` drops only neighbouring repeats, so the sort must come first: contacts with serials
    // 7, 3, 7 become 3, 7. It also gives the caller the colliders in serial order.
    std::sort(found.begin(), found.end(), [](auto* a, auto* b) { return a->serial < b->serial; });
    found.erase(std::unique(found.begin(), found.end()), found.end());
    for (auto* cp : found) out.push_back(cp->collider);
    return out;
}

}  // namespace zx
