// A mesh collider: the triangles of a mesh, or, when convex, the hull of its vertices (meant for
// small point sets). Hits on it carry the triangle and its texture coordinate. Triangles are
// one-sided for casts: see CollisionMesh.
#pragma once

#include "engine/physics/Collider.h"

namespace zx {

class MeshCollider final : public Collider {
public:
    const CollisionMeshPtr& Mesh() const { return mesh_; }
    /// Replaces the mesh. Changing a shared mesh in place is not seen: set it again.
    void SetMesh(CollisionMeshPtr mesh) { mesh_ = std::move(mesh), ShapeChanged(); }
    bool IsConvex() const { return convex_; }
    void SetConvex(bool convex) { convex_ = convex, ShapeChanged(); }

    ColliderShape Shape() const override {
        return {.kind = convex_ ? ColliderShape::Kind::ConvexMesh : ColliderShape::Kind::Mesh, .mesh = mesh_};
    }

private:
    CollisionMeshPtr mesh_;
    bool convex_ = false;
};

}  // namespace zx
