// The renderer's own pieces shared by its sources: what one draw is, the GL state of a render
// system, and small functions on materials, matrices and boxes. Internal to the renderer.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/render/Gl.h"
#include "engine/render/GpuContext.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Programs.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShadowCube.h"
#include "engine/render/ShadowMap.h"
#include "engine/render/SkyEnvironment.h"

namespace zx::render::detail {

struct DrawItem {
    Mesh* mesh;
    int subMesh;
    const Material* material;
    Mat4 model;
    float distance;
    int queue;
    bool receiveShadows;
    int order = 0;       // as gathered
    bool batch = false;  // a merged batch: drawn alone
    float size = 0;      // the length of its box's diagonal
    /// The first of the materials that draw as its own does but for their colour: copies of
    /// one look may go as one instanced draw, each in the colour of its own material.
    const Material* look = nullptr;
    Vec4 color{1};  // its material's colour as the lit program takes it: linear, and alpha
};

/// What a material sets for the lit program to draw with, all but its colour.
struct Look {
    const Shader* shader = nullptr;
    int queue = 0;
    CullMode cull = CullMode::Back;
    Texture* main = nullptr;
    Texture* bump = nullptr;  // a normal map, or none when the program reads none
    Texture* roughness = nullptr;
    Vec4 surface{0}, emission{0}, water{0}, mainST{0};

    /// Values alike to the bit, so that either draws the same pixels.
    bool operator==(const Look& o) const {
        return shader == o.shader && queue == o.queue && cull == o.cull && main == o.main && bump == o.bump &&
               roughness == o.roughness && std::memcmp(&surface, &o.surface, sizeof(Vec4) * 4) == 0;
    }
};
static_assert(offsetof(Look, water) == offsetof(Look, surface) + 2 * sizeof(Vec4) &&
              offsetof(Look, mainST) == offsetof(Look, surface) + 3 * sizeof(Vec4));

inline Look LookOf(const Material& m) {
    Look l;
    ShaderKind kind = m.GetShader().Kind();
    l.shader = &m.GetShader();
    l.queue = m.RenderQueue();
    l.cull = m.cull;
    auto main = m.MainTexture();
    l.main = (main ? main : Texture::White()).get();
    if (m.HasProperty("_BumpMap") && kind != ShaderKind::Water) l.bump = m.GetTexture("_BumpMap").get();
    if (m.HasProperty("_RoughnessMap")) l.roughness = m.GetTexture("_RoughnessMap").get();
    if (kind == ShaderKind::Highlight)
        l.surface = Vec4(m.GetFloat("_Edges"), m.GetFloat("_EdgeWidth"), m.GetFloat("_Fill"), m.GetFloat("_Stripes"));
    else
        l.surface = Vec4(m.GetFloat("_Roughness"), m.GetFloat("_Metallic"),
                         m.HasProperty("_BumpScale") ? m.GetFloat("_BumpScale") : 1.0f, m.GetFloat("_Cutoff"));
    Color e = m.GetColor("_EmissionColor").Linear();
    l.emission = Vec4(e.r, e.g, e.b, 0);
    l.water = Vec4(m.GetFloat("_WaveScale"), m.GetFloat("_WaveSpeed"), 0, 0);
    Vec2 scale = m.GetTextureScale("_MainTex"), offset = m.GetTextureOffset("_MainTex");
    l.mainST = Vec4(scale.x, scale.y, offset.x, offset.y);
    return l;
}

/// The colour that a material draws in: linear, and its alpha.
inline Vec4 ColorOf(const Material& m) {
    Color c = m.GetShader().Kind() == ShaderKind::Unlit || m.HasProperty("_Color") ? m.GetColor() : Color::White();
    Color lc = c.Linear();
    return Vec4(lc.r, lc.g, lc.b, c.a);
}

inline Mat3 NormalMatrix(const Mat4& model) {
    Mat3 linear(model);
    float det = glm::determinant(linear);
    // A flattened object has no inverse; its normals then keep their direction.
    if (!std::isfinite(det) || std::abs(det) < 1e-12f) return linear;
    return glm::inverseTranspose(linear);
}

inline bool SeenBy(uint32_t cullingMask, int layer) {
    return layer < 0 || layer > 31 || ((cullingMask >> layer) & 1u);
}

inline bool Drawable(const Material* m) {
    return m && !m->GetShader().IsSky();
}

inline bool CastsShadow(const Material* m) {
    if (!Drawable(m)) return false;
    ShaderKind k = m->GetShader().Kind();
    return k == ShaderKind::Standard && m->RenderQueue() < queue::kOverlay;
}

/// Distance for sorting; a NaN would break the sort's ordering, so it counts as 0.
inline float SortDistance(Vec3 a, Vec3 b) {
    float d = glm::distance(a, b);
    return std::isfinite(d) ? d : 0.0f;
}

inline void HashIn(uint64_t& h, uint64_t v) {
    h = (h ^ v) * 0x100000001B3ull;
}

/// A multisampled colour and depth buffer that a camera draws into before it is resolved onto
/// the screen.
struct MultisampleTarget {
    GLuint framebuffer = 0, color = 0, depth = 0;
    int width = 0, height = 0, samples = 0;
    uint64_t epoch = 0;

