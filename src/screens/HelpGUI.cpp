/*
 * Draws the help panel's two tabs and starts what is chosen there. Tutorials and demo worlds that
 * need a world of their own go through OpenDemoWorld, which saves the world being edited, selects
 * a template with a free path for the new world and loads the edit scene. The same panel serves
 * the main menu, where the editor and touch listener handles are empty, and the editor, where a
 * tutorial may run on the open world. A choice that starts something also destroys the panel.
 */
#include "screens/HelpGUI.h"

#include <filesystem>

#include "editor/VoxelArrayEditor.h"
#include "editor/file/EditorFile.h"
#include "editor/input/TouchListener.h"
#include "engine/gui/Controls.h"
#include "engine/gui/Scopes.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "files/SelectedWorld.h"
#include "files/WorldFiles.h"
#include "screens/ScreenLinks.h"
#include "tutorials/TutorialGUI.h"
#include "tutorials/Tutorials.h"
#include "ui/GUIUtils.h"
#include "ui/LargeMessageGUI.h"

namespace zx {

// Counts up from 2 until the path is free: with "Doors" and "Doors 2" taken, the result is "Doors
// 3". The overload with an error code does not throw; it returns false when the check fails, which
// ends the loop with the name at hand.
std::string HelpGUI::FreeWorldName(const std::string& name) {
    std::string candidate = name;
    std::error_code ec;
    for (int counter = 2; std::filesystem::exists(WorldFiles::GetNewWorldPath(candidate), ec); counter++)
        candidate = name + " " + std::to_string(counter);
    return candidate;
}

void HelpGUI::OpenDemoWorld(Engine& engine, const std::string& name, const std::string& templateName) {
    // From the editor, the world being edited is saved first; when that fails its error dialog
    // shows and the editor stays.
    if (EditorFile* file = EditorFile::instance.Get(); file && !file->Save(true)) return;
    // The selection has to be in place before the edit scene is loaded, since that scene opens
    // whatever world is selected. The free name keeps the new world off the path of an existing
    // one.
    SelectedWorld::SelectDemoWorld({engine.resources, templateName}, WorldFiles::GetNewWorldPath(FreeWorldName(name)));
    engine.LoadScene("editScene");
}

// Needs no panel, so it can be called with the engine alone. There is no host, editor or listener
// to pass yet; BuildEditScene adds the tutorial's bar when it finds a current tutorial.
void HelpGUI::StartIntroTutorial(Engine& engine) {
    const GUIStringSet& strings = StringSet();
    TutorialGUI::StartTutorial(Tutorials::INTRO_TUTORIAL, nullptr, nullptr, nullptr);
    OpenDemoWorld(engine, strings.TutorialWorldName(strings.TutorialIntro()), "Templates/indoor");
}

void HelpGUI::Start() {
    title = std::string(StringSet().HelpMenuTitle());
}

Rect HelpGUI::GetRect(Rect safeRect, Rect) {
    Vec2 c = safeRect.Center();
    return GUIUtils::CenterRect(c.x, c.y, 576, safeRect.height * 0.8f, -1, 1280);
}

void HelpGUI::WindowGUI() {
    const GUIStringSet& strings = StringSet();
    {
        gui::Row tabs;
        const gui::Content names[] = {gui::Content(strings.HelpTutorials()), gui::Content(strings.HelpDemoWorlds())};
        int chosen = gui::SelectionGrid(tab, names, 2, StyleSet().buttonTab);
        if (chosen != tab) {
            tab = chosen;
            // The tabs share one scroll position, so a new tab starts at its top. The velocity is
            // cleared too, or a fling begun on the old tab would carry on in the new one.
            scroll = Vec2(0);
            scrollVelocity = Vec2(0);
        }
    }
    gui::ScrollView view(scroll, {}, {.expandHeight = true});
    if (tab == 0)
        TutorialsTab();
    else
        DemoWorldsTab();
}

void HelpGUI::StartTutorial(const Tutorial& tutorial, std::string_view worldName, bool forceIndoor) {
    VoxelArrayEditor* editor = voxelArray.Get();
    TutorialGUI::StartTutorial(tutorial, &Object(), editor, touchListener.Get());
    // From the main menu every tutorial runs on a fresh indoor world; in the editor, some run on
    // the world being edited whatever it is, the others only on an indoor one.
    bool indoor = editor && editor->type == VoxelArray::WorldType::INDOOR;
    // With no editor, a named tutorial gets a new world. In the editor only forceIndoor on a world
    // that is not indoor does so: painting stays on any open world, substances stays only on an
    // indoor one. An empty name opens nothing.
    if (!worldName.empty() && (!editor || (forceIndoor && !indoor)))
        OpenDemoWorld(GetEngine(), StringSet().TutorialWorldName(worldName), "Templates/indoor");
    Destroy();
}

void HelpGUI::TutorialsTab() {
    const GUIStringSet& s = StringSet();
    const gui::Style& button = StyleSet().buttonLarge;
    struct Row {
        // A pointer to the string getter, not the text itself, so one row serves both as the
        // button's caption and as the name of the tutorial's world, in the current string set.
        std::string_view (GUIStringSet::*name)() const;
        const Tutorial& tutorial;
        bool forceIndoor;
    };
    const Row rows[] = {{&GUIStringSet::TutorialIntro, Tutorials::INTRO_TUTORIAL, true},
                        {&GUIStringSet::TutorialPainting, Tutorials::PAINT_TUTORIAL, false},
                        {&GUIStringSet::TutorialBevels, Tutorials::BEVEL_TUTORIAL, false},
                        {&GUIStringSet::TutorialSubstances, Tutorials::SUBSTANCE_TUTORIAL, true},
                        {&GUIStringSet::TutorialObjects, Tutorials::OBJECT_TUTORIAL, false}};
    for (const Row& row : rows) {
        if (gui::Button((s.*row.name)(), button)) {
            StartTutorial(row.tutorial, (s.*row.name)(), row.forceIndoor);
            // StartTutorial has destroyed this panel, so the remaining buttons are not drawn in
            // this pass.
            return;
        }
    }
    if (gui::Button(s.TutorialTips(), button)) {
        LargeMessageGUI::ShowLargeMessageDialog(Object(), std::string(s.TutorialTipsMessage()));
        Destroy();
        return;
    }
    if (gui::Button(s.TutorialAdvancedGameLogic1(), button)) {
        // Its world is its own, always: the tutorial starts with no world name, then opens it.
        TutorialGUI::StartTutorial(Tutorials::ADVANCED_GAME_LOGIC_TUTORIAL_1, &Object(), voxelArray.Get(),
                                   touchListener.Get());
        // Skips the indoor test of StartTutorial, because this tutorial depends on its own
        // template and not just on an indoor world.
        OpenDemoWorld(GetEngine(), s.TutorialWorldName(s.TutorialAdvancedGameLogic1()),
                      "Tutorials/advanced_game_logic_1");
        Destroy();
        return;
    }
    if (gui::Button(s.TutorialAdvancedGameLogic2(), button)) {
        StartTutorial(Tutorials::ADVANCED_GAME_LOGIC_TUTORIAL_2, s.TutorialAdvancedGameLogic2(), true);
        return;
    }
    // The one button here that leaves the panel open, since the videos open outside the app.
    if (gui::Button(GUIUtils::MenuContent(s.OpenVideos(), IconSet().youTube), button)) {
        OpenUrl(ZUMBRIX_VIDEOS_URL);
    }
}

// The name serves as the caption and, through DemoWorldName, as the new world's name, while file
// is the template's name under "Demos/": "doors" selects "Demos/doors". The panel closes after a
// press even if OpenDemoWorld stopped at a failed save.
void HelpGUI::DemoWorldButton(std::string_view name, const char* file) {
    if (!gui::Button(name, StyleSet().buttonLarge)) return;
    OpenDemoWorld(GetEngine(), StringSet().DemoWorldName(name), std::string("Demos/") + file);
    Destroy();
}

void HelpGUI::DemoWorldsTab() {
    const GUIStringSet& s = StringSet();
    DemoWorldButton(s.DemoDoors(), "doors");
    DemoWorldButton(s.DemoHovercraft(), "hovercraft");
    DemoWorldButton(s.DemoAI(), "ai");
    DemoWorldButton(s.DemoPlatforms(), "platforms");
    DemoWorldButton(s.DemoShapes(), "shapes");
    DemoWorldButton(s.DemoLogic(), "logic");
    DemoWorldButton(s.DemoImpossibleHallway(), "impossible_hallway");
    DemoWorldButton(s.DemoConveyor(), "conveyor");
    DemoWorldButton(s.DemoBallPit(), "ball_pit");
}

}  // namespace zx
