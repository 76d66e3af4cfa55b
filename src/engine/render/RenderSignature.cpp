// What a frame of the scene would show, as one hash: the window that keeps its last picture
// compares it with the hash of the picture on screen, and draws only when they differ.
#include <array>
#include <bit>
#include <cstring>

#include <glm/gtc/type_ptr.hpp>

#include "base/FetchAhead.h"
#include "engine/render/Camera.h"
#include "engine/render/FramePicture.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace zx::render {

namespace {

struct Signature {
    uint64_t h = 0xCBF29CE484222325ull;

    void Add(uint64_t v) { HashInto(h, v); }
    void Add(const void* p) { Add(uint64_t(reinterpret_cast<uintptr_t>(p))); }
    void Add(float f) { Add(uint64_t(std::bit_cast<uint32_t>(f))); }
    void Add(const float* f, int n) {
        for (int i = 0; i < n; i++) Add(f[i]);
    }
    void Add(const Mat4& m) { Add(glm::value_ptr(m), 16); }
    void Add(Vec3 v) { Add(glm::value_ptr(v), 3); }
    void Add(const Color& c) { Add(&c.r, 4); }
    void Add(const Rect& r) { Add(&r.x, 4); }
    /// Adds which material, and how it looks where it first comes. A chunk lists a material per
    /// sub-mesh, so a large world lists the same few materials a hundred thousand times: where
    /// the pointers come in the same order, the materials' looks come in at the same places, and
    /// a change to any one still shows.
    void Add(const std::shared_ptr<Material>& m) {
        const Material* p = m.get();
        Add(p);
        const Material*& seen = seen_[(reinterpret_cast<uintptr_t>(p) >> 4) % seen_.size()];
        if (seen != p || !p) {
            seen = p;
            Add(p ? p->PictureSignature() : 0);
        }
    }

private:
    std::array<const Material*, 64> seen_{};  // the material added last in each place
};

bool Animates(const Material* m) {
    return m && m->GetShader().Kind() == ShaderKind::Water;
}

}  // namespace

uint64_t RenderSystem::PictureSignature(const std::vector<Camera*>& cameras, std::array<int, 4> viewport) const {
    Signature s;
    s.Add(this);
    for (int v : viewport) s.Add(uint64_t(uint32_t(v)));

    const RenderSettings& r = settings;
    s.Add(r.sky);
    s.Add(uint64_t(r.ambientMode));
    s.Add(r.ambientSky), s.Add(r.ambientEquator), s.Add(r.ambientGround);
    s.Add(r.ambientIntensity), s.Add(r.reflectionIntensity);
    s.Add(r.sun.Get());
    s.Add(r.shadowDistance), s.Add(uint64_t(r.shadowResolution));
    s.Add(uint64_t(r.fog) | uint64_t(r.fogMode) << 1 | uint64_t(uint32_t(r.msaaSamples)) << 8 |
          uint64_t(r.instancing) << 40);
    s.Add(r.fogColor), s.Add(r.fogDensity), s.Add(r.fogStart), s.Add(r.fogEnd);

    for (const Camera* c : cameras) {
        s.Add(c);
        if (!c->IsActive()) continue;
        s.Add(c->ViewMatrix()), s.Add(c->ProjectionMatrix());
        s.Add(uint64_t(c->clear) | uint64_t(c->cullingMask) << 8);
        s.Add(c->background), s.Add(c->viewport);
        s.Add(c->target.get());
        s.Add(uint64_t(c->depth));
    }
    for (const Light* l : lights_) {
        s.Add(l);
        if (!l->IsActive()) continue;
        s.Add(l->Object().TransformVersion());
        s.Add(uint64_t(l->type) | uint64_t(l->shadows) << 8);
        s.Add(l->Radiance()), s.Add(l->range), s.Add(l->shadowStrength), s.Add(l->haloSize);
    }
    bool animated = false;
    // Each renderer, and then its object, mesh and list of materials, is fetched some renderers
    // ahead: they lie apart in memory, and a large world has thousands of them.
    WalkFetchingAhead(
        renderers_, 16,
        [](const MeshRenderer* next) {
            __builtin_prefetch(next);
            __builtin_prefetch(&next->GetMesh());
        },
        8,
        [](const MeshRenderer* next) {
            __builtin_prefetch(&next->Object());
            if (next->GetMesh()) __builtin_prefetch(next->GetMesh().get());
            const auto& list = next->Materials();
            for (size_t line = 0; line < list.size() * sizeof(list[0]) && line < 512; line += 64)
                __builtin_prefetch(reinterpret_cast<const char*>(list.data()) + line);
        },
        [&](const MeshRenderer* m) {
            s.Add(m);
            s.Add(m->Object().TransformVersion());
            s.Add(uint64_t(m->Object().Layer()));
            s.Add(m->GetMesh().get());
            s.Add(m->GetMesh() ? m->GetMesh()->Version() : 0);
            s.Add(uint64_t(m->Materials().size()));
            for (const auto& material : m->Materials()) s.Add(material);
            s.Add(uint64_t(m->CastShadows()) | uint64_t(m->ReceiveShadows()) << 4 | uint64_t(m->Batched()) << 5 |
                  uint64_t(m->visible_) << 6);
            if (m->visible_)
                for (const auto& material : m->Materials()) animated = animated || Animates(material.get());
        });
    for (const LineRenderer* l : lines_) {
        s.Add(l);
        s.Add(l->Object().TransformVersion());
        s.Add(uint64_t(l->worldSpace)), s.Add(l->width);
        s.Add(l->material), s.Add(l->color);
        for (Vec3 p : l->points) s.Add(p);
    }
    // A probe lights what lies in its box from where it stands. One waiting for its capture
    // counts as captured once more: the frame that captures it then matches the next one, and a
    // probe captured every frame changes at every frame.
    for (const ReflectionProbe* p : probes_) {
        s.Add(p);
        if (!p->IsActive()) continue;
        s.Add(p->Object().TransformVersion());
        s.Add(p->size), s.Add(p->intensity);
        s.Add(uint64_t(p->Captures()) + uint64_t(p->RenderPending()));
    }
    // Water moves with the clock.
    if (animated) s.Add(std::bit_cast<uint64_t>(Time::Current().time));
    return s.h;
}

}  // namespace zx::render
