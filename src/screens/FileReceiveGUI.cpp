/*
 * Leads from the name prompt to ImportWorld, which either opens the new world in the editor or
 * shows a message. The ways out meet in OnDestroy, which gives up the waiting file, ends the hold
 * on arrivals begun in Start and goes back to the menu unless openingWorld is set.
 */
#include "screens/FileReceiveGUI.h"

#include "base/Log.h"
#include "engine/gui/Controls.h"
#include "engine/gui/Scopes.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "files/ShareMap.h"
#include "files/WorldFiles.h"
#include "screens/MenuGUI.h"
#include "ui/ActionBarControls.h"
#include "ui/DialogGUI.h"
#include "ui/TextInputDialogGUI.h"

namespace zx {

void FileReceiveGUI::OnEnable() {
    holdOpen = true;
    stealFocus = false;
    GUIPanel::OnEnable();
}

void FileReceiveGUI::Start() {
    // Files that arrive while this one is handled wait for the next check.
    ShareMap::HoldArrivals(true);
    auto& prompt = Object().AddComponent<TextInputDialogGUI>();
    prompt.prompt = std::string(StringSet().ImportWorldNamePrompt());
    Handle<FileReceiveGUI> self(this);
    // The handlers go through a Handle because the dialog may answer after this screen is gone;
    // the handle then tests false and nothing happens.
    prompt.handler = [self](const std::string& name) {
        if (self) self->ImportWorld(name);
    };
    prompt.cancelHandler = [self] {
        if (self) self->Destroy();
    };
}

Rect FileReceiveGUI::GetRect(Rect safeRect, Rect) {
    return {safeRect.x, safeRect.y, safeRect.width, 0};
}

const gui::Style& FileReceiveGUI::GetStyle() {
    return gui::Style::None();
}

void FileReceiveGUI::WindowGUI() {
    gui::Row row;
    gui::FlexibleSpace();
    ActionBarLabel(StringSet().ImportingFile());
    gui::FlexibleSpace();
}

void FileReceiveGUI::FailWith(std::string message) {
    auto& dialog = DialogGUI::ShowMessageDialog(Object(), std::move(message));
    dialog.yesButtonHandler = [self = Handle<FileReceiveGUI>(this)] {
        if (self) self->Destroy();
    };
}

void FileReceiveGUI::ImportWorld(const std::string& name) {
    std::optional<std::string> message;
    if (!WorldFiles::ValidateName(name, message)) {
        // A name can be refused without a message; the screen then closes silently.
        if (message)
            FailWith(*message);
        else
            Destroy();
        return;
    }
    std::filesystem::path path = WorldFiles::GetNewWorldPath(name);
    try {
        ShareMap::ImportSharedFile(path);
        MenuGUI::OpenWorld(GetEngine(), path, "editScene");
        // Set before Destroy, because OnDestroy reads it and would otherwise load the menu over
        // the editor. An import that throws skips this line, so the menu follows its message.
        openingWorld = true;
        Destroy();
    } catch (const std::exception& e) {
        LogMessage("Cannot import the received file as {}: {}", path.string(), e.what());
        FailWith(std::string(StringSet().ImportWorldError()));
    }
}

void FileReceiveGUI::OnDestroy() {
    ShareMap::ClearFileWaitingToImport();
    ShareMap::HoldArrivals(false);
    // When the scene is already being torn down, another load is under way or the app is ending,
    // so none is requested.
    if (!openingWorld && !GetScene().TearingDown()) GetEngine().LoadScene("menuScene");
}

}  // namespace zx
