// Meshes of simple shapes, centred on the origin, with normals, tangents and texture
// coordinates: for handles, previews, tests and placeholder art. `flat` shapes have one normal
// a face, for the faceted look; smooth ones share normals across faces.
#pragma once

#include <memory>

#include "engine/render/Mesh.h"

namespace zx::render {

/// A box; each face maps the whole texture.
std::shared_ptr<Mesh> MakeBox(Vec3 size = Vec3(1));
/// A flat square facing +Y, the texture repeated `tiles` times across it.
std::shared_ptr<Mesh> MakePlane(Vec2 size = Vec2(10), Vec2 tiles = Vec2(1));
/// A sphere from a subdivided icosahedron (0: 20 faces, each step four times as many).
std::shared_ptr<Mesh> MakeSphere(float radius = 0.5f, int subdivisions = 2, bool flat = false);
/// A cylinder along +Y from 0 to `height`; a top radius of 0 makes a cone.
std::shared_ptr<Mesh> MakeCylinder(float bottomRadius, float topRadius, float height, int sides, bool flat = true);

}  // namespace zx::render
