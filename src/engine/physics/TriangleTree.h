// The tree over a still mesh collider's triangles, built by our own code into exactly the layout
// that Bullet's quantized build makes: the same quantization, the same nodes in the same order,
// the same escape indices and subtree headers. Which triangles a query visits, and in what order,
// follows from that layout, so contacts and casts come out as with Bullet's own tree.
//
// Bullet's build reaches every triangle through a virtual callback, keeps its leaves as quantized
// boxes and turns them back into points at every level, five times over: the centre of each leaf
// twice for the splitting axis, twice for the split, and its box once for its parent. Each of
// those is a function of the leaf alone, so it is found once here, in one pass over the vertices.
#pragma once

#include <memory>

#include <btBulletCollisionCommon.h>

namespace zx::phys {

/// Bullet's tree of the triangles of `mesh` (one part, float vertices, 32-bit indices, read
/// through its strides), quantized over the box `low` to `high` of a mesh shape; none for any
/// other kind of mesh, which Bullet's own build then serves.
std::unique_ptr<btOptimizedBvh> BuildTriangleTree(const btIndexedMesh& mesh, const btVector3& low,
                                                  const btVector3& high);

}  // namespace zx::phys
