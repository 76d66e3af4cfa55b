// The main menu on a panel stage over a world folder of its own: what the menu stories share.
#pragma once

#include <regex>
#include <string>

#include "engine/scene/SceneObject.h"
#include "files/worldFolder.h"
#include "screens/MenuGUI.h"
#include "ui/TextInputDialogGUI.h"
#include "ui/panelStage.h"

namespace zx::testing {

class MenuStage {
public:
    explicit MenuStage(Vec2i size = {1280, 720}) : stage(size) {}

    MenuGUI& OpenMenu() {
        auto& menu = stage.Open<MenuGUI>();
        menu.indoorTemplate = [] { return Bytes{'I'}; };
        menu.floatingTemplate = [] { return Bytes{'F'}; };
        stage.Frame(2);
        return menu;
    }

    TextInputDialogGUI* Prompt() {
        auto prompts = GUIPanel::GUIObject()->GetComponents<TextInputDialogGUI>();
        return prompts.empty() ? nullptr : prompts.back();
    }
    /// Types `text` into the open prompt, replacing what it held, and confirms it.
    void Answer(const std::string& text) {
        TextInputDialogGUI* prompt = Prompt();
        ASSERT_NE(prompt, nullptr) << "no prompt is open";
        prompt->text = text;
        stage.Frame();
        stage.TapControl("Done");
        stage.Frame();
    }
    /// Opens the world menu of the row that shows `world`.
    void OpenWorldMenu(const std::string& world) {
        Rect row = stage.Control(world);
        for (const auto& c : stage.system.gui.Controls())
            if (c.name == "dots-vertical" && std::abs(c.rect.Center().y - row.Center().y) < 2) {
                stage.Tap(c.rect.Center());
                return;
            }
        ADD_FAILURE() << "no menu button beside " << world;
    }

    WorldFolder folder;
    PanelStage stage;
};

}  // namespace zx::testing
