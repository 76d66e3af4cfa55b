#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <tuple>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/component_wise.hpp>

#include "base/FetchAhead.h"
#include "engine/render/Camera.h"
#include "engine/render/FramePicture.h"
#include "engine/render/Frustum.h"
#include "engine/render/Gl.h"
#include "engine/render/GlInfo.h"
#include "engine/render/GpuContext.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Programs.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/render/RenderInternals.h"
#include "engine/render/RenderStats.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ShadowCube.h"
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

int AutoSamples(int setting) {
    if (setting >= 0) return setting;
    static uint64_t epoch = 0;
    static bool software = true;
    if (epoch != ContextEpoch()) software = GlInfo::Query().software, epoch = ContextEpoch();
    return software ? 1 : 4;
}

}  // namespace

using namespace detail;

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
    if (cullEye_ == &c) cullEye_ = nullptr;
}
void RenderSystem::Add(Light& l) {
    lights_.Insert(&l);
}
void RenderSystem::Remove(Light& l) {
    lights_.Erase(&l);
}
void RenderSystem::Add(MeshRenderer& r) {
    renderers_.Insert(&r);
    r.system_ = this;
    if (r.Batched())
        batcher_->Add(r);
    else
        unbatched_.Insert(&r);
}
void RenderSystem::Remove(MeshRenderer& r) {
    renderers_.Erase(&r);
    unbatched_.Erase(&r);
    r.system_ = nullptr;
    batcher_->Remove(r);
    if (r.visible_) {
        r.visible_ = false;
        // While the scene is torn down, whoever listens may already be gone.
        if (r.onVisibilityChanged && !r.GetScene().TearingDown()) r.onVisibilityChanged(false);
    }
}

void RenderSystem::Rebatch(MeshRenderer& r) {
    if (r.Batched())
        batcher_->Add(r), unbatched_.Erase(&r);
    else
        batcher_->Remove(r), unbatched_.Insert(&r);
}

void RenderSystem::Add(ReflectionProbe& p) {
    probes_.Insert(&p);
}
void RenderSystem::Remove(ReflectionProbe& p) {
    probes_.Erase(&p);
}

void RenderSystem::Add(LineRenderer& l) {
    lines_.Insert(&l);
}
void RenderSystem::Remove(LineRenderer& l) {
    lines_.Erase(&l);
}

void RenderSystem::Render() {
    GLint framebuffer = 0, viewport[4] = {};
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    glGetIntegerv(GL_VIEWPORT, viewport);
    Camera::SetScreenSize({viewport[2], viewport[3]});
    gl::FrameBegins();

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
        auto cull = [&](MeshRenderer* r) {
            bool visible = eye && r->GetMesh() && SeenBy(eye->cullingMask, r->Object().Layer()) &&
                           frustum.Intersects(r->WorldBounds());
            if (visible != r->visible_) {
                r->visible_ = visible;
                if (r->onVisibilityChanged) changed.emplace_back(r);
            }
        };
        // While the view stays as it was, a batched renderer's visibility changes only with what
        // the batcher is told of; the others are culled at every frame.
        bool sameView =
            eye && eye == cullEye_ && eye->cullingMask == cullMask_ && eye->ViewProjection() == cullViewProjection_;
        cullEye_ = eye;
        if (eye) cullMask_ = eye->cullingMask, cullViewProjection_ = eye->ViewProjection();
        batcher_->TakeMayHaveChanged(mayHaveChanged_);
        if (sameView) {
            for (MeshRenderer* r : unbatched_) cull(r);
            for (const Handle<MeshRenderer>& h : mayHaveChanged_)
                if (MeshRenderer* r = h.Get(); r && r->system_ == this) cull(r);
        } else {
            // Each renderer, and then its object and mesh, is fetched some renderers ahead: they lie
            // apart in memory, and a large world has thousands of them.
            WalkFetchingAhead(
                renderers_, 8,
                [](const MeshRenderer* next) {
                    __builtin_prefetch(next);
                    __builtin_prefetch(&next->GetMesh());
                    __builtin_prefetch(static_cast<const void*>(&next->boundsMesh_));
                },
                4,
                [](const MeshRenderer* next) {
                    __builtin_prefetch(&next->Object());
                    if (next->GetMesh()) __builtin_prefetch(next->GetMesh().get());
                },
                cull);
        }
    }

    if (Drawing()) {
        std::array<int, 4> screen{viewport[0], viewport[1], viewport[2], viewport[3]};
        // A window that keeps its last picture skips a scene that would look the same. Where
        // every frame is drawn (play, the driver), nothing compares the hash: its walk over
        // every renderer is left out, and turning the comparison on starts a new epoch, which
        // no hash kept from before can match.
        uint64_t signature = FramePicture::OnChangeOnly() ? PictureSignature(cameras, screen) : 0;
        FramePicture::DrawLayer(signature, drawnSignature_, [this, cameras = std::move(cameras), framebuffer, screen] {
            DrawCameras(cameras, unsigned(framebuffer), screen);
        });
    }

    for (auto& h : changed)
        if (MeshRenderer* r = h.Get(); r && r->onVisibilityChanged) r->onVisibilityChanged(r->visible_);
}

