// The editor at work on worlds of different sizes: pulling one face of the terrain beside the
// same in the indoor template, and fill-selecting, pulling and painting a floor of 10,000 faces
// beside one of 1,000. A frame of the indoor template in the app's edit scene, panels and all, is
// here too; its baseline is the clear and the textured quad of the play frames.
//
// An edit is timed up to the upload: the operation, the frame in which the chunks are rebuilt
// (not drawn), the merge of the batches that changed and the upload of their meshes. The edit is
// undone after each iteration, untimed, so that every iteration edits the same world.
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>

#include <benchmark/benchmark.h>

#include "BenchStage.h"
#include "BenchWorlds.h"
#include "editor/VoxelArrayEditor.h"
#include "editor/file/EditorFile.h"
#include "editor/input/TouchListener.h"
#include "engine/gui/GuiSystem.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderStats.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/StaticBatcher.h"
#include "engine/scene/Scene.h"
#include "files/ReadWorldFile.h"
#include "files/SelectedWorld.h"
#include "files/WorldFiles.h"
#include "screens/EditScene.h"
#include "ui/GUIManager.h"
#include "world/store/ChunkPresenter.h"

namespace zx::bench {
namespace {

namespace fs = std::filesystem;

/// The editor's world on a stage, filled by `fill` before the first frame.
struct EditStage {
    VoxelArrayEditor* editor = nullptr;
    Stage stage;

