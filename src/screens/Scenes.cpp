/*
 * Assembles the app's four scenes and registers a builder for each with the engine. The menu and
 * file-receive builders put their panels on one "GUI" object next to a GUIManager, while the edit
 * and play scenes are built by their own functions. The play scene then gets its links to the file
 * code: its GameLoad is handed the function that reads the chosen world. World templates are
 * passed on as functions, so a template file is read only when one is called.
 */
#include "screens/Scenes.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "files/AudioClipWorldReader.h"
#include "files/MapReadException.h"
#include "files/ReadWorldFile.h"
#include "files/SelectedWorld.h"
#include "files/ShareListener.h"
#include "files/ShareMap.h"
#include "files/WorldAssetsOfPack.h"
#include "game/play/GameLoad.h"
#include "game/play/PlayScene.h"
#include "platform/Platform.h"
#include "screens/EditScene.h"
#include "screens/FileReceiveGUI.h"
#include "screens/MenuBackdrop.h"
#include "screens/MenuGUI.h"
#include "screens/MenuOverflowGUI.h"
#include "screens/WorldTemplates.h"
#include "ui/GUIManager.h"

namespace zx::screens {

namespace {

GameLoad::ReadFailure FailureOf(const MapReadException& e) {
    return {e.FullMessage(), e.InnerText()};
}

/// Reads the chosen world into the play scene's store: the reader builds every play object, and
/// its warnings mean nothing to a player.
std::optional<GameLoad::ReadFailure> ReadChosenWorld(VoxelArray& store) {
    // Built from the catalogue on the first read and kept for the later ones.
    static const WorldTypes types = WorldTypes::FromCatalogue();
    platform::Platform* platform = platform::Platform::CurrentOrNull();
    WorldFileContext context{WorldAssetsOfPack::Current(), types, platform ? platform->info.version : ""};
    try {
        // Only a MapReadException becomes a failure to report; any other exception passes on to
        // the caller.
        ReadWorldFile::Read(SelectedWorld::GetLoadStream(), nullptr, store, false, context);
    } catch (const MapReadException& e) {
        return FailureOf(e);
    }
    return std::nullopt;
}

}  // namespace

// The registered functions hold the engine by reference, so it must outlive them and the scenes
// they build.
void RegisterScenes(Engine& engine) {
    // A sound file opens as the indoor world whose player plays it.
    AudioClipWorldReader::Install([&engine] { return WorldTemplate(engine.resources, WorldKind::Indoor); });
    engine.RegisterScene("menuScene", [&engine](Scene& scene) {
        BuildMenuBackdrop(scene);
        SceneObject& gui = scene.CreateObject("GUI");
        gui.AddComponent<GUIManager>();
        auto& menu = gui.AddComponent<MenuGUI>();
        menu.indoorTemplate = [&engine] { return WorldTemplate(engine.resources, WorldKind::Indoor); };
        menu.floatingTemplate = [&engine] { return WorldTemplate(engine.resources, WorldKind::Floating); };
        gui.AddComponent<MenuOverflowGUI>();
        gui.AddComponent<ShareListener>();
    });
    engine.RegisterScene("editScene", [](Scene& scene) { BuildEditScene(scene); });
    engine.RegisterScene("playScene", [](Scene& scene) {
        BuildPlayScene(scene);
        // The reader is set only where the built scene has a GameLoad.
        if (auto* load = scene.FindComponent<GameLoad>()) load->read = ReadChosenWorld;
        GameLoad::fileWaitingToImport = &ShareMap::FileWaitingToImport;
    });
    engine.RegisterScene("fileReceiveScene", [](Scene& scene) {
        BuildMenuBackdrop(scene);
        SceneObject& gui = scene.CreateObject("GUI");
        gui.AddComponent<GUIManager>();
        gui.AddComponent<FileReceiveGUI>();
    });
}

}  // namespace zx::screens
