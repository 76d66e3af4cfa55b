#include "BenchStage.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderStats.h"
#include "engine/scene/Scene.h"

namespace zx::bench {

testing::OffscreenContext& Context() {
    static auto* context = new testing::OffscreenContext(kWidth, kHeight);
    return *context;
}

void PoseOverHills(SceneObject& camera, float t) {
    float angle = 0.6f + 0.02f * t;
    Vec3 eye{std::sin(angle) * 190, 150, std::cos(angle) * 190};
    camera.SetPositionAndRotation(eye, LookRotation(Vec3(0, 0, 0) - eye));
}

Stage::Stage(std::function<void(Scene&)> build, Pose pose_) : pose(std::move(pose_)) {
    engine.resources = Resources(ZUMBRIX_RESOURCES);
    engine.RegisterScene("frame", [this, build = std::move(build)](Scene& scene) {
        render::AddSun(scene, EulerToQuat({50, 150, 0}));
        camera = &scene.CreateObject("Camera");
        camera->AddComponent<render::Camera>().fieldOfView = 60;
        pose(*camera, 0);
        build(scene);
    });
    engine.LoadSceneNow("frame");
    Frame();
}

void Stage::Frame() {
    pose(*camera, t++);
    context.Bind();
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