    explicit EditStage(const std::function<void(VoxelArrayEditor&)>& fill)
        : stage([this, &fill](Scene& scene) {
              editor = &scene.CreateObject("World").AddComponent<VoxelArrayEditor>();
              editor->chunkListeners.push_back(std::make_shared<ChunkPresenter>());
              fill(*editor);
          }) {}
};

std::function<void(VoxelArrayEditor&)> ReadWorld(const Bytes& file) {
    return [&file](VoxelArrayEditor& editor) {
        WorldFileContext context = FileContext();
        ReadWorldFile::Read(file, nullptr, editor, true, context);
    };
}

const Bytes& IndoorTemplate() {
    static const Bytes file = ReadFile(fs::path(ZUMBRIX_RESOURCES) / "Templates" / "indoor.zumbrix");
    return file;
}

/// The middle of the world's stored cells.
Vec3 Middle(VoxelArrayEditor& editor) {
    Vec3 low(std::numeric_limits<float>::max()), high(-std::numeric_limits<float>::max());
    editor.ForEachVoxel([&](Vec3i p, Voxel&) {
        low = glm::min(low, Vec3(p));
        high = glm::max(high, Vec3(p) + Vec3(1));
    });
    return (low + high) * 0.5f;
}

/// The painted floor or ceiling face nearest the middle of the world.
VoxelFaceLoc FaceNearTheMiddle(VoxelArrayEditor& editor) {
    Vec3 middle = Middle(editor);
    VoxelFaceLoc best;
    float nearest = std::numeric_limits<float>::max();
    editor.ForEachVoxel([&](Vec3i p, Voxel& v) {
        for (int f = 0; f < Voxel::NUM_FACES; f++) {
            if (v.faces[size_t(f)].IsEmpty() || Voxel::IntDirectionForFaceI(f).y == 0) continue;
            float d = glm::length(Vec3(p) + Vec3(0.5f) - middle);
            if (d < nearest) nearest = d, best = {p, f};
        }
    });
    return best;
}

/// What follows an edit up to its upload: a frame, not drawn, rebuilds the chunks; then the
/// batches that changed merge again and every mesh that changed goes to the graphics card.
void RebuildAndUpload(Stage& stage) {
    render::RenderSystem::SetDrawing(false);
    stage.engine.RunFrame(1 / 60.f);
    render::RenderSystem::SetDrawing(true);
    render::RenderSystem& renderer = render::RenderSystem::Of(*stage.engine.CurrentScene());
    renderer.UpdateBatches();
    for (const auto& batch : renderer.Batcher().Batches()) batch->mesh.SendChanges();
    for (render::MeshRenderer* r : renderer.Unbatched())
        if (r->GetMesh()) r->GetMesh()->SendChanges();
    glFinish();
}

/// Selects the face, pulls it out by one cell up to the upload; then, untimed, pushes it back.
void PullOneFace(benchmark::State& state, const Bytes& file) {
    EditStage world(ReadWorld(file));
    VoxelFaceLoc face = FaceNearTheMiddle(*world.editor);
    VoxelArrayEditor& editor = *world.editor;
    Vec3i out = Voxel::IntDirectionForFaceI(face.faceI);
    for (auto _ : state) {
        editor.ClearSelection();
        editor.SelectFace(face.position, face.faceI);
        editor.Adjust(out, 1, 1);
        RebuildAndUpload(world.stage);
        state.PauseTiming();
        editor.Adjust(-out, 1, 1);
        RebuildAndUpload(world.stage);
        state.ResumeTiming();
    }
    state.counters["voxels"] = double(editor.VoxelCount());
}

void PullOneFaceInTerrain(benchmark::State& state) {
    PullOneFace(state, TerrainFile());
}
BENCHMARK(PullOneFaceInTerrain)->Unit(benchmark::kMillisecond);

void PullOneFaceInIndoorTemplate(benchmark::State& state) {
    PullOneFace(state, IndoorTemplate());
}
BENCHMARK(PullOneFaceInIndoorTemplate)->Unit(benchmark::kMillisecond);

/// A floor of `width` by `depth` cells with solid ground under it: the down face of each painted.
std::function<void(VoxelArrayEditor&)> Floor(int width, int depth, const MaterialRef& paint) {
    return [=](VoxelArrayEditor& editor) {
        int down = Voxel::FaceIForDirection(Vec3(0, -1, 0));
        for (int x = 0; x < width; x++)
            for (int z = 0; z < depth; z++) {
                editor.VoxelAt({x, 0, z}, true)->faces[size_t(down)].material = paint;
                editor.VoxelModified({x, 0, z});
            }
    };
}

/// Fills the selection from one face of the floor over the whole of it, pulls it down by one cell
/// and paints it, up to the upload; then, untimed, pushes it back.
void FillPullAndPaint(benchmark::State& state, int width, int depth) {
    static const MaterialRef paints[] = {std::make_shared<render::Material>("Standard"),
                                         std::make_shared<render::Material>("Standard")};
    paints[0]->SetColor(Color(0.7f, 0.6f, 0.5f));
    paints[1]->SetColor(Color(0.3f, 0.5f, 0.7f));
    int down = Voxel::FaceIForDirection(Vec3(0, -1, 0));
    EditStage world(Floor(width, depth, paints[0]));
    VoxelArrayEditor& editor = *world.editor;
    VoxelFaceLoc start{{width / 2, 0, depth / 2}, down};
    size_t faces = 0;
    int painted = 0;
    for (auto _ : state) {
        editor.ClearSelection();
        editor.FaceSelectFloodFill(start, true, false);
        faces = editor.selectedThings.Count(EditorSelectable::Kind::Face);
        editor.Adjust({0, -1, 0}, 1, 1);
        VoxelFace paint = editor.GetSelectedPaint();
        paint.material = paints[++painted % 2];
        editor.PaintSelectedFaces(paint);
        RebuildAndUpload(world.stage);
        state.PauseTiming();
        editor.Adjust({0, 1, 0}, 1, 1);
        RebuildAndUpload(world.stage);
        state.ResumeTiming();
    }
    state.counters["faces"] = double(faces);
}

void FillPullAndPaintFaces(benchmark::State& state) {
    int faces = int(state.range(0));
    // 100 by 100, and 40 by 25.
    FillPullAndPaint(state, faces == 10000 ? 100 : 40, faces == 10000 ? 100 : 25);
}
BENCHMARK(FillPullAndPaintFaces)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

/// A folder of its own for the world that the editor opens, removed afterwards.
struct WorldsFolder {
    fs::path path;
    WorldsFolder() {
        std::string pattern = (fs::temp_directory_path() / "zumbrix-edit-XXXXXX").string();
        path = mkdtemp(pattern.data());
        WorldFiles::SetWorldsDirectory(path);
    }
    ~WorldsFolder() {
        WorldFiles::SetWorldsDirectory({});
        SelectedWorld::Reset();
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

/// A frame of the indoor template in the app's edit scene: the world with the selection looks and
/// handles, and the editor's panels drawn over it, as a new world made from the template opens.
/// The editor's own camera orbits the room a little every frame, as a drag would turn it.
void FrameOfIndoorTemplateInEditor(benchmark::State& state) {
    testing::OffscreenContext& context = Context();
    WorldsFolder worlds;
    fs::path world = worlds.path / "indoor.zumbrix";
    WriteFile(world, IndoorTemplate());
    SelectedWorld::SelectSavedWorld(world);
    {
        Engine engine;
        engine.resources = Resources(ZUMBRIX_RESOURCES);
        gui::GuiSystem gui(
            engine, [] { return Vec2i(kWidth, kHeight); }, gui::MakeGlPainter());
        engine.RegisterScene("editScene", [](Scene& scene) {
            screens::BuildEditScene(scene);
            scene.FindComponent<GUIManager>()->screen = [] {
                platform::ScreenMetrics screen;
                screen.width = kWidth, screen.height = kHeight, screen.dpi = 96;
                screen.safeArea = {0, 0, float(kWidth), float(kHeight)};
                return screen;
            };
        });
        // Where the editor's buttons lead; nothing needs to be there.
        for (const char* other : {"menuScene", "playScene", "fileReceiveScene"})
            engine.RegisterScene(other, [](Scene&) {});
        engine.LoadSceneNow("editScene");
        auto frame = [&] {
            context.Bind();
            render::ResetStats();
            engine.RunFrame(1 / 60.f);
            glFinish();
        };
        // The world is read over a few frames; the panels wake once it is in.
        for (int i = 0; i < 600 && !(EditorFile::instance && EditorFile::instance->Loaded()); i++) frame();
        auto* touch = engine.CurrentScene()->FindComponent<TouchListener>();
        if (!EditorFile::instance || !EditorFile::instance->Loaded() || !touch) {
            state.SkipWithError("the editor did not open the indoor template");
            return;
        }
        frame();
        for (auto _ : state) {
            touch->Orbit({3, 0});
            frame();
        }
    }
    state.counters["drawCalls"] = render::Stats().drawCalls;
    state.counters["triangles"] = double(render::Stats().triangles);
}
BENCHMARK(FrameOfIndoorTemplateInEditor)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zx::bench
