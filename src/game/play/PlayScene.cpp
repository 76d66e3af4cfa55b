#include "game/play/PlayScene.h"

#include "engine/render/Light.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Scene.h"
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

void BuildObjectsForPlay(VoxelArray& store) {
    std::vector<std::shared_ptr<ObjectEntity>> objects;
    for (const auto& [key, object] : store.IterateObjects()) objects.push_back(object);
    for (const auto& object : objects) object->InitEntitySceneObject(store, true);
}

void BuildPlayScene(Scene& scene, const PlaySceneOptions& options) {
    SceneObject& sun = scene.CreateObject("Sun");
    sun.SetRotation(EulerToQuat({50, 150, 0}));
    auto& light = sun.AddComponent<render::Light>();
    light.type = render::LightType::Directional;
    light.shadows = true;
    render::RenderSystem::Of(scene).settings.sun = Handle<render::Light>(light);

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
