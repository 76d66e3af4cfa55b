// Drawing the items of a view: binding materials, one draw, and runs of copies drawn at once.
#include <algorithm>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/RenderInternals.h"
#include "engine/render/RenderStats.h"

namespace zx::render {

using namespace detail;

// Program p must already be in use, since the uniforms go to the current one. Each texture unit is
// made active before GlName is called, whose result is dropped here, so that order matters.
void RenderSystem::Gpu::BindMaterial(const LitProgram& p, const Material& m) {
    Look look = LookOf(m);
    glActiveTexture(GL_TEXTURE0 + kUnitMain);
    look.main->GlName();
    if (look.bump) {
        glActiveTexture(GL_TEXTURE0 + kUnitBump);
        look.bump->GlName();
    }
    if (look.roughness) {
        glActiveTexture(GL_TEXTURE0 + kUnitRoughness);
        look.roughness->GlName();
    }
    Vec4 c = ColorOf(m);
    glUniform4f(p.color, c.r, c.g, c.b, c.a);
    glUniform4f(p.surface, look.surface.x, look.surface.y, look.surface.z, look.surface.w);
    glUniform4f(p.emission, look.emission.x, look.emission.y, look.emission.z, look.emission.w);
    glUniform4f(p.water, look.water.x, look.water.y, look.water.z, look.water.w);
    glUniform4f(p.mainST, look.mainST.x, look.mainST.y, look.mainST.z, look.mainST.w);

    // Culling is global GL state left over from the material before, so each case sets it
    // outright.
    switch (look.cull) {
        case CullMode::Back: glEnable(GL_CULL_FACE), glCullFace(GL_BACK); break;
        case CullMode::Front: glEnable(GL_CULL_FACE), glCullFace(GL_FRONT); break;
        case CullMode::Off: glDisable(GL_CULL_FACE); break;
    }
}

// Draws one item, skipping the program and material already in place as noted in `program` and
// `material`. Anything else that changes the GL program between draws must keep `program` in step.
void RenderSystem::Gpu::Draw(const DrawItem& item) {
    const Material& m = *item.material;
    ShaderKind kind = m.GetShader().Kind();
    bool normalMap = m.HasProperty("_BumpMap") && m.GetTexture("_BumpMap") && kind != ShaderKind::Water;
    bool roughnessMap = m.HasProperty("_RoughnessMap") && m.GetTexture("_RoughnessMap");
    bool vertexColors = item.mesh->HasColors();
    const LitProgram& p =
        Programs::Current().Lit(kind, m.MainTexture() != nullptr, normalMap, roughnessMap, vertexColors);
    if (p.id != program) {
        glUseProgram(p.id);
        program = p.id;
        // Uniform values belong to a program. If one material is drawn on a mesh without colours
        // and then on one with them, the program changes and the material's values must be sent
        // again.
        material = nullptr;
    }
    if (&m != material) {
        BindMaterial(p, m);
        material = &m;
    }
    // The matrices and the shadow flag belong to the item, so they are sent even when program and
    // material stay the same.
    glUniformMatrix4fv(p.model, 1, GL_FALSE, glm::value_ptr(item.model));
    Mat3 normalMatrix = NormalMatrix(item.model);
    glUniformMatrix3fv(p.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    glUniform1f(p.receiveShadows, item.receiveShadows ? 1.0f : 0.0f);
    item.mesh->Bind();
    gl::DrawTriangles(GLsizei(item.mesh->IndexCount(item.subMesh)), item.mesh->IndexOffset(item.subMesh));
}

// Draws a non-empty range with one call. Mesh, submesh, look and shadow flag are read from the
// first item alone, so all items must agree on them. Materials may differ in colour, which travels
// per instance from the value FindLooks stored.
void RenderSystem::Gpu::DrawInstanced(std::vector<DrawItem>::iterator begin, std::vector<DrawItem>::iterator end) {
    const DrawItem& first = *begin;
    const Material& m = *first.material;
    ShaderKind kind = m.GetShader().Kind();
    bool normalMap = m.HasProperty("_BumpMap") && m.GetTexture("_BumpMap") && kind != ShaderKind::Water;
    bool roughnessMap = m.HasProperty("_RoughnessMap") && m.GetTexture("_RoughnessMap");
    bool vertexColors = first.mesh->HasColors();
    const LitProgram& p =
        Programs::Current().Lit(kind, m.MainTexture() != nullptr, normalMap, roughnessMap, vertexColors, true);
    if (p.id != program) {
        glUseProgram(p.id);
        program = p.id;
        material = nullptr;
    }
    if (&m != material) {
        BindMaterial(p, m);
        material = &m;
    }
    glUniform1f(p.receiveShadows, first.receiveShadows ? 1.0f : 0.0f);
    instances.clear();
    for (auto it = begin; it != end; ++it) instances.push_back({it->model, NormalMatrix(it->model), it->color});
    // Zeroing the capacity along with the name sends the next upload through glBufferData; a new
    // buffer has no storage for glBufferSubData to write to.
    if (instanceEpoch != ContextEpoch()) instanceBuffer = 0, instanceCapacity = 0, instanceEpoch = ContextEpoch();
    if (!instanceBuffer) glGenBuffers(1, &instanceBuffer);
    // The mesh comes first because the attribute setup below is recorded in its vertex array, and
    // the instance buffer next because glVertexAttribPointer takes the array buffer bound at that
    // moment.
    first.mesh->Bind();
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    size_t bytes = instances.size() * sizeof(Instance);
    // Storage only grows: after 100 instances, 40 reuse it and 120 allocate anew.
    if (bytes > instanceCapacity) {
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(bytes), instances.data(), GL_STREAM_DRAW);
        instanceCapacity = bytes;
    } else {
        glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), instances.data());
    }
    auto attribute = [](GLuint slot, GLint size, size_t offset) {
        glEnableVertexAttribArray(slot);
        glVertexAttribPointer(slot, size, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
        // Advances the attribute once per instance instead of once per vertex.
        glVertexAttribDivisor(slot, 1);
    };
    // An attribute holds at most four floats, so the matrix takes four slots, one per column, at
    // offsets 0, 16, 32 and 48. That requires the model matrix to be the first member of Instance.
    for (GLuint c = 0; c < 4; c++) attribute(gl::kInstanceModelSlot + c, 4, sizeof(Vec4) * c);
    for (GLuint c = 0; c < 3; c++)
        attribute(gl::kInstanceNormalSlot + c, 3, offsetof(Instance, normal) + sizeof(Vec3) * c);
    attribute(gl::kInstanceColorSlot, 4, offsetof(Instance, color));
    gl::DrawTrianglesInstanced(GLsizei(first.mesh->IndexCount(first.subMesh)), first.mesh->IndexOffset(first.subMesh),
                               GLsizei(instances.size()));
    // The mesh's vertex array is its own again.
    for (GLuint slot = gl::kInstanceModelSlot; slot <= gl::kInstanceColorSlot; slot++) {
        // Left as they were, these slots would have a later plain draw of the same mesh still
        // reading from the instance buffer.
        glVertexAttribDivisor(slot, 0);
        glDisableVertexAttribArray(slot);
    }
}

