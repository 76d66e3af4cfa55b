#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cstring>
#include <tuple>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/component_wise.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/Gl.h"
#include "engine/render/GlInfo.h"
#include "engine/render/GpuContext.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Programs.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/render/RenderStats.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ShadowMap.h"
#include "engine/render/SkyEnvironment.h"
#include "engine/render/StaticBatcher.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace zx::render {

namespace {

bool& DrawingFlag() {
    static bool on = true;
    return on;
}

struct DrawItem {
    Mesh* mesh;
    int subMesh;
    const Material* material;
    Mat4 model;
    float distance;
    int queue;
    bool receiveShadows;
    int order = 0;  // as gathered
};

Mat3 NormalMatrix(const Mat4& model) {
    Mat3 linear(model);
    float det = glm::determinant(linear);
    // A flattened object has no inverse; its normals then keep their direction.
    if (!std::isfinite(det) || std::abs(det) < 1e-12f) return linear;
    return glm::inverseTranspose(linear);
}

bool SeenBy(const Camera& camera, int layer) {
    return layer < 0 || layer > 31 || ((camera.cullingMask >> layer) & 1u);
}

bool Drawable(const Material* m) {
    return m && !m->GetShader().IsSky();
}

bool CastsShadow(const Material* m) {
    if (!Drawable(m)) return false;
    ShaderKind k = m->GetShader().Kind();
    return k == ShaderKind::Standard && m->RenderQueue() < queue::kOverlay;
}

/// Distance for sorting; a NaN would break the sort's ordering, so it counts as 0.
float SortDistance(Vec3 a, Vec3 b) {
    float d = glm::distance(a, b);
    return std::isfinite(d) ? d : 0.0f;
}

void HashIn(uint64_t& h, uint64_t v) {
    h = (h ^ v) * 0x100000001B3ull;
}

}  // namespace

/// A multisampled colour and depth buffer that a camera draws into before it is resolved onto
/// the screen.
struct MultisampleTarget {
    GLuint framebuffer = 0, color = 0, depth = 0;
    int width = 0, height = 0, samples = 0;
    uint64_t epoch = 0;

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

int AutoSamples(int setting) {
    if (setting >= 0) return setting;
    static uint64_t epoch = 0;
    static bool software = true;
    if (epoch != ContextEpoch()) software = GlInfo::Query().software, epoch = ContextEpoch();
    return software ? 1 : 4;
}

struct RenderSystem::Gpu {
    ShadowMap shadow;
    MultisampleTarget multisample;
    SkyEnvironment sky;
    std::vector<DrawItem> items;
    GLuint program = 0;
    const Material* material = nullptr;

