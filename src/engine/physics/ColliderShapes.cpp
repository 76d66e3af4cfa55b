// Bullet shapes for colliders, built at the collider's world scale. Scale is baked into the
// shape rather than set on it: scaling shared shapes rescales them everywhere, and a zero scale
// would leave NaN behind for good.
#include <algorithm>

#include <BulletCollision/Gimpact/btGImpactShape.h>

#include "engine/physics/BulletWorld.h"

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

void BuildMesh(BuiltShape& out, const CollisionMesh& mesh, Vec3 scale, bool convex, bool forDynamic) {
    Bounds box{Vec3(0), Vec3(0)};
    bool first = true;
    out.vertices.reserve(mesh.vertices.size() * 3);
    for (Vec3 v : mesh.vertices) {
        Vec3 p = IsFinite(v) ? v * scale : Vec3(0);
        out.vertices.insert(out.vertices.end(), {p.x, p.y, p.z});
        if (first) box = {p, p}, first = false;
        box.Encapsulate(p);
    }
    out.centroid = box.Center();
    Vec3 size = box.Size();
    out.volume = std::max(Floor(size.x) * Floor(size.y) * Floor(size.z), 1e-9f);
    if (convex) {
        auto hull = std::make_unique<btConvexHullShape>();
        for (size_t i = 0; i + 2 < out.vertices.size(); i += 3)
            hull->addPoint(btVector3(out.vertices[i], out.vertices[i + 1], out.vertices[i + 2]), false);
        if (hull->getNumPoints() == 0) hull->addPoint(btVector3(0, 0, 0), false);
        hull->recalcLocalAabb();
        hull->setMargin(kHullMargin);
        out.shape = std::move(hull);
        return;
    }
    size_t vertexCount = mesh.vertices.size();
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        // A bad index would read outside the vertices: such a triangle collapses onto vertex 0,
        // which keeps the numbering of the others intact.
        bool ok = a < vertexCount && b < vertexCount && c < vertexCount;
        out.indices.insert(out.indices.end(), {ok ? int(a) : 0, ok ? int(b) : 0, ok ? int(c) : 0});
    }
    out.concave = true;
    if (out.indices.empty() || vertexCount == 0) {
        out.shape = std::make_unique<btEmptyShape>();
        return;
    }
    auto array = std::make_unique<btTriangleIndexVertexArray>(int(out.indices.size() / 3), out.indices.data(),
                                                              int(3 * sizeof(int)), int(vertexCount),
                                                              out.vertices.data(), int(3 * sizeof(float)));
    if (forDynamic) {
        auto gimpact = std::make_unique<btGImpactMeshShape>(array.get());
        gimpact->updateBound();
        out.shape = std::move(gimpact);
    } else {
        out.shape = std::make_unique<btBvhTriangleMeshShape>(array.get(), true);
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
            static const CollisionMesh kEmpty;
            BuildMesh(out, desc.mesh ? *desc.mesh : kEmpty, scale, desc.kind == Kind::ConvexMesh, forDynamic);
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