    MultisampleTarget() = default;
    MultisampleTarget(const MultisampleTarget&) = delete;
    MultisampleTarget& operator=(const MultisampleTarget&) = delete;
    ~MultisampleTarget() {
        if (framebuffer && epoch == ContextEpoch()) {
            glDeleteFramebuffers(1, &framebuffer);
            glDeleteRenderbuffers(1, &color);
            glDeleteRenderbuffers(1, &depth);
        }
    }

    void Bind(int w, int h, int s) {
        if (epoch != ContextEpoch()) framebuffer = color = depth = 0, width = 0, epoch = ContextEpoch();
        if (!framebuffer) {
            glGenFramebuffers(1, &framebuffer);
            glGenRenderbuffers(1, &color);
            glGenRenderbuffers(1, &depth);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        if (w == width && h == height && s == samples) return;
        width = w, height = h, samples = s;
        glBindRenderbuffer(GL_RENDERBUFFER, color);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, s, GL_RGBA8, w, h);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, s, GL_DEPTH24_STENCIL8, w, h);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
    }
};

inline bool SphereTouchesBox(Vec3 centre, float radius, const Bounds& box) {
    Vec3 nearest = glm::clamp(centre, box.min, box.max);
    return glm::dot(nearest - centre, nearest - centre) <= radius * radius;
}

}  // namespace zx::render::detail

namespace zx::render {

using detail::DrawItem;
using detail::Look;
using detail::MultisampleTarget;

struct RenderSystem::Gpu {
    ~Gpu() {
        if (instanceBuffer && instanceEpoch == ContextEpoch()) glDeleteBuffers(1, &instanceBuffer);
    }

    ShadowMap shadow;
    ShadowCube pointShadow;
    MultisampleTarget multisample;
    SkyEnvironment sky;
    std::vector<DrawItem> items;
    /// What DrawOpaque draws at once: one item, or copies drawn as one instanced draw.
    struct Run {
        std::vector<DrawItem>::iterator first, last;
    };
    std::vector<Run> runs;
    GLuint program = 0;
    const Material* material = nullptr;

    void BindMaterial(const LitProgram& p, const Material& m);
    bool instancing = true;
    GLuint instanceBuffer = 0;
    size_t instanceCapacity = 0;
    uint64_t instanceEpoch = 0;
    struct Instance {
        Mat4 model;
        Mat3 normal;
        Vec4 color;
    };
    std::vector<Instance> instances;
    /// The looks met so far in a frame, each with the first material that has it.
    std::vector<std::pair<Look, const Material*>> looks;

    /// Gives items sorted by material the first material of their look, and their colour.
    void FindLooks(std::vector<DrawItem>::iterator begin, std::vector<DrawItem>::iterator end);

    void Draw(const DrawItem& item);
    /// Draws items [begin, end), which share mesh, sub-mesh and look, in one call.
    void DrawInstanced(std::vector<DrawItem>::iterator begin, std::vector<DrawItem>::iterator end);
    void DrawRange(std::vector<DrawItem>::iterator begin, std::vector<DrawItem>::iterator end);
    /// Draws sorted opaque items, runs of copies of one sub-mesh with one material at once.
    void DrawOpaque(std::vector<DrawItem>::iterator begin, std::vector<DrawItem>::iterator end);
};

}  // namespace zx::render
