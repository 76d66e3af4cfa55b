/*
 * Builds a strip of quads along a polyline, turned towards one eye position, and picks the
 * material to draw it with. The strip lives in a mesh that the next BuildRibbon call overwrites,
 * so finish with it before building for another eye.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneObject.h"

namespace zx::render {

Mesh& LineRenderer::BuildRibbon(Vec3 eye) {
    std::vector<Vec3> world;
    world.reserve(points.size());
    Mat4 toWorld = worldSpace ? Mat4(1) : Object().LocalToWorld();
    for (Vec3 p : points) world.push_back(Vec3(toWorld * Vec4(p, 1)));

    std::vector<Vec3> positions, normals;
    std::vector<Vec2> uvs;
    std::vector<uint32_t> triangles;
    float half = std::max(0.0f, width) * 0.5f;
    float along = 0;
    for (size_t i = 0; i < world.size(); i++) {
        // Across the line and across the view at once; at a joint, across both segments.
        Vec3 before = i > 0 ? world[i] - world[i - 1] : Vec3(0);
        Vec3 after = i + 1 < world.size() ? world[i + 1] - world[i] : Vec3(0);
        // Each segment is normalized first, so that a long one does not outweigh a short one at
        // the joint.
        Vec3 tangent = SafeNormalize(SafeNormalize(before) + SafeNormalize(after));
        Vec3 toEye = SafeNormalize(eye - world[i]);
        Vec3 side = SafeNormalize(glm::cross(tangent, toEye));
        // A line that points straight at the eye gives no side, so take one from an axis it is not
        // nearly parallel to.
        if (side == Vec3(0)) side = SafeNormalize(glm::cross(tangent, std::abs(tangent.y) < 0.9f ? kUp : kRight));
        if (i > 0) along += glm::length(before);
        positions.push_back(world[i] - side * half);
        positions.push_back(world[i] + side * half);
        normals.insert(normals.end(), {toEye, toEye});
        // U is the world length so far: segments of 3 and 2 units give 0, 3 and 5.
        uvs.push_back({along, 0});
        uvs.push_back({along, 1});
        if (i > 0) {
            auto b = uint32_t(positions.size() - 4);
            // Both windings, so that the ribbon shows whichever way it turns.
            triangles.insert(triangles.end(),
                             {b, b + 2, b + 1, b + 1, b + 2, b + 3, b, b + 1, b + 2, b + 1, b + 3, b + 2});
        }
    }
    ribbon_.Clear();
    ribbon_.SetVertices(std::move(positions));
    ribbon_.SetNormals(std::move(normals));
    ribbon_.SetUvs(std::move(uvs));
    ribbon_.SetSubMeshCount(1);
    ribbon_.SetTriangles(std::move(triangles), 0);
    return ribbon_;
}

const Material& LineRenderer::DrawMaterial() {
    if (material) return *material;
    if (!plain_) plain_ = std::make_shared<Material>("Unlit", "line");
    // SetColor counts as a material change even for an equal colour, so an unchanged line must not
    // call it.
    if (plain_->GetColor() != color) plain_->SetColor(color);
    return *plain_;
}

void LineRenderer::OnEnable() {
    RenderSystem::Of(GetScene()).Add(*this);
}
void LineRenderer::OnDisable() {
    if (auto* s = GetScene().GetSystem<RenderSystem>()) s->Remove(*this);
}

}  // namespace zx::render
