// A frame of the hills at 1280 x 720, all in view, with the camera moving round them, beside the
// same triangles drawn from one static buffer with the same shader, material and sun.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchStage.h"
#include "PlayRun.h"
#include "RollingHills.h"
#include "base/File.h"
#include "engine/image/Image.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderStats.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShadowMap.h"
#include "engine/render/Texture.h"
#include "platform/Platform.h"
#include "world/store/ChunkPresenter.h"

namespace zx::bench {
namespace {

void BuildHills(Scene& scene) {
    auto& store = scene.CreateObject("World").AddComponent<VoxelArray>();
    store.chunkListeners.push_back(std::make_shared<ChunkPresenter>());
    RollingHills().Build(store, false);
}

/// Runs the stage's frames, or reports an error when some of what it draws leaves the view on
/// the camera's way round.
void RunAllInView(Stage& stage, benchmark::State& state) {
    if (!stage.KeepsInView(stage.DrawnBounds(), kFramesPerTurn)) {
        state.SkipWithError("part of the scene leaves the view");
        return;
    }
    stage.Run(state);
}

void FrameOfTerrain(benchmark::State& state) {
    Stage stage(BuildHills);
    RunAllInView(stage, state);
}
BENCHMARK(FrameOfTerrain)->Unit(benchmark::kMillisecond);

/// Every chunk's triangles of the hills in world space, in one mesh of one sub-mesh, the
/// material that the chunks draw with most, and each chunk's box.
struct OneBuffer {
    std::shared_ptr<render::Mesh> mesh = std::make_shared<render::Mesh>();
    std::shared_ptr<render::Material> material;
    std::vector<Bounds> chunkBoxes;
};

/// Whether the sun's shadow map, placed as the renderer places it at each pose of the camera's
/// way round, takes in any of the boxes.
bool SunMapTakesIn(Stage& stage, const std::vector<Bounds>& boxes) {
    const render::RenderSettings& settings = render::RenderSystem::Of(*stage.engine.CurrentScene()).settings;
    const render::Light* sun = settings.sun.Get();
    if (!sun) return false;
    const auto& lens = *stage.camera->GetComponent<render::Camera>();
    render::ShadowMap map;
    bool takesIn = false;
    for (int frame = 0; frame < kFramesPerTurn && !takesIn; frame++) {
        stage.pose(*stage.camera, float(frame));
        map.Fit(lens, sun->Object().Forward(), settings.shadowDistance, settings.shadowResolution);
        render::Frustum reach(map.LightViewProjection());
        takesIn = std::any_of(boxes.begin(), boxes.end(), [&](const Bounds& b) { return reach.Intersects(b); });
    }
    stage.pose(*stage.camera, stage.t);
    return takesIn;
}

OneBuffer MergeHills() {
    OneBuffer merged;
    Stage hills(BuildHills);
    std::vector<Vec3> positions, normals;
    std::vector<Vec4> tangents;
    std::vector<Vec2> uvs;
    std::vector<uint32_t> indices;
    std::map<std::shared_ptr<render::Material>, size_t> trianglesOf;
    for (render::MeshRenderer* r : hills.engine.CurrentScene()->FindComponents<render::MeshRenderer>()) {
        if (!r->GetMesh()) continue;
        const render::Mesh& m = *r->GetMesh();
        merged.chunkBoxes.push_back(r->WorldBounds());
        Mat4 toWorld = r->Object().LocalToWorld();
        auto base = uint32_t(positions.size());
        for (size_t i = 0; i < m.Vertices().size(); i++) {
            positions.push_back(Vec3(toWorld * Vec4(m.Vertices()[i], 1)));
            normals.push_back(i < m.Normals().size() ? m.Normals()[i] : Vec3(0, 1, 0));
            tangents.push_back(i < m.Tangents().size() ? m.Tangents()[i] : Vec4(1, 0, 0, 1));
            uvs.push_back(i < m.Uvs().size() ? m.Uvs()[i] : Vec2(0));
        }
        for (int s = 0; s < m.SubMeshCount(); s++) {
            for (uint32_t index : m.Triangles(s)) indices.push_back(base + index);
            if (const auto& material = r->MaterialFor(s)) trianglesOf[material] += m.Triangles(s).size() / 3;
        }
    }
    auto most = std::max_element(trianglesOf.begin(), trianglesOf.end(),
                                 [](const auto& a, const auto& b) { return a.second < b.second; });
    if (most != trianglesOf.end()) merged.material = most->first;
    merged.mesh->SetVertices(std::move(positions));
    merged.mesh->SetNormals(std::move(normals));
    merged.mesh->SetTangents(std::move(tangents));
    merged.mesh->SetUvs(std::move(uvs));
    merged.mesh->SetSubMeshCount(1);
    merged.mesh->SetTriangles(std::move(indices), 0);
    return merged;
}

// The baseline: the same triangles, uploaded once, in one draw.
void BaselineTerrainFromOneBuffer(benchmark::State& state) {
    OneBuffer merged = MergeHills();
    render::MeshRenderer* hills = nullptr;
    Stage stage([&](Scene& scene) {
        hills = &scene.CreateObject("Hills").AddComponent<render::MeshRenderer>();
        hills->SetMesh(merged.mesh);
        hills->SetMaterial(merged.material);
    });
    // The buffer casts as the chunks cast theirs, but only where a chunk falls in the sun's map:
    // the map covers the view out to the shadow distance, and the renderer draws into it only the
    // batches it takes in. From this far off it takes in none of the hills, and the picture has
    // no shadow of them, so the one buffer, whose box reaches the map, must not be drawn there.
    hills->SetCastShadows(SunMapTakesIn(stage, merged.chunkBoxes) ? render::ShadowCasting::TwoSided
                                                                  : render::ShadowCasting::Off);
    RunAllInView(stage, state);
}
BENCHMARK(BaselineTerrainFromOneBuffer)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zx::bench

namespace zx::bench {
namespace {

constexpr float kQuadSide = 30, kQuadEyeHeight = 10;

/// A camera over the quad's middle looking straight down at it, turning a little every frame. At
/// this height the view's corners lie 11.8 units from the middle, inside the quad at every turn.
void PoseOverQuad(SceneObject& camera, float t) {
    float angle = 0.02f * t;
    camera.SetPositionAndRotation({0, kQuadEyeHeight, 0},
                                  LookRotation({0, -1, 0}, {std::sin(angle), 0, std::cos(angle)}));
}

/// Whether the quad covers the whole view at each of the first `frames` poses: the rays through
/// the screen's corners all meet it.
bool QuadFillsView(Stage& stage, int frames) {
    const auto& lens = *stage.camera->GetComponent<render::Camera>();
    bool fills = true;
    for (int frame = 0; frame < frames && fills; frame++) {
        stage.pose(*stage.camera, float(frame));
        for (Vec2 corner : {Vec2(0, 0), Vec2(kWidth, 0), Vec2(0, kHeight), Vec2(kWidth, kHeight)}) {
            render::Ray ray = lens.ScreenPointToRay(corner);
            if (ray.direction.y >= 0) {
                fills = false;
                break;
            }
            Vec3 hit = ray.origin + ray.direction * (-ray.origin.y / ray.direction.y);
            if (std::abs(hit.x) > kQuadSide / 2 || std::abs(hit.z) > kQuadSide / 2 ||
                glm::length(hit - ray.origin) > lens.farClip)
                fills = false;
        }
    }
    stage.pose(*stage.camera, stage.t);
    return fills;
}

// The baseline of the play frames: a clear and one textured quad filling the view, unlit, so that
// nothing but the quad is drawn.
void BaselineClearAndTexturedQuad(benchmark::State& state) {
    Image checker(256, 256);
    for (int y = 0; y < 256; y++)
        for (int x = 0; x < 256; x++)
            checker.Set(x, y, ((x / 32 + y / 32) & 1) ? Color32{220, 220, 220, 255} : Color32{60, 90, 160, 255});
    auto texture = std::make_shared<render::Texture>(std::move(checker));
    Stage stage(
        [&](Scene& scene) {
            auto& r = scene.CreateObject("Quad").AddComponent<render::MeshRenderer>();
            r.SetMesh(render::MakePlane(Vec2(kQuadSide)));
            auto material = std::make_shared<render::Material>("Unlit");
            material->SetTexture("_MainTex", texture);
            r.SetMaterial(material);
        },
        PoseOverQuad, Sun::Off);
    if (!QuadFillsView(stage, kFramesPerTurn)) {
        state.SkipWithError("the quad leaves part of the view uncovered");
        return;
    }
    stage.Run(state);
}
BENCHMARK(BaselineClearAndTexturedQuad)->Unit(benchmark::kMillisecond);

/// The platform that the app sets up at its start, as far as play reads it: without one, play
/// would find no asset pack, and every prop would stand as a plain cube instead of its model.
struct AppPlatform {
    platform::Platform platform;
    AppPlatform() {
        platform.folders.resources = ZUMBRIX_RESOURCES;
        platform::Platform::SetCurrent(&platform);
    }
    ~AppPlatform() { platform::Platform::SetCurrent(nullptr); }
};

/// Plays a world file with drawing on, walking to and fro so that the camera moves.
void PlayFrames(benchmark::State& state, const std::filesystem::path& file) {
    Context();
    AppPlatform app;
    PlayRun play(ReadFile(file));
    render::RenderSystem::SetDrawing(true);
    int frame = 0;
    for (auto _ : state) {
        if (frame % 60 == 0) play.Key("W", frame % 120 == 0).Key("S", frame % 120 != 0);
        frame++;
        Context().Bind();
        render::ResetStats();
        play.Frames(1);
        glFinish();
    }
    state.counters["drawCalls"] = render::Stats().drawCalls;
    state.counters["triangles"] = double(render::Stats().triangles);
}

void FrameOfIndoorTemplateInPlay(benchmark::State& state) {
    PlayFrames(state, std::filesystem::path(ZUMBRIX_RESOURCES) / "Templates" / "indoor.zumbrix");
}
BENCHMARK(FrameOfIndoorTemplateInPlay)->Unit(benchmark::kMillisecond);

// Each demo world in play, a row of its own, named after its file.
const bool kDemoRows = [] {
    std::vector<std::filesystem::path> demos;
    std::error_code missing;  // no demos: no rows
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(ZUMBRIX_RESOURCES) / "Demos", missing))
        if (entry.path().extension() == ".zumbrix") demos.push_back(entry.path());
    std::sort(demos.begin(), demos.end());
    for (const std::filesystem::path& demo : demos)
        benchmark::RegisterBenchmark(("FrameOfDemoInPlay/" + demo.stem().string()).c_str(),
                                     [demo](benchmark::State& state) { PlayFrames(state, demo); })
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
}  // namespace zx::bench
