// The shadow maps of the sun and of a point light, each redrawn only when what it sees changed.
#include <algorithm>
#include <cstring>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/Frustum.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderInternals.h"
#include "engine/render/RenderStats.h"
#include "engine/render/StaticBatcher.h"
#include "engine/scene/SceneObject.h"

namespace zx::render {

using namespace detail;

// Hashes all that the sun's map depends on and redraws the map only when the hash differs from the
// one stored with it. A redraw leaves its own GL state behind, so DrawView sets the framebuffer,
// viewport and winding again before it draws the view.
void RenderSystem::DrawSunShadow(const View& v, Light& sun) {
    Gpu& g = *gpu_;
    // A view without a lens of its own (a probe's face) keeps the map as the last camera fitted it.
    if (v.lens) g.shadow.Fit(*v.lens, sun.Object().Forward(), settings.shadowDistance, settings.shadowResolution);
    // Must follow Fit, which may move the light's matrix: this frustum and the hash below have to
    // describe the same map.
    Frustum lightFrustum(g.shadow.LightViewProjection());
    uint64_t signature = 0xCBF29CE484222325ull;
    const float* lm = glm::value_ptr(g.shadow.LightViewProjection());
    for (int i = 0; i < 16; i++) {
        // The floats are hashed by their bits, so even the smallest change of the matrix counts.
        // Two equal values with different bits, such as 0 and -0, cost at most one needless
        // redraw.
        uint32_t bits;
        std::memcpy(&bits, &lm[i], 4);
        HashIn(signature, bits);
    }
    HashIn(signature, uint64_t(g.shadow.Resolution()));
    for (MeshRenderer* r : renderers_) {
        if (r->CastShadows() == ShadowCasting::Off || !r->GetMesh()) continue;
        // The address tells casters apart, so adding, removing or swapping one changes the hash
        // even where the version numbers happen to agree. The order of renderers_ counts too.
        HashIn(signature, reinterpret_cast<uintptr_t>(r));
        if (batchesCurrent_ && batcher_->Contains(*r)) {
            // What the up-to-date batches saw of a member is what it is, and the renderer keeps
            // that beside its flags, where thousands of chunks are read without their objects,
            // meshes and lists of materials.
            const MeshRenderer::BatchSeen& seen = r->batchSeen_;
            HashIn(signature, seen.transformVersion);
            HashIn(signature, seen.meshVersion);
            HashIn(signature, seen.materials);
        } else {
            HashIn(signature, r->Object().TransformVersion());
            HashIn(signature, r->GetMesh()->Version());
            HashIn(signature, r->MaterialsSignature());
        }
        // The 8 separates batched from unbatched: a mode of value 1 adds 1 or 9, so moving a
        // renderer into or out of the batches redraws the map.
        HashIn(signature, uint64_t(r->CastShadows()) + (r->Batched() ? 8 : 0));
    }
    // The hash takes in casters that the light's frustum leaves out below, so a change to one of
    // those redraws the map as well.
    if (signature != g.shadow.signature) {
        g.shadow.BindForDrawing();
        g.shadow.signature = signature;
        Stats().shadowMapRenders++;
        // glClear obeys the depth mask: with writes off, the old depths would stay in the map.
        glDepthMask(GL_TRUE);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDisable(GL_BLEND);
        glClear(GL_DEPTH_BUFFER_BIT);
        glEnable(GL_POLYGON_OFFSET_FILL);
        // Pushes depths away from the light by 1.5 times the polygon's slope plus 3 of the
        // smallest depth steps, so that lit surfaces do not shadow themselves.
        glPolygonOffset(1.5f, 3);
        glFrontFace(GL_CW);
        const ShadowProgram& sp = Programs::Current().Shadow();
        glUseProgram(sp.id);
        g.program = sp.id;
        glUniformMatrix4fv(sp.lightViewProj, 1, GL_FALSE, glm::value_ptr(g.shadow.LightViewProjection()));
        auto cull = [](ShadowCasting mode) {
            if (mode == ShadowCasting::TwoSided) {
                glDisable(GL_CULL_FACE);
            } else {
                glEnable(GL_CULL_FACE);
                glCullFace(GL_BACK);
            }
        };
        const Mat4 identity(1);
        // A batch's vertices are already in world space, hence the identity matrix, and it has one
        // material, so sub-mesh 0 is all of it.
        for (auto& b : batcher_->Batches()) {
            if (b->Empty() || b->shadows == ShadowCasting::Off || !CastsShadow(b->material.get())) continue;
            if (!lightFrustum.Intersects(b->bounds)) continue;
            cull(b->shadows);
            glUniformMatrix4fv(sp.model, 1, GL_FALSE, glm::value_ptr(identity));
            b->mesh.Bind();
            gl::DrawTriangles(GLsizei(b->mesh.IndexCount(0)), b->mesh.IndexOffset(0));
        }
        for (MeshRenderer* r : renderers_) {
            // Members of a batch were drawn with it above and would otherwise be drawn twice.
            if (r->CastShadows() == ShadowCasting::Off || !r->GetMesh() || batcher_->Contains(*r)) continue;
            if (!lightFrustum.Intersects(r->WorldBounds())) continue;
            cull(r->CastShadows());
            Mat4 model = r->Object().LocalToWorld();
            glUniformMatrix4fv(sp.model, 1, GL_FALSE, glm::value_ptr(model));
            // The map sees the caster in whole texels: a version of it that strays less than half
            // of one casts the same shadow, unless a texture cuts its shape.
            bool plain = std::none_of(r->Materials().begin(), r->Materials().end(),
                                      [](const auto& m) { return m && m->HasTextures(); });
            // TexelSize is a world length while Within measures in the mesh's own units, so the
            // largest axis scale converts it. With texels of 0.04 and a scale of 2, the mesh may
            // stray 0.5 * 0.04 / 2 = 0.01. The floor of 1e-6 avoids dividing by zero for an object
            // scaled to nothing.
            float scale =
                std::max({glm::length(Vec3(model[0])), glm::length(Vec3(model[1])), glm::length(Vec3(model[2]))});
            Mesh& mesh =
                plain ? r->GetMesh()->Within(0.5f * g.shadow.TexelSize() / std::max(scale, 1e-6f)) : *r->GetMesh();
            mesh.Bind();
            for (int s = 0; s < mesh.SubMeshCount(); s++)
                if (CastsShadow(r->MaterialFor(s).get()))
                    gl::DrawTriangles(GLsizei(mesh.IndexCount(s)), mesh.IndexOffset(s));
        }
        glDisable(GL_POLYGON_OFFSET_FILL);
    }
}

// Draws the six faces of the one cube map that point lights share. DrawView calls it for the
// nearest shadowing light only, and the light's address is hashed so that a change of light
// redraws the cube.
void RenderSystem::DrawPointShadow(Light& light) {
    Gpu& g = *gpu_;
    Vec3 centre = light.Object().Position();
    // Keeps the far plane beyond the near one for a light of tiny range, as the projection needs.
    float range = std::max(light.range, ShadowCube::kNear * 2);
    uint64_t signature = 0xCBF29CE484222325ull;
    HashIn(signature, reinterpret_cast<uintptr_t>(&light));
    for (float v : {centre.x, centre.y, centre.z, range}) {
        uint32_t bits;
        std::memcpy(&bits, &v, 4);
        HashIn(signature, bits);
    }
    // Gathered once for both the hash and the six faces. Batched members are listed too: the
    // batches themselves are not hashed, so their changes show only through these.
    std::vector<MeshRenderer*> casters;
    for (MeshRenderer* r : renderers_) {
        // Casters out of the light's reach stay out of the hash and may move freely. One that
        // enters or leaves the reach changes the list, and with it the hash.
        if (r->CastShadows() == ShadowCasting::Off || !r->GetMesh() ||
            !SphereTouchesBox(centre, range, r->WorldBounds()))
            continue;
        casters.push_back(r);
        HashIn(signature, reinterpret_cast<uintptr_t>(r));
        HashIn(signature, r->Object().TransformVersion());
        HashIn(signature, r->GetMesh()->Version());
        HashIn(signature, r->MaterialsSignature());
    }
    if (signature == g.pointShadow.signature) return;
    g.pointShadow.signature = signature;
    Stats().shadowMapRenders++;

    const ShadowProgram& sp = Programs::Current().Shadow();
    glUseProgram(sp.id);
    g.program = sp.id;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // A scissor rectangle would also limit glClear, leaving old depths in part of a face.
    glDisable(GL_SCISSOR_TEST);
    // Both sides of every caster: the faces are laid out mirrored, and light leaks through none.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3);
    const Mat4 identity(1);
    for (int face = 0; face < 6; face++) {
        g.pointShadow.BindFace(face, 512);
        glClear(GL_DEPTH_BUFFER_BIT);
        Mat4 faceViewProj = ShadowCube::FaceViewProjection(face, centre, ShadowCube::kNear, range);
        // Each face culls for itself, so a caster that spans two faces is drawn into both.
        Frustum faceFrustum(faceViewProj);
        glUniformMatrix4fv(sp.lightViewProj, 1, GL_FALSE, glm::value_ptr(faceViewProj));
        for (auto& b : batcher_->Batches()) {
            if (b->Empty() || b->shadows == ShadowCasting::Off || !CastsShadow(b->material.get())) continue;
            if (!SphereTouchesBox(centre, range, b->bounds) || !faceFrustum.Intersects(b->bounds)) continue;
            glUniformMatrix4fv(sp.model, 1, GL_FALSE, glm::value_ptr(identity));
            b->mesh.Bind();
            gl::DrawTriangles(GLsizei(b->mesh.IndexCount(0)), b->mesh.IndexOffset(0));
        }
        for (MeshRenderer* r : casters) {
            if (batcher_->Contains(*r) || !faceFrustum.Intersects(r->WorldBounds())) continue;
            Mat4 model = r->Object().LocalToWorld();
            glUniformMatrix4fv(sp.model, 1, GL_FALSE, glm::value_ptr(model));
            // The full mesh, with no coarser version as for the sun: DrawView also draws the full
            // mesh within this light's reach, and the two surfaces must match.
            r->GetMesh()->Bind();
            for (int s = 0; s < r->GetMesh()->SubMeshCount(); s++)
                if (CastsShadow(r->MaterialFor(s).get()))
                    gl::DrawTriangles(GLsizei(r->GetMesh()->IndexCount(s)), r->GetMesh()->IndexOffset(s));
        }
    }
    // Left on, the offset would shift the depths of whatever filled polygons are drawn next.
    glDisable(GL_POLYGON_OFFSET_FILL);
}

}  // namespace zx::render
