/*
 * Wires up a play scene so that each part exists before something points at it: the store with its
 * chunk listener and substance factory, then the GUI object, then the loader that refers to both.
 * A world made in code is wrapped as the loader's `read`, so it is built when the loader calls
 * that function, not while the scene is assembled. The courtyard builder works in passes over its
 * store: place blocks, empty the faces between them, then report the cells.
 */
#include "game/play/PlayScene.h"

#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Scene.h"
#include "game/objects/PlayerObject.h"
#include "game/objects/SubstanceComponent.h"
#include "game/play/GameLoad.h"
#include "game/play/PauseGUI.h"
#include "game/player/TouchControls.h"
#include "ui/GUIManager.h"
#include "ui/LoadingGUI.h"
#include "world/entities/ObjectEntity.h"
#include "world/store/ChunkPresenter.h"
#include "world/store/VoxelArray.h"

namespace zx {

static MaterialRef Paint(const char* name, Color color) {
    auto m = std::make_shared<render::Material>("Standard", name);
    m->SetColor(color);
    m->SetFloat("_Roughness", 0.8f);
    return m;
}

void BuildCourtyard(VoxelArray& store) {
    MaterialRef grass = Paint("grass", {0.42f, 0.66f, 0.33f});
    MaterialRef stone = Paint("stone", {0.62f, 0.6f, 0.58f});
    MaterialRef brick = Paint("brick", {0.72f, 0.36f, 0.28f});
    auto block = [&](Vec3i p, const MaterialRef& top, const MaterialRef& side) {
        Voxel& v = *store.VoxelAt(p, true);
        // Faces are indexed as in kNormals below, so 3 is the +y face.
        for (int f = 0; f < 6; f++) v.faces[f].material = f == 3 ? top : side;
    };
    for (int x = -8; x < 8; x++)
        for (int z = -8; z < 8; z++) block({x, -1, z}, grass, stone);
    for (int x = -2; x < 2; x++) block({x, 0, 3}, stone, stone);  // a step: one jump up
    for (int x = -8; x < -2; x++)
        for (int y = 0; y < 3; y++) block({x, y, 6}, brick, brick);  // a wall: too high to jump
    // Column i is i + 1 blocks high: one at x = 4, two at x = 5, three at x = 6, level with the
    // platform at x = 7.
    for (int i = 0; i < 3; i++)
        for (int y = 0; y <= i; y++) block({4 + i, y, 0}, stone, stone);  // a stair to a platform
    for (int z = -2; z < 3; z++)
        for (int y = 0; y < 3; y++) block({7, y, z}, stone, stone);
    // Faces between neighbours are never seen; the store keeps them empty.
    static constexpr Vec3i kNormals[6] = {{-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}, {0, 0, -1}, {0, 0, 1}};
    // The positions are collected first, so no voxel is looked up or changed while the store is
    // being walked.
    std::vector<Vec3i> cells;
    store.ForEachVoxel([&](Vec3i p, const Voxel&) { cells.push_back(p); });
    for (Vec3i p : cells) {
        Voxel& v = *store.VoxelAt(p, false);
        // The floor block {0, -1, 0} has neighbours on its four sides and keeps only faces 2 and
        // 3; {0, -1, 3} also loses its top to the step above it.
        for (int f = 0; f < 6; f++)
            if (store.FindVoxel(p + kNormals[f])) v.faces[f] = VoxelFace{};
    }
    // A separate loop, so that cells are reported only when the faces of their neighbours are
    // final too.
    for (Vec3i p : cells) store.VoxelModified(p);
    auto player = std::make_shared<PlayerObject>();
    player->position = {0.5f, 0, -3.5f};
    store.AddObject(player);
}

void BuildObjectsForPlay(VoxelArray& store) {
    std::vector<std::shared_ptr<ObjectEntity>> objects;
    // A copy of the list, so that building an object cannot disturb the iteration over the store.
    for (const auto& [key, object] : store.IterateObjects()) objects.push_back(object);
    for (const auto& object : objects) object->InitEntitySceneObject(store, true);
}

void BuildPlayScene(Scene& scene, const PlaySceneOptions& options) {
    render::AddSun(scene, EulerToQuat({50, 150, 0}));

    SceneObject& world = scene.CreateObject("World");
    auto& store = world.AddComponent<VoxelArray>();
    store.chunkListeners.push_back(std::make_shared<ChunkPresenter>());
    store.makeSubstanceComponent = &SubstanceComponent::Make;

    SceneObject& guiObject = scene.CreateObject("GUI");
    guiObject.AddComponent<GUIManager>();
    auto& loading = guiObject.AddComponent<LoadingGUI>();

    auto& load = world.AddComponent<GameLoad>();
    load.loadingGUI = &loading;
    if (options.buildWorld) {
        // The builder is captured by copy because `options` may be gone by the time the loader
        // runs this. An empty optional means that no failure occurred.
        load.read = [build = options.buildWorld](VoxelArray& s) -> std::optional<GameLoad::ReadFailure> {
            build(s);
            BuildObjectsForPlay(s);
            return std::nullopt;
        };
    }
    guiObject.AddComponent<PauseGUI>().gameLoad = Handle<GameLoad>(load);
    GameTouchControl::Create(guiObject);
}

}  // namespace zx
