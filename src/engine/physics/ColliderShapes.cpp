// Bullet shapes for colliders, built at the collider's world scale. Scale is baked into the
// shape rather than set on it: scaling shared shapes rescales them everywhere, and a zero scale
// would leave NaN behind for good.
#include <algorithm>
#include <limits>
#include <optional>
#include <span>
#include <utility>

#include <BulletCollision/Gimpact/btGImpactShape.h>

#include "engine/physics/BulletWorld.h"
#include "engine/physics/TriangleTree.h"

namespace zx::phys {

namespace {

constexpr float kMinExtent = 1e-3f;  // no shape gets thinner than this
constexpr float kHullMargin = 0.005f;

float Floor(float v) {
    return std::isfinite(v) ? std::max(std::abs(v), kMinExtent) : kMinExtent;
}

Vec3 SafeScale(Vec3 s) {
    auto one = [](float v) { return std::isfinite(v) ? std::abs(v) : 1.0f; };
    return {one(s.x), one(s.y), one(s.z)};
}

/// The box around the corners of the triangles, as Bullet finds it for a mesh shape: on each side
/// the first corner, in the triangles' order, that lies furthest out, and then its margin of 0
/// added on the high side and taken off on the low one, so that -0 and 0 come out as Bullet's do.
/// None where a corner lies beyond the reach of Bullet's own search, which leaves out what lies
/// further than its large number.
std::optional<std::pair<btVector3, btVector3>> TrianglesBox(std::span<const Vec3> vertices,
                                                            std::span<const uint32_t> indices) {
    constexpr float kReach = float(BT_LARGE_FLOAT);
    Vec3 low(kReach), high(-kReach);
    for (uint32_t i : indices) {
        Vec3 p = vertices[i];
        for (int k = 0; k < 3; k++) {
            if (p[k] > high[k]) high[k] = p[k];
            if (p[k] < low[k]) low[k] = p[k];
        }
    }
    if (glm::any(glm::greaterThanEqual(high, Vec3(kReach))) || glm::any(glm::lessThanEqual(low, Vec3(-kReach))))
        return std::nullopt;
    constexpr float kMargin = 0;  // a concave shape's, as Bullet makes it
    return std::pair{ToBt(low - kMargin), ToBt(high + kMargin)};
}

void BuildMesh(BuiltShape& out, const CollisionMeshPtr& source, Vec3 scale, bool convex, bool forDynamic) {
    static const CollisionMesh kEmpty;
    const CollisionMesh& mesh = source ? *source : kEmpty;
    Bounds box{Vec3(0), Vec3(0)};
    bool first = true, unchanged = scale == Vec3(1);
    std::span<const Vec3> vertices = mesh.Vertices();
    for (Vec3 v : vertices) {
        Vec3 p = IsFinite(v) ? v * scale : Vec3(0);
        unchanged = unchanged && IsFinite(v);
        if (first) box = {p, p}, first = false;
        box.Encapsulate(p);
    }
    out.centroid = box.Center();
    Vec3 size = box.Size();
    out.volume = std::max(Floor(size.x) * Floor(size.y) * Floor(size.z), 1e-9f);
    auto scaled = [&](Vec3 v) { return IsFinite(v) ? v * scale : Vec3(0); };
    if (convex) {
        // The hull keeps points of its own.
        auto hull = std::make_unique<btConvexHullShape>();
        for (Vec3 v : vertices) hull->addPoint(ToBt(scaled(v)), false);
        if (hull->getNumPoints() == 0) hull->addPoint(btVector3(0, 0, 0), false);
        hull->recalcLocalAabb();
        hull->setMargin(kHullMargin);
        out.shape = std::move(hull);
        return;
    }
    size_t vertexCount = vertices.size();
    size_t triangles = mesh.indices.size() / 3;
    // A bad index would read outside the vertices: such a triangle collapses onto vertex 0,
    // which keeps the numbering of the others intact.
    auto inRange = [&](size_t t) {
        return mesh.indices[3 * t] < vertexCount && mesh.indices[3 * t + 1] < vertexCount &&
               mesh.indices[3 * t + 2] < vertexCount;
    };
    bool allInRange = true;
    for (size_t t = 0; t < triangles && allInRange; t++) allInRange = inRange(t);
    if (unchanged && allInRange && vertexCount <= size_t(std::numeric_limits<int>::max())) {
        out.source = source;
        out.vertices = vertices;
        out.indices = std::span(mesh.indices).first(3 * triangles);
    } else {
        out.ownVertices.reserve(vertexCount);
        for (Vec3 v : vertices) out.ownVertices.push_back(scaled(v));
        out.ownIndices.reserve(3 * triangles);
        for (size_t t = 0; t < triangles; t++) {
            bool ok = inRange(t);
            for (size_t k = 0; k < 3; k++) out.ownIndices.push_back(ok ? mesh.indices[3 * t + k] : 0);
        }
        out.vertices = out.ownVertices;
        out.indices = out.ownIndices;
    }
    out.concave = true;
    if (out.indices.empty() || vertexCount == 0) {
        out.shape = std::make_unique<btEmptyShape>();
        return;
    }
    // Bullet only reads the arrays, though its interface takes them as writable.
    auto array = std::make_unique<btTriangleIndexVertexArray>(
        int(triangles), reinterpret_cast<int*>(const_cast<uint32_t*>(out.indices.data())), int(3 * sizeof(uint32_t)),
        int(vertexCount), const_cast<float*>(&out.vertices.data()->x), int(sizeof(Vec3)));
    if (forDynamic) {
        auto gimpact = std::make_unique<btGImpactMeshShape>(array.get());
        gimpact->updateBound();
        out.shape = std::move(gimpact);
    } else {
        // Bullet finds the mesh's box in six passes over the triangles, one for each side, through
        // a callback for every triangle: a quarter of the shape's build. Given the box, it skips them.
        // Its tree is ours, built to Bullet's layout from the mesh's own arrays, where Bullet's
        // build would reach each triangle through a callback and unpack each leaf at every level.
        auto known = TrianglesBox(out.vertices, out.indices);
        if (known) {
            array->setPremadeAabb(known->first, known->second);
            out.tree = BuildTriangleTree(array->getIndexedMeshArray()[0], known->first, known->second);
        }
        auto shape = std::make_unique<btBvhTriangleMeshShape>(array.get(), true, !out.tree);
        if (out.tree) shape->setOptimizedBvh(out.tree.get());
        out.shape = std::move(shape);
    }
    out.meshInterface = std::move(array);
}

}  // namespace

BuiltShape BuildShape(const ColliderShape& desc, Vec3 scale, bool forDynamic) {
    BuiltShape out;
    out.kind = desc.kind;
    scale = SafeScale(scale);
    using Kind = ColliderShape::Kind;
    switch (desc.kind) {
        case Kind::Box: {
            Vec3 s = desc.size * scale;
            out.halfExtents = Vec3(Floor(s.x), Floor(s.y), Floor(s.z)) * 0.5f;
            out.shape = std::make_unique<btBoxShape>(ToBt(out.halfExtents));
            out.volume = 8 * out.halfExtents.x * out.halfExtents.y * out.halfExtents.z;
            break;
        }
        case Kind::Sphere: {
            out.radius = Floor(desc.radius * std::max({scale.x, scale.y, scale.z}));
            out.shape = std::make_unique<btSphereShape>(out.radius);
            out.volume = 4.0f / 3.0f * kPi * out.radius * out.radius * out.radius;
            break;
        }
        case Kind::Capsule: {
            int axis = desc.axis < 0 || desc.axis > 2 ? 1 : desc.axis;
            float across = axis == 0   ? std::max(scale.y, scale.z)
                           : axis == 1 ? std::max(scale.x, scale.z)
                                       : std::max(scale.x, scale.y);
            out.axis = axis;
            out.radius = Floor(desc.radius * across);
            float height = std::max(Floor(desc.height * scale[axis]), 2 * out.radius);
            out.halfSegment = height / 2 - out.radius;
            float segment = 2 * out.halfSegment;
            if (axis == 0)
                out.shape = std::make_unique<btCapsuleShapeX>(out.radius, segment);
            else if (axis == 1)
                out.shape = std::make_unique<btCapsuleShape>(out.radius, segment);
            else
                out.shape = std::make_unique<btCapsuleShapeZ>(out.radius, segment);
            out.volume = kPi * out.radius * out.radius * (segment + 4.0f / 3.0f * out.radius);
            break;
        }
        case Kind::Mesh:
        case Kind::ConvexMesh: {
            BuildMesh(out, desc.mesh, scale, desc.kind == Kind::ConvexMesh, forDynamic);
            break;
        }
    }
    if (desc.kind != Kind::Mesh && desc.kind != Kind::ConvexMesh) out.centroid = Vec3(0);
    return out;
}

bool ContainsPoint(const ColliderProxy& cp, Vec3 worldPoint) {
    Vec3 p = ToVec(cp.worldPose.inverse()(ToBt(worldPoint)));
    const BuiltShape& s = cp.built;
    using Kind = ColliderShape::Kind;
    switch (s.kind) {
        case Kind::Box: return glm::all(glm::lessThan(glm::abs(p), s.halfExtents));
        case Kind::Sphere: return glm::dot(p, p) < s.radius * s.radius;
        case Kind::Capsule: {
            float along = std::clamp(p[s.axis], -s.halfSegment, s.halfSegment);
            Vec3 q = p;
            q[s.axis] -= along;
            return glm::dot(q, q) < s.radius * s.radius;
        }
        case Kind::ConvexMesh: {
            // Approximately: the point lies closer to the centroid than the hull's farthest point
            // in its direction. Enough to tell a cast that starts within a small hull.
            auto* hull = static_cast<const btConvexHullShape*>(s.shape.get());
            Vec3 d = p - s.centroid;
            float len = glm::length(d);
            if (len < 1e-6f) return true;
            btVector3 far = hull->localGetSupportingVertexWithoutMargin(ToBt(d / len));
            return glm::dot(ToVec(far) - s.centroid, d / len) > len;
        }
        case Kind::Mesh: return false;
    }
    return false;
}

}  // namespace zx::phys
