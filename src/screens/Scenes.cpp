#include "screens/Scenes.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "files/AudioClipWorldReader.h"
#include "files/ShareListener.h"
#include "screens/FileReceiveGUI.h"
#include "screens/MenuBackdrop.h"
#include "screens/MenuGUI.h"
#include "screens/MenuOverflowGUI.h"
#include "screens/WorldTemplates.h"
#include "ui/GUIManager.h"

namespace zx::screens {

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
        auto& bar = gui.AddComponent<MenuOverflowGUI>();
        if (engine.resources.Exists("credits.txt")) {
            Bytes credits = engine.resources.Read("credits.txt");
            bar.creditsText.assign(credits.begin(), credits.end());
        }
        gui.AddComponent<ShareListener>();
    });
    engine.RegisterScene("fileReceiveScene", [](Scene& scene) {
        BuildMenuBackdrop(scene);
        SceneObject& gui = scene.CreateObject("GUI");
        gui.AddComponent<GUIManager>();
        gui.AddComponent<FileReceiveGUI>();
    });
}

}  // namespace zx::screens
