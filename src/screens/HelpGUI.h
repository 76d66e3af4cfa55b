// The help screen: a Tutorials tab and a Demo Worlds tab. A demo or tutorial world opens in the
// editor as a new world under a name no world of the folder uses yet ("Demo - Doors", then
// "Demo - Doors 2"); nothing is written until the editor first saves it.
#pragma once

#include <string>

#include "base/Handle.h"
#include "ui/GUIPanel.h"

namespace zx {

class TouchListener;
class VoxelArrayEditor;

class HelpGUI : public GUIPanel {
public:
    /// The editor's world and touch listener when help was opened from the editor; none from
    /// the main menu.
    Handle<VoxelArrayEditor> voxelArray;
    Handle<TouchListener> touchListener;
    int tab = 0;  // 0 tutorials, 1 demo worlds

    /// Opens the world in the resource `templateName` as a new world called `name`, or `name`
    /// followed by the first free number from 2.
    static void OpenDemoWorld(Engine& engine, const std::string& name, const std::string& templateName);
    /// The first free world name for `name`, as OpenDemoWorld picks it.
    static std::string FreeWorldName(const std::string& name);
    /// The introduction, on a fresh indoor world: what the welcome box starts.
    static void StartIntroTutorial(Engine& engine);

protected:
    void Start() override;
    Rect GetRect(Rect safeRect, Rect screenRect) override;
    void WindowGUI() override;

private:
    void TutorialsTab();
    void DemoWorldsTab();
    void StartTutorial(std::string_view worldName);
    void DemoWorldButton(std::string_view name, const char* file);
};

}  // namespace zx