void RenderSystem::UpdateBatches() {
    batcher_->Update();
}

void RenderSystem::DrawCameras(const std::vector<Camera*>& cameras, unsigned framebuffer, std::array<int, 4> viewport) {
    for (ReflectionProbe* p : probes_)
        if (p->IsActive() && p->RenderPending()) CaptureProbe(*p);
    UpdateBatches();
    // Drawing changes no renderer, so the cameras need not check every batched one again.
    batchesCurrent_ = true;
    for (Camera* c : cameras) {
        if (!c->IsActive()) continue;
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
        DrawCamera(*c);
    }
    batchesCurrent_ = false;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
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

void RenderSystem::DrawCamera(Camera& camera) {
    // Drawn outside a frame (a thumbnail), the batches may not have seen the latest changes.
    struct Restore {
        bool& current;
        bool was;
        ~Restore() { current = was; }
    } restore{batchesCurrent_, batchesCurrent_};
    if (!restore.was) UpdateBatches(), batchesCurrent_ = true;
    View v;
    v.view = camera.ViewMatrix();
    v.projection = camera.ProjectionMatrix();
    v.eye = camera.Object().Position();
    v.cullingMask = camera.cullingMask;
    v.clear = camera.clear;
    v.background = camera.background;
    v.lens = &camera;
    v.texture = camera.target.get();
    v.viewport = camera.viewport;
    DrawView(v);
}

void RenderSystem::DrawView(const View& v) {
    Gpu& g = *gpu_;
    const bool offscreen = v.texture || v.probe;
    GLint screen = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &screen);
    GLint screenViewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, screenViewport);

    FrameUniforms f;
    f.viewProj = v.projection * v.view;
    f.invViewProj = glm::inverse(f.viewProj);
    Vec3 eye = v.eye;
    f.camera = Vec4(eye, float(std::fmod(Time::Current().time, 3600.0)));
    Frustum frustum(f.viewProj);

    Light* sun = settings.sun.Get();
    if (sun && (!sun->IsActive() || sun->type != LightType::Directional)) sun = nullptr;
    if (sun) {
        f.sunDir = Vec4(-SafeNormalize(sun->Object().Forward()), 1);
        f.sunColor = Vec4(sun->Radiance(), 0);
    }

    // The sun's shadows: redrawn only when the map would show something else.
    bool shadows = sun && sun->shadows && sun->shadowStrength > 0 && settings.shadowDistance > 0 &&
                   (v.lens || g.shadow.TexelSize() > 0);
    if (shadows) {
        DrawSunShadow(v, *sun);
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
    f.fog.w = offscreen ? 0 : 1;  // render textures and probes are sRGB and encode by themselves

    g.sky.Apply(settings, f);
    // The smallest probe around the eye sets how strongly the sky is reflected.
    const ReflectionProbe* probe = nullptr;
    for (ReflectionProbe* p : probes_)
        if (p->IsActive() && p->Contains(eye) && (!probe || glm::compMul(p->size) < glm::compMul(probe->size)))
            probe = p;
    if (probe) f.ambSky.w = std::max(0.0f, probe->intensity);
    // A probe that has been captured is reflected instead of the sky; one being captured is not.
    if (probe && !v.probe && probe->captured_) {
        f.probe = Vec4(1, std::log2(float(ReflectionProbe::kResolution)), 0, 0);
        glActiveTexture(GL_TEXTURE0 + kUnitProbe);
        glBindTexture(GL_TEXTURE_CUBE_MAP, probe->cube_);
    }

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

    // The nearest point light with shadows casts them; its map is redrawn when what it sees changes.
    const Light* pointShadow = nullptr;
    for (int i = 0; i < count; i++) {
        Light* l = std::get<2>(points[size_t(i)]);
        if (!l->shadows || l->shadowStrength <= 0) continue;
        DrawPointShadow(*l);
        pointShadow = l;
        f.pointShadow = Vec4(float(i), ShadowCube::kNear, l->range, 0.0002f);
        glActiveTexture(GL_TEXTURE0 + kUnitPointShadow);
        glBindTexture(GL_TEXTURE_CUBE_MAP, g.pointShadow.Texture());
        break;
    }
    // Lit programs leave out point lights and their shadows, and probes, where the scene has none,
    // rather than where the view has none, so that a light coming into view or a probe's capture
    // does not make a program anew.
    bool scenePoints = false, scenePointShadows = false;
    for (const Light* l : lights_)
        if (l->type == LightType::Point) scenePoints = true, scenePointShadows = scenePointShadows || l->shadows;
    Programs::Current().SetFrame(f, ViewSwitches::Of(f, scenePoints, scenePointShadows, !probes_.Empty()));
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(screen));

    // Where to draw.
    Vec2 full;
    if (v.texture) {
        v.texture->BindFramebuffer();
        full = Vec2(float(v.texture->Width()), float(v.texture->Height()));
    } else if (v.probe) {
        v.probe->BindFace(v.face);
        full = Vec2(float(ReflectionProbe::kResolution));
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, GLuint(screen));
        full = Vec2(float(screenViewport[2]), float(screenViewport[3]));
    }
    const Rect& r = v.viewport;
    GLint vx = GLint(std::lround(r.x * full.x)), vy = GLint(std::lround(r.y * full.y));
    GLsizei vw = std::max(1, int(std::lround(r.width * full.x))), vh = std::max(1, int(std::lround(r.height * full.y)));
    if (!offscreen) vx += screenViewport[0], vy += screenViewport[1];
    // Multisampling needs a camera that clears: what lay on the screen before is not in the buffer.
    GLint maxSamples = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    int samples = std::min(AutoSamples(settings.msaaSamples), int(maxSamples));
    bool multisampled = samples > 1 && !offscreen && (v.clear == ClearMode::Sky || v.clear == ClearMode::SolidColor);
    // A resolve must copy to the same rectangle it reads, so the buffer spans the screen.
    if (multisampled) g.multisample.Bind(vx + vw, vy + vh, samples);
    glViewport(vx, vy, vw, vh);
    glScissor(vx, vy, vw, vh);
    glEnable(GL_SCISSOR_TEST);

    bool drawSky = v.clear == ClearMode::Sky && settings.sky && settings.sky->GetShader().IsSky();
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    if (v.clear == ClearMode::Nothing) {
    } else if (v.clear == ClearMode::DepthOnly) {
        glClear(GL_DEPTH_BUFFER_BIT);
    } else {
        Color bg = offscreen ? v.background.Linear() : v.background;
        glClearColor(bg.r, bg.g, bg.b, bg.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    if (shadows) {
        glActiveTexture(GL_TEXTURE0 + kUnitShadow);
        glBindTexture(GL_TEXTURE_2D, g.shadow.Texture());
    }

    // What to draw. A mesh with coarser versions is drawn from the coarsest that strays less
    // than half a pixel from it where it stands. Only plain opaque paint may take one: texture
    // coordinates, which overlays and highlights use too, do not follow the surface as closely.
    // Nor may a mesh within reach of the point light's shadows, which the full mesh casts and
    // whose depth test leaves no room for a surface that lies inside that one.
    const bool perspective = v.projection[3][3] == 0;
    const float pixelsPerUnit = 0.5f * float(vh) * std::abs(v.projection[1][1]);
    auto meshFor = [&](MeshRenderer& mr, const Bounds& bounds, const Mat4& model) {
        Mesh& mesh = *mr.GetMesh();
        if (!mesh.HasCoarser() || !(pixelsPerUnit > 0)) return &mesh;
        for (const auto& m : mr.Materials())
            if (!m || m->HasTextures() || m->RenderQueue() >= queue::kOverlay) return &mesh;
        float reach = 0.5f * glm::length(bounds.Size());
        if (pointShadow &&
            glm::distance(bounds.Center(), pointShadow->Object().Position()) < pointShadow->range + reach)
            return &mesh;
        float allowed = 0.5f / pixelsPerUnit;
        if (perspective) {
            // A flat picture magnifies what lies off its middle by 1 + tan² of the angle.
            Vec3 c = Vec3(v.view * Vec4(bounds.Center(), 1));
            float offAxis = c.z > 1e-3f ? 1 + (c.x * c.x + c.y * c.y) / (c.z * c.z) : 4;
            allowed *= std::max(glm::length(bounds.Center() - eye) - reach, 1e-3f) / offAxis;
        }
        float scale = std::max({glm::length(Vec3(model[0])), glm::length(Vec3(model[1])), glm::length(Vec3(model[2]))});
        return &mesh.Within(allowed / std::max(scale, 1e-6f));
    };
    auto& items = g.items;
    items.clear();
    for (auto& b : batcher_->Batches()) {
        if (b->Empty() || !SeenBy(v.cullingMask, b->layer) || !frustum.Intersects(b->bounds)) continue;
        items.push_back({&b->mesh, 0, b->material.get(), Mat4(1), SortDistance(b->bounds.Center(), eye),
                         b->material->RenderQueue(), b->receiveShadows, 0, true});
    }
    for (MeshRenderer* mr : renderers_) {
        // A member of up-to-date batches draws on its own only what it lists as transparent.
        bool merged = batcher_->Contains(*mr);
        if (merged && batchesCurrent_ && !mr->batchSeen_.apart) continue;
        if (!mr->GetMesh() || !SeenBy(v.cullingMask, mr->Object().Layer())) continue;
        Bounds bounds = mr->WorldBounds();
        if (!frustum.Intersects(bounds)) continue;
        Mat4 model = mr->Object().LocalToWorld();
        float distance = SortDistance(bounds.Center(), eye);
        float size = glm::length(bounds.Size());
        Mesh* mesh = meshFor(*mr, bounds, model);
        int subMeshes = mesh->SubMeshCount();
        // Materials beyond the sub-meshes draw the last sub-mesh again, over the first.
        int draws = std::max(subMeshes, int(mr->Materials().size()));
        for (int i = 0; i < draws && subMeshes > 0; i++) {
            int s = std::min(i, subMeshes - 1);
            const Material* m = i < subMeshes ? mr->MaterialFor(s).get() : mr->Materials()[size_t(i)].get();
            if (!Drawable(m) || (merged && !m->Transparent())) continue;
            items.push_back({mesh, s, m, model, distance, m->RenderQueue(), mr->ReceiveShadows(), 0, false, size});
        }
    }
    for (LineRenderer* line : lines_) {
        if (line->points.size() < 2 || line->width <= 0 || !SeenBy(v.cullingMask, line->Object().Layer())) continue;
        Mesh& ribbon = line->BuildRibbon(eye);
        if (!frustum.Intersects(ribbon.GetBounds())) continue;
        const Material& m = line->DrawMaterial();
        items.push_back(
            {&ribbon, 0, &m, Mat4(1), SortDistance(ribbon.GetBounds().Center(), eye), m.RenderQueue(), false});
    }
    for (size_t i = 0; i < items.size(); i++) items[i].order = int(i), items[i].look = items[i].material;
    auto firstOverlay = std::partition(items.begin(), items.end(), [](auto& i) { return i.queue < queue::kOverlay; });
    auto firstTransparent =
        std::partition(firstOverlay, items.end(), [](auto& i) { return i.queue < queue::kTransparent; });
    auto byState = [](const DrawItem& a, const DrawItem& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.look->ShaderPtr() != b.look->ShaderPtr()) return a.look->ShaderPtr().get() < b.look->ShaderPtr().get();
        if (a.look != b.look) return a.look < b.look;
        if (a.mesh != b.mesh) return a.mesh < b.mesh;
        if (a.subMesh != b.subMesh) return a.subMesh < b.subMesh;
        return a.distance != b.distance ? a.distance < b.distance : a.order < b.order;
    };
    std::sort(items.begin(), firstOverlay, byState);
    if (settings.instancing) {
        // Materials that differ only in their colour draw alike, so their copies may go together,
        // nearest first across all their colours.
        g.FindLooks(items.begin(), firstOverlay);
        std::sort(items.begin(), firstOverlay, byState);
    }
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
    // A probe's faces are drawn mirrored, as cube maps are laid out, which turns the winding.
    glFrontFace(v.probe ? GL_CCW : GL_CW);
    glDisable(GL_BLEND);
    glDisable(GL_POLYGON_OFFSET_FILL);
    g.instancing = settings.instancing;
    g.DrawOpaque(items.begin(), firstOverlay);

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

    // Halos glow over everything in front of which they are.
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_CULL_FACE);
    glBlendFunc(GL_ONE, GL_ONE);
    bool haloProgram = false;
    const Mat4& view = v.view;
    Vec3 right(view[0][0], view[1][0], view[2][0]), up(view[0][1], view[1][1], view[2][1]);
    for (Light* l : lights_) {
        if (!l->IsActive() || l->haloSize <= 0 || l->type != LightType::Point) continue;
        Vec3 centre = l->Object().Position();
        if (!frustum.Intersects(centre, l->haloSize)) continue;
        const HaloProgram& hp = Programs::Current().Halo();
        if (!haloProgram) {
            glUseProgram(hp.id);
            glBindVertexArray(Programs::Current().EmptyVertexArray());
            glUniform3f(hp.right, right.x, right.y, right.z);
            glUniform3f(hp.up, up.x, up.y, up.z);
            haloProgram = true;
            g.program = 0;
        }
        // A halo at intensity 1.4 glows in the light's colour as picked.
        Color c = l->color * std::max(0.0f, l->intensity / 1.4f);
        glUniform3f(hp.center, centre.x, centre.y, centre.z);
        glUniform1f(hp.radius, l->haloSize);
        glUniform3f(hp.color, c.r, c.g, c.b);
        glDrawArrays(GL_TRIANGLES, 0, 6);
        Stats().drawCalls++;
        Stats().triangles += 2;
    }

    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    if (multisampled) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, g.multisample.framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(screen));
        glBlitFramebuffer(vx, vy, vx + vw, vy + vh, vx, vy, vx + vw, vy + vh, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    if (offscreen || multisampled) glBindFramebuffer(GL_FRAMEBUFFER, GLuint(screen));
    glViewport(screenViewport[0], screenViewport[1], screenViewport[2], screenViewport[3]);
}

}  // namespace zx::render