// Keeps the given order, for items whose order matters. Draw reads neither `look` nor `color`, so
// FindLooks need not have run.
void RenderSystem::Gpu::DrawRange(std::vector<DrawItem>::iterator begin, std::vector<DrawItem>::iterator end) {
    for (auto it = begin; it != end; ++it) Draw(*it);
}

// Gives items with equal looks the same `look` pointer, that of the first material found with it,
// so DrawOpaque can compare pointers instead of whole looks. It has to run before DrawOpaque, on
// items sorted so that those of one queue and shader lie together.
void RenderSystem::Gpu::FindLooks(std::vector<DrawItem>::iterator begin, std::vector<DrawItem>::iterator end) {
    looks.clear();
    size_t shaderFirst = 0;  // the looks of the current queue and shader begin there
    const Material* last = nullptr;
    for (auto it = begin; it != end; ++it) {
        if (it->material != last) {
            if (last && (it->queue != (it - 1)->queue || &it->material->GetShader() != &last->GetShader()))
                shaderFirst = looks.size();
            Look look = LookOf(*it->material);
            // Searches only the looks of the present queue and shader. If earlier shaders left
            // three entries, shaderFirst is 3 and those are passed over.
            auto alike = std::find_if(looks.begin() + ptrdiff_t(shaderFirst), looks.end(),
                                      [&look](const auto& seen) { return seen.first == look; });
            if (alike == looks.end()) alike = looks.insert(alike, {look, it->material});
            it->look = alike->second;
            it->color = ColorOf(*it->material);
            last = it->material;
        } else {
            // A stretch of items with one material works out its look once and copies it along.
            it->look = (it - 1)->look;
            it->color = (it - 1)->color;
        }
    }
}

// The runs hold iterators into the items, so the vector must not change until the last run is
// drawn.
void RenderSystem::Gpu::DrawOpaque(std::vector<DrawItem>::iterator begin, std::vector<DrawItem>::iterator end) {
    constexpr ptrdiff_t kFewestCopies = 4;  // below this, instancing gains nothing
    // The items come sorted by state, and copies of one state nearest first. Copies that go as one
    // instanced draw stay together, placed by their nearest; then everything is drawn nearest first
    // within its queue, so that the depth test drops what lies behind before the rasteriser shades
    // it. A run reaches no further than its nearest copy's size beyond that copy: a longer one would
    // draw its far copies before the nearer things of other runs, which then cover them.
    runs.clear();
    for (auto it = begin; it != end;) {
        auto run = it + 1;
        // With a nearest copy of size 2 at distance 10, copies up to distance 12 join, and one at
        // 12.5 begins the next run.
        while (run != end && run->mesh == it->mesh && run->subMesh == it->subMesh && run->look == it->look &&
               run->receiveShadows == it->receiveShadows && !run->batch && run->distance - it->distance <= it->size)
            ++run;
        // Three copies become three runs of one, each sorted by its own distance; six become a
        // single run. A run is thus either one item or at least four.
        if (instancing && !it->batch && run - it >= kFewestCopies) {
            runs.push_back({it, run});
        } else {
            for (auto one = it; one != run; ++one) runs.push_back({one, one + 1});
        }
        it = run;
    }
    // std::sort does not keep the order of equals, so the position in the list settles ties and
    // the draw order stays definite.
    std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) {
        if (a.first->queue != b.first->queue) return a.first->queue < b.first->queue;
        return a.first->distance != b.first->distance ? a.first->distance < b.first->distance : a.first < b.first;
    });
    for (const Run& run : runs) {
        if (run.last - run.first > 1)
            DrawInstanced(run.first, run.last);
        else
            Draw(*run.first);
    }
}

}  // namespace zx::render
