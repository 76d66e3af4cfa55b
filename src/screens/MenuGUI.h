// The main menu: the worlds of the world folder, newest first, each opened in the editor by a
// tap, with a menu to play, rename, copy, delete or share it; a button for a new world; and, when
// the folder holds no world, a welcome box that offers the introduction or a new world.
//
// Nothing here ever replaces a world: a taken name is refused before any file is touched, and a
// new world or copy that fails part way leaves no file. Failures of the folder are logged and
// shown, and the menu stays usable.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/File.h"
#include "files/FileOperations.h"
#include "ui/GUIPanel.h"

namespace zx {

class OverflowMenuGUI;

class MenuGUI : public GUIPanel {
public:
    /// The worlds a new world starts from; each gives the bytes of a world file, or throws.
    std::function<Bytes()> indoorTemplate, floatingTemplate;

    std::vector<std::filesystem::path> worldPaths;
    std::vector<std::string> worldNames;
    Handle<OverflowMenuGUI> worldOverflowMenu;
    std::filesystem::path selectedWorldPath;
    /// Every change the menu makes to the world folder goes through these.
    FileOperations* fileOperations = &FileOperations::System();

    /// Chooses the saved world at `path` and goes to `scene` ("editScene", "playScene").
    static void OpenWorld(Engine& engine, const std::filesystem::path& path, const std::string& scene);

    void UpdateWorldList();

protected:
    void OnEnable() override;
    void Start() override;
    Rect GetRect(Rect safeRect, Rect screenRect) override;
    const gui::Style& GetStyle() override;
    void WindowGUI() override;

private:
    static const gui::Style& ListCardStyle();
    static const gui::Style& BrandStyle();
    static const gui::Style& WelcomeTitleStyle();
    void WorldList();
    void WelcomeBox();
    void AskNewWorldTemplate();
    void AskNewWorldName(std::function<Bytes()> worldTemplate);
    void NewWorld(const std::string& name, const std::function<Bytes()>& worldTemplate);
    void CreateWorldOverflowMenu(const std::filesystem::path& path);
    void RenameWorld(const std::string& newName);
    void CopyWorld(const std::string& newName);
    void DeleteWorld(const std::filesystem::path& path);
    void ShareWorld(const std::filesystem::path& path);
    /// Checks a typed name; shows the check's message when it has one.
    bool CheckName(const std::string& name);
    /// Logs a failure and tells the user in a message.
    void Report(std::string_view what, std::string_view reason, std::string_view message);
    SceneObject& Owner();
};

}  // namespace zx
