// The small values that physics hands out and takes in: force modes, frozen axes, layer masks,
// cast hits, collision reports and the interface through which components hear of contacts.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "base/Math.h"

namespace zx {

class Collider;
class Rigidbody;
class SceneObject;

/// How a force changes a body: continuously over the step or at once, with or without its mass.
enum class ForceMode {
    Force,           // newtons, over the step
    Acceleration,    // units/s², over the step, whatever the mass
    Impulse,         // newton-seconds, at once
    VelocityChange,  // units/s, at once, whatever the mass
};

/// Frozen world axes of a body, as bits to combine.
enum RigidbodyConstraints : uint32_t {
    kConstraintsNone = 0,
    kFreezePositionX = 1u << 1,
    kFreezePositionY = 1u << 2,
    kFreezePositionZ = 1u << 3,
    kFreezeRotationX = 1u << 4,
    kFreezeRotationY = 1u << 5,
    kFreezeRotationZ = 1u << 6,
    kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
    kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
    kFreezeAll = kFreezePosition | kFreezeRotation,
};

/// A physics layer is a scene object's `layer` (0 to 31); a mask has one bit per layer.
inline constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
constexpr uint32_t LayerBit(int layer) {
    return layer >= 0 && layer < 32 ? 1u << layer : 0u;
}

/// Whether a cast stops at triggers.
enum class TriggerHits { Hit, Ignore };

/// Where a ray or a swept sphere first met a collider.
struct RaycastHit {
    float distance = 0;  // along the cast, from its origin
    Vec3 point{0};       // on the collider's surface
    Vec3 normal{0};      // of the surface, facing the cast
    /// The triangle of a mesh collider, as numbered in its mesh (first vertex at 3 × index of the
    /// index list); -1 for other shapes.
    int triangleIndex = -1;
    Vec3 barycentric{0};   // weights of the triangle's three corners at `point`
    Vec2 textureCoord{0};  // the mesh's texture coordinate at `point`, when it has them
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the collider's body, if it has one
    SceneObject* object = nullptr;   // the body's object, else the collider's
};

/// A collision as one side sees it: everything about the other side.
struct Collision {
    Collider* collider = nullptr;    // the other collider
    Rigidbody* rigidbody = nullptr;  // its body, if any
    SceneObject* object = nullptr;   // its body's object, else its own
    /// Velocity of the other side relative to this one at the contact, before the solver ran;
    /// zero in exit reports.
    Vec3 relativeVelocity{0};
    Vec3 point{0};   // a contact point, in exit reports the last one seen
    Vec3 normal{0};  // pointing from the other side towards this one
};

/// Components that want contact reports derive from this as well as from Component. Reports
/// come after each physics step, per collider pair, enters and exits balanced, and they also
/// reach components that are disabled.
class ContactListener {
public:
    virtual ~ContactListener() = default;
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
};

/// Triangles for a mesh collider, shared between colliders. A triangle faces the side to which
/// cross(b - a, c - a) points; casts pass through it from behind.
struct CollisionMesh {
    std::vector<Vec3> vertices;
    std::vector<uint32_t> indices;  // three per triangle
    std::vector<Vec2> uvs;          // optional, one per vertex
    /// Vertices that lie elsewhere, read instead of `vertices` while `keeper` is set: it keeps
    /// them alive, and whoever changes them sets the collider's mesh anew.
    std::span<const Vec3> sharedVertices;
    std::shared_ptr<const void> keeper;

    std::span<const Vec3> Vertices() const { return keeper ? sharedVertices : std::span<const Vec3>(vertices); }
    size_t TriangleCount() const { return indices.size() / 3; }
};
using CollisionMeshPtr = std::shared_ptr<const CollisionMesh>;

}  // namespace zx