    void BindMaterial(const LitProgram& p, const Material& m, bool normalMap, bool roughnessMap);
    void Draw(const DrawItem& item);
    void DrawRange(std::vector<DrawItem>::iterator begin, std::vector<DrawItem>::iterator end);
};

RenderSystem::RenderSystem() : batcher_(std::make_unique<StaticBatcher>()), gpu_(std::make_unique<Gpu>()) {}
RenderSystem::~RenderSystem() = default;

RenderSystem& RenderSystem::Of(Scene& scene) {
    if (auto* s = scene.GetSystem<RenderSystem>()) return *s;
    return scene.AddSystem<RenderSystem>();
}

void RenderSystem::SetDrawing(bool on) {
    DrawingFlag() = on;
}
bool RenderSystem::Drawing() {
    return DrawingFlag();
}

void RenderSystem::Add(Camera& c) {
    cameras_.Insert(&c);
}
void RenderSystem::Remove(Camera& c) {
    cameras_.Erase(&c);
}
void RenderSystem::Add(Light& l) {
    lights_.Insert(&l);
}
void RenderSystem::Remove(Light& l) {
    lights_.Erase(&l);
}
void RenderSystem::Add(MeshRenderer& r) {
    renderers_.Insert(&r);
    if (r.batched) batcher_->Add(r);
}
void RenderSystem::Remove(MeshRenderer& r) {
    renderers_.Erase(&r);
    batcher_->Remove(r);
    if (r.visible_) {
        r.visible_ = false;
        if (r.onVisibilityChanged) r.onVisibilityChanged(false);
    }
}

void RenderSystem::Add(ReflectionProbe& p) {
    probes_.Insert(&p);
}
void RenderSystem::Remove(ReflectionProbe& p) {
    probes_.Erase(&p);
}

void RenderSystem::Render() {
    GLint framebuffer = 0, viewport[4] = {};
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    glGetIntegerv(GL_VIEWPORT, viewport);
    Camera::SetScreenSize({viewport[2], viewport[3]});

    // By depth, and in the order they were enabled among equals.
    std::vector<std::pair<int, Camera*>> byDepth;
    for (Camera* c : cameras_) byDepth.emplace_back(int(byDepth.size()), c);
    std::sort(byDepth.begin(), byDepth.end(), [](auto& a, auto& b) {
        return a.second->depth != b.second->depth ? a.second->depth < b.second->depth : a.first < b.first;
    });
    std::vector<Camera*> cameras;
    cameras.reserve(byDepth.size());
    for (auto& [order, c] : byDepth) cameras.push_back(c);

    // Visibility, from one camera.
    Camera* eye = nullptr;
    for (Camera* c : cameras)
        if (c->IsActive() && c->visibilitySource && !c->target) {
            eye = c;
            break;
        }
    std::vector<Handle<MeshRenderer>> changed;
    {
        Frustum frustum = eye ? Frustum(eye->ViewProjection()) : Frustum();
        for (MeshRenderer* r : renderers_) {
            bool visible = eye && r->mesh && SeenBy(*eye, r->Object().layer) && frustum.Intersects(r->WorldBounds());
            if (visible != r->visible_) {
                r->visible_ = visible;
                if (r->onVisibilityChanged) changed.emplace_back(r);
            }
        }
    }

    if (Drawing()) {
        for (ReflectionProbe* p : probes_) p->pending_ = false;
        // Renderers marked batched after they were enabled join now.
        for (MeshRenderer* r : renderers_)
            if (r->batched != batcher_->Contains(*r)) r->batched ? batcher_->Add(*r) : batcher_->Remove(*r);
        batcher_->Update();
        for (Camera* c : cameras) {
            if (!c->IsActive()) continue;
            glBindFramebuffer(GL_FRAMEBUFFER, GLuint(framebuffer));
            glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
            DrawCamera(*c);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, GLuint(framebuffer));
        glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
        // Leave GL as those who draw after us (the GUI) expect it.
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glDisable(GL_BLEND);
        glDisable(GL_POLYGON_OFFSET_FILL);
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
        glFrontFace(GL_CCW);
        glUseProgram(0);
        glBindVertexArray(0);
        glActiveTexture(GL_TEXTURE0);
        gpu_->program = 0, gpu_->material = nullptr;
    }

    for (auto& h : changed)
        if (MeshRenderer* r = h.Get(); r && r->onVisibilityChanged) r->onVisibilityChanged(r->visible_);
}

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

void RenderSystem::Gpu::DrawRange(std::vector<DrawItem>::iterator begin, std::vector<DrawItem>::iterator end) {
    for (auto it = begin; it != end; ++it) Draw(*it);
}

void RenderSystem::DrawCamera(Camera& camera) {
    Gpu& g = *gpu_;
    GLint screen = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &screen);
    GLint screenViewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, screenViewport);

    FrameUniforms f;
    f.viewProj = camera.ViewProjection();
    f.invViewProj = glm::inverse(f.viewProj);
    Vec3 eye = camera.Object().Position();
    f.camera = Vec4(eye, float(std::fmod(Time::Current().time, 3600.0)));
    Frustum frustum(f.viewProj);

    Light* sun = settings.sun.Get();
    if (sun && (!sun->IsActive() || sun->type != LightType::Directional)) sun = nullptr;
    if (sun) {
        f.sunDir = Vec4(-SafeNormalize(sun->Object().Forward()), 1);
        f.sunColor = Vec4(sun->Radiance(), 0);
    }

    // The sun's shadows: redrawn only when the map would show something else.
    bool shadows = sun && sun->shadows && sun->shadowStrength > 0 && settings.shadowDistance > 0;
    if (shadows) {
        g.shadow.Fit(camera, sun->Object().Forward(), settings.shadowDistance, settings.shadowResolution);
        Frustum lightFrustum(g.shadow.LightViewProjection());
        uint64_t signature = 0xCBF29CE484222325ull;
        const float* lm = glm::value_ptr(g.shadow.LightViewProjection());
        for (int i = 0; i < 16; i++) {
            uint32_t bits;
            std::memcpy(&bits, &lm[i], 4);
            HashIn(signature, bits);
        }
        for (MeshRenderer* r : renderers_) {
            if (r->castShadows == ShadowCasting::Off || !r->mesh) continue;
            HashIn(signature, reinterpret_cast<uintptr_t>(r));
            HashIn(signature, r->Object().TransformVersion());
            HashIn(signature, r->mesh->Version());
            HashIn(signature, r->MaterialsSignature());
            HashIn(signature, uint64_t(r->castShadows) + (r->batched ? 8 : 0));
        }
        if (signature != g.shadow.signature) {
            g.shadow.BindForDrawing();
            g.shadow.signature = signature;
            Stats().shadowMapRenders++;
            glDepthMask(GL_TRUE);
            glEnable(GL_DEPTH_TEST);
            glDepthFunc(GL_LEQUAL);
            glDisable(GL_BLEND);
            glClear(GL_DEPTH_BUFFER_BIT);
            glEnable(GL_POLYGON_OFFSET_FILL);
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
            for (auto& b : batcher_->Batches()) {
                if (b->members.empty() || b->shadows == ShadowCasting::Off || !CastsShadow(b->material.get())) continue;
                if (!lightFrustum.Intersects(b->bounds)) continue;
                cull(b->shadows);
                glUniformMatrix4fv(sp.model, 1, GL_FALSE, glm::value_ptr(identity));
                b->mesh.Bind();
                gl::DrawTriangles(GLsizei(b->mesh.IndexCount(0)), b->mesh.IndexOffset(0));
            }
            for (MeshRenderer* r : renderers_) {
                if (r->castShadows == ShadowCasting::Off || !r->mesh || batcher_->Contains(*r)) continue;
                if (!lightFrustum.Intersects(r->WorldBounds())) continue;
                cull(r->castShadows);
                Mat4 model = r->Object().LocalToWorld();
                glUniformMatrix4fv(sp.model, 1, GL_FALSE, glm::value_ptr(model));
                r->mesh->Bind();
                for (int s = 0; s < r->mesh->SubMeshCount(); s++)
                    if (CastsShadow(r->MaterialFor(s).get()))
                        gl::DrawTriangles(GLsizei(r->mesh->IndexCount(s)), r->mesh->IndexOffset(s));
            }
            glDisable(GL_POLYGON_OFFSET_FILL);
        }
        f.shadowMatrix = g.shadow.TextureMatrix();
        f.shadow = Vec4(g.shadow.TexelSize(), 0.03f / g.shadow.DepthRange(), settings.shadowDistance,
                        Clamp01(sun->shadowStrength));
    }

    if (settings.fog) {
        Color fc = settings.fogColor.Linear();
        float mode = settings.fogMode == FogMode::Linear ? 1 : settings.fogMode == FogMode::Exponential ? 2 : 3;
        f.fogColor = Vec4(fc.r, fc.g, fc.b, mode);
        f.fog = Vec4(std::max(0.0f, settings.fogDensity), settings.fogStart, settings.fogEnd, 0);
    }
    f.fog.w = camera.target ? 0 : 1;  // a render texture is sRGB and encodes by itself

    g.sky.Apply(settings, f);
    // The smallest probe around the eye sets how strongly the sky is reflected.
    const ReflectionProbe* probe = nullptr;
    for (ReflectionProbe* p : probes_)
        if (p->IsActive() && p->Contains(eye) && (!probe || glm::compMul(p->size) < glm::compMul(probe->size)))
            probe = p;
    if (probe) f.ambSky.w = std::max(0.0f, probe->intensity);

    // The nearest point lights that reach into the view.
    std::vector<std::tuple<float, int, Light*>> points;
    for (Light* l : lights_)
        if (l->IsActive() && l->type == LightType::Point && l->intensity > 0 && l->range > 0 &&
            frustum.Intersects(l->Object().Position(), l->range))
            points.emplace_back(glm::distance(l->Object().Position(), eye) - l->range, int(points.size()), l);
    std::sort(points.begin(), points.end());
    int count = std::min<int>(int(points.size()), kMaxPointLights);
    for (int i = 0; i < count; i++) {
        Light* l = std::get<2>(points[size_t(i)]);
        f.pointPos[size_t(i)] = Vec4(l->Object().Position(), l->range);
        f.pointColor[size_t(i)] = Vec4(l->Radiance(), 0);
    }
    f.counts.x = count;
    Programs::Current().SetFrame(f);

    // Where to draw.
    Vec2 full;
    if (camera.target) {
        camera.target->BindFramebuffer();
        full = Vec2(float(camera.target->Width()), float(camera.target->Height()));
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, GLuint(screen));
        full = Vec2(float(screenViewport[2]), float(screenViewport[3]));
    }
    const Rect& r = camera.viewport;
    GLint vx = GLint(std::lround(r.x * full.x)), vy = GLint(std::lround(r.y * full.y));
    GLsizei vw = std::max(1, int(std::lround(r.width * full.x))), vh = std::max(1, int(std::lround(r.height * full.y)));
    if (!camera.target) vx += screenViewport[0], vy += screenViewport[1];
    // Multisampling needs a camera that clears: what lay on the screen before is not in the buffer.
    GLint maxSamples = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    int samples = std::min(AutoSamples(settings.msaaSamples), int(maxSamples));
    bool multisampled =
        samples > 1 && !camera.target && (camera.clear == ClearMode::Sky || camera.clear == ClearMode::SolidColor);
    // A resolve must copy to the same rectangle it reads, so the buffer spans the screen.
    if (multisampled) g.multisample.Bind(vx + vw, vy + vh, samples);
    glViewport(vx, vy, vw, vh);
    glScissor(vx, vy, vw, vh);
    glEnable(GL_SCISSOR_TEST);

    bool drawSky = camera.clear == ClearMode::Sky && settings.sky && settings.sky->GetShader().IsSky();
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    if (camera.clear == ClearMode::Nothing) {
    } else if (camera.clear == ClearMode::DepthOnly) {
        glClear(GL_DEPTH_BUFFER_BIT);
    } else {
        Color bg = camera.target ? camera.background.Linear() : camera.background;
        glClearColor(bg.r, bg.g, bg.b, bg.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    if (shadows) {
        glActiveTexture(GL_TEXTURE0 + kUnitShadow);
        glBindTexture(GL_TEXTURE_2D, g.shadow.Texture());
    }

    // What to draw.
    auto& items = g.items;
    items.clear();
    for (auto& b : batcher_->Batches()) {
        if (b->members.empty() || !SeenBy(camera, b->layer) || !frustum.Intersects(b->bounds)) continue;
        items.push_back({&b->mesh, 0, b->material.get(), Mat4(1), SortDistance(b->bounds.Center(), eye),
                         b->material->RenderQueue(), b->receiveShadows});
    }
    for (MeshRenderer* mr : renderers_) {
        if (!mr->mesh || !SeenBy(camera, mr->Object().layer)) continue;
        Bounds bounds = mr->WorldBounds();
        if (!frustum.Intersects(bounds)) continue;
        bool merged = batcher_->Contains(*mr);
        Mat4 model = mr->Object().LocalToWorld();
        float distance = SortDistance(bounds.Center(), eye);
        for (int s = 0; s < mr->mesh->SubMeshCount(); s++) {
            const Material* m = mr->MaterialFor(s).get();
            if (!Drawable(m) || (merged && !m->Transparent())) continue;
            items.push_back({mr->mesh.get(), s, m, model, distance, m->RenderQueue(), mr->receiveShadows});
        }
    }
    for (size_t i = 0; i < items.size(); i++) items[i].order = int(i);
    auto firstOverlay = std::partition(items.begin(), items.end(), [](auto& i) { return i.queue < queue::kOverlay; });
    auto firstTransparent =
        std::partition(firstOverlay, items.end(), [](auto& i) { return i.queue < queue::kTransparent; });
    auto byState = [](const DrawItem& a, const DrawItem& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.material->ShaderPtr() != b.material->ShaderPtr())
            return a.material->ShaderPtr().get() < b.material->ShaderPtr().get();
        if (a.material != b.material) return a.material < b.material;
        return a.distance != b.distance ? a.distance < b.distance : a.order < b.order;
    };
    std::sort(items.begin(), firstOverlay, byState);
    // Overlays keep the order of their sub-meshes within a queue: the later one shows on top.
    std::sort(firstOverlay, firstTransparent,
              [](auto& a, auto& b) { return a.queue != b.queue ? a.queue < b.queue : a.order < b.order; });
    std::sort(firstTransparent, items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        return a.distance != b.distance ? a.distance > b.distance : a.order < b.order;
    });

    g.program = 0, g.material = nullptr;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    glDisable(GL_POLYGON_OFFSET_FILL);
    g.DrawRange(items.begin(), firstOverlay);

    if (drawSky) {
        // After the opaque things, so that only the pixels they left are shaded.
        glDepthMask(GL_FALSE);
        glDisable(GL_CULL_FACE);
        glUseProgram(Programs::Current().Sky());
        g.program = 0;
        glBindVertexArray(Programs::Current().EmptyVertexArray());
        glDrawArrays(GL_TRIANGLES, 0, 3);
        Stats().drawCalls++;
        Stats().triangles++;
    }

    // Overlays lie on the surfaces below them: same depth, nudged towards the eye.
    glDepthMask(GL_FALSE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1, -2);
    g.DrawRange(firstOverlay, firstTransparent);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    g.DrawRange(firstTransparent, items.end());

    glDisable(GL_BLEND);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    if (multisampled) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, g.multisample.framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(screen));
        glBlitFramebuffer(vx, vy, vx + vw, vy + vh, vx, vy, vx + vw, vy + vh, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    if (camera.target || multisampled) glBindFramebuffer(GL_FRAMEBUFFER, GLuint(screen));
    glViewport(screenViewport[0], screenViewport[1], screenViewport[2], screenViewport[3]);
}

}  // namespace zx::render
