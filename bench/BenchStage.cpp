/*
 * Stages a scene on the shared offscreen context and drives it frame by frame. Building a Stage
 * loads its scene and draws one frame, so that work done only then stays out of Run's timing.
 * Frame poses the camera for `t` and then advances it; KeepsInView borrows the same camera and
 * puts it back.
 */
#include "BenchStage.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderStats.h"
#include "engine/scene/Scene.h"

namespace zx::bench {

// Made on first use and never deleted, so it outlasts every Stage.
testing::OffscreenContext& Context() {
    static auto* context = new testing::OffscreenContext(kWidth, kHeight);
    return *context;
}

// The eye keeps 300 from the origin, 240 across and 180 up; at t = 0 it is near (135.5, 180,
// 198.1).
void PoseOverHills(SceneObject& camera, float t) {
    float angle = 0.6f + 0.02f * t;
    Vec3 eye{std::sin(angle) * 240, 180, std::cos(angle) * 240};
    camera.SetPositionAndRotation(eye, LookRotation(Vec3(0, 0, 0) - eye));
}

Stage::Stage(std::function<void(Scene&)> build, Pose pose_, Sun sun) : pose(std::move(pose_)) {
    engine.resources = Resources(ZUMBRIX_RESOURCES);
    engine.RegisterScene("frame", [this, sun, build = std::move(build)](Scene& scene) {
        if (sun == Sun::On) render::AddSun(scene, EulerToQuat({50, 150, 0}));
        camera = &scene.CreateObject("Camera");
        camera->AddComponent<render::Camera>().fieldOfView = 60;
        pose(*camera, 0);
        build(scene);
    });
    engine.LoadSceneNow("frame");
    Frame();
}

Bounds Stage::DrawnBounds() {
    Bounds box;
    bool first = true;
    for (render::MeshRenderer* r : engine.CurrentScene()->FindComponents<render::MeshRenderer>()) {
        if (!r->GetMesh()) continue;
        Bounds b = r->WorldBounds();
        // The first mesh's box replaces the default one, which is returned only when nothing has a
        // mesh.
        if (first) box = b, first = false;
        box.Encapsulate(b.min), box.Encapsulate(b.max);
    }
    return box;
}

bool Stage::KeepsInView(const Bounds& box, int frames) {
    const auto& lens = camera->GetComponent<render::Camera>();
    bool inView = true;
    for (int frame = 0; frame < frames && inView; frame++) {
        pose(*camera, float(frame));
        Mat4 toClip = lens->ViewProjection();
        for (int corner = 0; corner < 8; corner++) {
            // The bits of `corner` pick the sides: 5 takes max x, min y and max z.
            Vec3 p{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                   corner & 4 ? box.max.z : box.min.z};
            Vec4 c = toClip * Vec4(p, 1);
            if (c.w <= 0 || std::abs(c.x) > c.w || std::abs(c.y) > c.w || std::abs(c.z) > c.w) inView = false;
        }
    }
    pose(*camera, t);
    return inView;
}

void Stage::Frame() {
    pose(*camera, t++);
    context.Bind();
    // Cleared before the frame runs, so that Run reads the last frame's counts alone.
    render::ResetStats();
    engine.RunFrame(1 / 60.f);
    glFinish();
}

void Stage::Run(benchmark::State& state) {
    for (auto _ : state) Frame();
    state.counters["drawCalls"] = render::Stats().drawCalls;
    state.counters["triangles"] = double(render::Stats().triangles);
}

}  // namespace zx::bench
