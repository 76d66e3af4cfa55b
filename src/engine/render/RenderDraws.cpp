// Drawing the items of a view: binding materials, one draw, and runs of copies drawn at once.
#include <algorithm>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/RenderInternals.h"
#include "engine/render/RenderStats.h"

namespace zx::render {

using namespace detail;

void RenderSystem::Gpu::BindMaterial(const LitProgram& p, const Material& m, bool normalMap, bool roughnessMap) {
    glActiveTexture(GL_TEXTURE0 + kUnitMain);
    auto main = m.MainTexture();
    (main ? main : Texture::White())->GlName();
    if (normalMap) {
        glActiveTexture(GL_TEXTURE0 + kUnitBump);
        m.GetTexture("_BumpMap")->GlName();
    }
    if (roughnessMap) {
        glActiveTexture(GL_TEXTURE0 + kUnitRoughness);
        m.GetTexture("_RoughnessMap")->GlName();
    }
    Color c = m.GetShader().Kind() == ShaderKind::Unlit || m.HasProperty("_Color") ? m.GetColor() : Color::White();
    Color lc = c.Linear();
    glUniform4f(p.color, lc.r, lc.g, lc.b, c.a);
    if (m.GetShader().Kind() == ShaderKind::Highlight)
        glUniform4f(p.surface, m.GetFloat("_Edges"), m.GetFloat("_EdgeWidth"), m.GetFloat("_Fill"),
                    m.GetFloat("_Stripes"));
    else
        glUniform4f(p.surface, m.GetFloat("_Roughness"), m.GetFloat("_Metallic"),
                    m.HasProperty("_BumpScale") ? m.GetFloat("_BumpScale") : 1.0f, m.GetFloat("_Cutoff"));
    Color e = m.GetColor("_EmissionColor").Linear();
    glUniform4f(p.emission, e.r, e.g, e.b, 0);
    glUniform4f(p.water, m.GetFloat("_WaveScale"), m.GetFloat("_WaveSpeed"), 0, 0);
    Vec2 scale = m.GetTextureScale("_MainTex"), offset = m.GetTextureOffset("_MainTex");
    glUniform4f(p.mainST, scale.x, scale.y, offset.x, offset.y);

    switch (m.cull) {
        case CullMode::Back: glEnable(GL_CULL_FACE), glCullFace(GL_BACK); break;
        case CullMode::Front: glEnable(GL_CULL_FACE), glCullFace(GL_FRONT); break;
        case CullMode::Off: glDisable(GL_CULL_FACE); break;
    }
}

void RenderSystem::Gpu::Draw(const DrawItem& item) {
    const Material& m = *item.material;
    ShaderKind kind = m.GetShader().Kind();
    bool normalMap = m.HasProperty("_BumpMap") && m.GetTexture("_BumpMap") && kind != ShaderKind::Water;
    bool roughnessMap = m.HasProperty("_RoughnessMap") && m.GetTexture("_RoughnessMap");
    bool vertexColors = item.mesh->Colors().size() == item.mesh->VertexCount() && item.mesh->VertexCount() > 0;
    const LitProgram& p = Programs::Current().Lit(kind, normalMap, roughnessMap, vertexColors);
    if (p.id != program) {
        glUseProgram(p.id);
        program = p.id;
        material = nullptr;
    }
    if (&m != material) {
        BindMaterial(p, m, normalMap, roughnessMap);
        material = &m;
    }
    glUniformMatrix4fv(p.model, 1, GL_FALSE, glm::value_ptr(item.model));
    Mat3 normalMatrix = NormalMatrix(item.model);
    glUniformMatrix3fv(p.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    glUniform1f(p.receiveShadows, item.receiveShadows ? 1.0f : 0.0f);
    item.mesh->Bind();
    gl::DrawTriangles(GLsizei(item.mesh->IndexCount(item.subMesh)), item.mesh->IndexOffset(item.subMesh));
}

void RenderSystem::Gpu::DrawInstanced(std::vector<DrawItem>::iterator begin, std::vector<DrawItem>::iterator end) {
    const DrawItem& first = *begin;
    const Material& m = *first.material;
    ShaderKind kind = m.GetShader().Kind();
    bool normalMap = m.HasProperty("_BumpMap") && m.GetTexture("_BumpMap") && kind != ShaderKind::Water;
    bool roughnessMap = m.HasProperty("_RoughnessMap") && m.GetTexture("_RoughnessMap");
    bool vertexColors = first.mesh->Colors().size() == first.mesh->VertexCount() && first.mesh->VertexCount() > 0;
    const LitProgram& p = Programs::Current().Lit(kind, normalMap, roughnessMap, vertexColors, true);
    if (p.id != program) {
        glUseProgram(p.id);
        program = p.id;
        material = nullptr;
    }
    if (&m != material) {
        BindMaterial(p, m, normalMap, roughnessMap);
        material = &m;
    }
    glUniform1f(p.receiveShadows, first.receiveShadows ? 1.0f : 0.0f);
    instances.clear();
    for (auto it = begin; it != end; ++it) instances.push_back({it->model, NormalMatrix(it->model)});
    if (instanceEpoch != ContextEpoch()) instanceBuffer = 0, instanceCapacity = 0, instanceEpoch = ContextEpoch();
    if (!instanceBuffer) glGenBuffers(1, &instanceBuffer);
    first.mesh->Bind();
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    size_t bytes = instances.size() * sizeof(Instance);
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
        glVertexAttribDivisor(slot, 1);
    };
    for (GLuint c = 0; c < 4; c++) attribute(gl::kInstanceModelSlot + c, 4, sizeof(Vec4) * c);
    for (GLuint c = 0; c < 3; c++) attribute(gl::kInstanceNormalSlot + c, 3, sizeof(Mat4) + sizeof(Vec3) * c);
    gl::DrawTrianglesInstanced(GLsizei(first.mesh->IndexCount(first.subMesh)), first.mesh->IndexOffset(first.subMesh),
                               GLsizei(instances.size()));
    // The mesh's vertex array is its own again.
    for (GLuint slot = gl::kInstanceModelSlot; slot < gl::kInstanceNormalSlot + 3; slot++) {
        glVertexAttribDivisor(slot, 0);
        glDisableVertexAttribArray(slot);
    }
}

void RenderSystem::Gpu::DrawRange(std::vector<DrawItem>::iterator begin, std::vector<DrawItem>::iterator end) {
    for (auto it = begin; it != end; ++it) Draw(*it);
}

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
        while (run != end && run->mesh == it->mesh && run->subMesh == it->subMesh && run->material == it->material &&
               run->receiveShadows == it->receiveShadows && !run->batch && run->distance - it->distance <= it->size)
            ++run;
        if (instancing && !it->batch && run - it >= kFewestCopies) {
            runs.push_back({it, run});
        } else {
            for (auto one = it; one != run; ++one) runs.push_back({one, one + 1});
        }
        it = run;
    }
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
