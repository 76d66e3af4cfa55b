/*
 * Draws the main menu and carries out what the user asks of a world. The menu is redrawn from two
 * parallel lists, worldPaths and worldNames, which UpdateWorldList refills at the start and after
 * a create, rename, copy or delete. Questions to the user are dialogs added as components to the
 * menu's own object; they answer later through handlers that hold a Handle to the menu and test it
 * before use. Rename and copy act on selectedWorldPath, so CreateWorldOverflowMenu has to set it
 * first, while play, delete and share carry their own path.
 */
#include "screens/MenuGUI.h"

#include <ctime>

#include "base/Log.h"
#include "engine/gui/Controls.h"
#include "engine/gui/Gui.h"
#include "engine/gui/Scopes.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "files/SelectedWorld.h"
#include "files/ShareMap.h"
#include "files/WorldFiles.h"
#include "screens/HelpGUI.h"
#include "screens/TemplatePickerGUI.h"
#include "ui/DialogGUI.h"
#include "ui/GUIUtils.h"
#include "ui/OverflowMenuGUI.h"
#include "ui/TextInputDialogGUI.h"
#include "world/pack/AssetPack.h"

namespace zx {

// The choice of world is stored before the scene is loaded, so it is already in place when the new
// scene starts.
void MenuGUI::OpenWorld(Engine& engine, const std::filesystem::path& path, const std::string& scene) {
    SelectedWorld::SelectSavedWorld(path);
    engine.LoadScene(scene);
}

SceneObject& MenuGUI::Owner() {
    return Object();
}

// Both flags are set before the base class runs, so its OnEnable already finds them.
void MenuGUI::OnEnable() {
    holdOpen = true;
    stealFocus = false;
    GUIPanel::OnEnable();
}

void MenuGUI::Start() {
    // What the last world used is let go here, where no world is open.
    pack::AssetPack::UnloadUnused();
    UpdateWorldList();
}

Rect MenuGUI::GetRect(Rect safeRect, Rect) {
    // Takes 60% of the safe width, at most 1360, and centres it: a safe width of 2000 gives 1200
    // with 400 free on each side, and 2400 would give 1440 but stops at 1360. WorldList repeats
    // this formula for its rows, so the two must change together.
    float width = std::min(safeRect.width * 0.6f, 1360.0f);
    return {safeRect.Center().x - width / 2, safeRect.y, width, safeRect.height};
}

const gui::Style& MenuGUI::GetStyle() {
    return gui::Style::None();
}

// The reason goes to the log only; the user sees just the message.
void MenuGUI::Report(std::string_view what, std::string_view reason, std::string_view message) {
    LogError("{}: {}", what, reason);
    DialogGUI::ShowMessageDialog(Owner(), std::string(message));
}

void MenuGUI::UpdateWorldList() {
    try {
        // Both lists are filled in place and later read with one index, so entry i of each must
        // belong to the same world.
        WorldFiles::ListWorlds(worldPaths, worldNames, *fileOperations);
    } catch (const std::exception& e) {
        // What was listed before the failure stays listed.
        Report("Cannot list the worlds", e.what(), StringSet().ErrorListingWorlds());
    }
}

void MenuGUI::WindowGUI() {
    // An empty list also follows from a first listing that failed before it found a world, so the
    // welcome box can appear then too.
    if (worldPaths.empty())
        WelcomeBox();
    else
        WorldList();
}

const gui::Style& MenuGUI::ListCardStyle() {
    // The skin's box, a little translucent so that the island shows through, holding the rows.
    static const gui::Style style = [] {
        // Works on a copy, so the shared skin keeps its own box. The style is built once, on the
        // first call, and later changes to the skin do not reach it.
        gui::Style s = guiSkin.box;
        s.normal.background.a *= 0.88f;
        s.padding = gui::Edges::All(16);
        return s;
    }();
    return style;
}

const gui::Style& MenuGUI::BrandStyle() {
    static const gui::Style style = [] {
        gui::Style s = StyleSet().labelTitle;
        s.fontSize = 64;
        s.bold = true;
        s.padding = gui::Edges::Symmetric(8, 0);
        // Ink of the panels' own dark, which reads on the light evening sky behind it.
        s.normal.text = guiSkin.box.normal.background;
        // The colour comes from a background that may be translucent, so the text is made fully
        // opaque here.
        s.normal.text.a = 1;
        return s;
    }();
    return style;
}

namespace {

/// The name as it fits `width` in `style`: whole, or cut at a character and ended with an ellipsis.
std::string FitName(const std::string& name, const gui::Style& style, float width) {
    gui::Gui& g = gui::Gui::Current();
    if (g.ContentSize(gui::Content(name), style).x <= width) return name;
    // In UTF-8 the later bytes of a character have 10 as their top two bits, so any other byte
    // begins one. Of the two bytes C3 A9 only the first is recorded, and a cut at a recorded place
    // never splits a character.
    std::vector<size_t> starts;  // where each character begins
    for (size_t i = 0; i < name.size(); i++)
        if ((static_cast<unsigned char>(name[i]) & 0xC0) != 0x80) starts.push_back(i);
    // Binary search over the number of characters kept. Zero is accepted unmeasured, so a very
    // narrow width leaves the ellipsis alone. With 5 characters of which 3 fit, the range goes
    // from [0, 5) to [2, 5), [3, 5) and [3, 4), and low ends at 3.
    size_t low = 0, high = starts.size();  // the longest fitting count lies in [low, high)
    while (high - low > 1) {
        size_t mid = (low + high) / 2;
        if (g.ContentSize(gui::Content(name.substr(0, starts[mid]) + "\u2026"), style).x <= width)
            low = mid;
        else
            high = mid;
    }
    // The size test matters when no character start was found: low and the size are then both 0,
    // and starts[0] does not exist.
    return name.substr(0, low < starts.size() ? starts[low] : name.size()) + "\u2026";
}

}  // namespace

void MenuGUI::WorldList() {
    const GUIStyleSet& styles = StyleSet();
    const gui::Style& large = styles.buttonLarge;
    // Rows never grow past the panel: a long name is cut, and its menu button stays in sight.
    float width = std::min(scaledSafeArea.width * 0.6f, 1360.0f);
    const float overflowWidth = 104;
    // What is left for the name after the menu button, the card's padding on both sides and the
    // side margins of two buttons. At a width of 1200 that is 1200 - 104 - 32 = 1064, less those
    // margins.
    float nameWidth = width - overflowWidth - 2 * ListCardStyle().padding.left - large.margin.Horizontal() * 2;

    gui::Space(40);
    {
        // The row lasts until the closing brace, so the space and the button after it are laid out
        // below the header and not beside it.
        gui::Row header;
        gui::Label("Zumbrix", BrandStyle());
        gui::FlexibleSpace();
    }
    gui::Space(24);
    if (GUIUtils::HighlightedButton(GUIUtils::MenuContent(StringSet().CreateNewWorld(), IconSet().newItem), large,
                                    true))
        AskNewWorldTemplate();
    gui::Space(24);
    // The card hugs its rows, and scrolls once they would run past the bottom of the screen.
    float listHeight = std::max(200.0f, scaledSafeArea.height - 400);
    gui::Column card(ListCardStyle(), {.expandHeight = false});
    // Declared after the card, so it is closed before it when the function ends; the scopes must
    // nest in this order.
    gui::ScrollView view(scroll, {}, {.maxHeight = listHeight, .expandHeight = false});
    const gui::Style& worldButton = GUIUtils::WorldButtonStyle();
    for (size_t i = 0; i < worldPaths.size(); i++) {
        // Marks the row whose menu is showing. The path alone is not enough, since
        // selectedWorldPath keeps its value after the menu has closed.
        bool open = worldOverflowMenu && selectedWorldPath == worldPaths[i];
        gui::Row row;
        if (GUIUtils::HighlightedButton(
                gui::Content(FitName(worldNames[i], worldButton, nameWidth - worldButton.padding.Horizontal())),
                worldButton, open, {.minWidth = 0, .maxWidth = nameWidth, .expandWidth = true})) {
            // Returns at once, as the scene is being left; the row, the scroll view and the card
            // are closed by their destructors.
            OpenWorld(GetEngine(), worldPaths[i], "editScene");
            return;
        }
        if (GUIUtils::HighlightedButton(gui::Content(IconSet().overflow), large, open,
                                        {.minWidth = overflowWidth, .maxWidth = overflowWidth, .expandWidth = false})) {
            CreateWorldOverflowMenu(worldPaths[i]);
            return;
        }
    }
}

const gui::Style& MenuGUI::WelcomeTitleStyle() {
    static const gui::Style style = [] {
        gui::Style s = StyleSet().labelTitle;
        s.alignment = gui::Anchor::UpperCenter;
        s.fontSize = 48;
        s.bold = true;
        return s;
    }();
    return style;
}

void MenuGUI::WelcomeBox() {
    // The flexible spaces above and below, and those to the left and right inside the row, keep
    // the fixed 900 by 480 box in the centre.
    gui::FlexibleSpace();
    {
        gui::Row outer;
        gui::FlexibleSpace();
        {
            gui::Column box(guiSkin.box, {.minWidth = 900, .maxWidth = 900, .minHeight = 480, .maxHeight = 480});
            // The first line greets, the rest advises: a heading over a line of text.
            std::string_view welcome = StringSet().WelcomeMessage();
            // For "Hi\nPick one" the break is at 2, so the heading is "Hi" and the text starts at
            // 3. Without a break lineEnd is npos, the heading takes the whole message and no
            // second label is drawn.
            size_t lineEnd = welcome.find('\n');
            gui::Label(welcome.substr(0, lineEnd), WelcomeTitleStyle());
            if (lineEnd != std::string_view::npos)
                gui::Label(welcome.substr(lineEnd + 1), GUIUtils::LabelHorizCentered());
            gui::Space(12);
            const gui::Content buttons[] = {
                gui::Content(std::string(StringSet().StartTutorial()), IconSet().helpLarge),
                gui::Content(std::string(StringSet().CreateNewWorld()), IconSet().newWorldLarge)};
            // Passing -1 leaves both buttons unmarked. The result is an index into the array
            // above, so its order must match the tests below.
            int chosen = gui::SelectionGrid(-1, buttons, 2, TemplatePickerGUI::ButtonStyle(), {.expandHeight = true});
            if (chosen == 0) {
                HelpGUI::StartIntroTutorial(GetEngine());
                return;
            }
            if (chosen == 1) AskNewWorldTemplate();
        }
        gui::FlexibleSpace();
    }
    gui::FlexibleSpace();
}

// First step of making a world: the template is picked, then AskNewWorldName asks for a name, then
// NewWorld writes the file. Nothing is written before that last step.
void MenuGUI::AskNewWorldTemplate() {
    auto& picker = Owner().AddComponent<TemplatePickerGUI>();
    picker.handler = [self = Handle<MenuGUI>(this)](int option) {
        if (!self) return;
        // Option 0 is the indoor world, any other the floating one. The template is only handed on
        // here; it is first called in NewWorld.
        self->AskNewWorldName(option == 0 ? self->indoorTemplate : self->floatingTemplate);
    };
}

void MenuGUI::AskNewWorldName(std::function<Bytes()> worldTemplate) {
    auto& prompt = Owner().AddComponent<TextInputDialogGUI>();
    prompt.prompt = std::string(StringSet().WorldNamePrompt());
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    prompt.text = StringSet().UntitledWorldName(local);
    // The handler owns the template, because it runs after this function has returned.
    prompt.handler = [self = Handle<MenuGUI>(this), worldTemplate = std::move(worldTemplate)](const std::string& name) {
        if (self) self->NewWorld(name, worldTemplate);
    };
}

// A name can be refused without a message; the caller then stops and nothing is shown.
bool MenuGUI::CheckName(const std::string& name) {
    std::optional<std::string> message;
    if (WorldFiles::ValidateName(name, message)) return true;
    if (message) DialogGUI::ShowMessageDialog(Owner(), *message);
    return false;
}

void MenuGUI::NewWorld(const std::string& name, const std::function<Bytes()>& worldTemplate) {
    if (!CheckName(name)) return;
    std::filesystem::path path = WorldFiles::GetNewWorldPath(name);
    try {
        // Calling an empty std::function would throw as well, but with a reason that says little
        // in the log.
        if (!worldTemplate) throw std::runtime_error("no template world is set");
        // The template's bytes are produced before CreateNewFile is entered, so a template that
        // throws has not touched the folder.
        WorldFiles::CreateNewFile(path, worldTemplate(), *fileOperations);
    } catch (const std::exception& e) {
        Report("Cannot create the world " + path.string(), e.what(), StringSet().ErrorCreatingWorld());
        return;
    }
    UpdateWorldList();
    OpenWorld(GetEngine(), path, "editScene");
}

void MenuGUI::CreateWorldOverflowMenu(const std::filesystem::path& path) {
    std::string name = WorldFiles::WorldName(path);
    auto& menu = Owner().AddComponent<OverflowMenuGUI>();
    worldOverflowMenu = Handle<OverflowMenuGUI>(menu);
    // RenameWorld and CopyWorld read this once a name has been typed, and WorldList uses it to
    // mark the row.
    selectedWorldPath = path;
    Handle<MenuGUI> self(this);
    const GUIStringSet& strings = StringSet();
    const GUIIconSet& icons = IconSet();
    // The handlers copy the path and name they need: the argument refers to an element of
    // worldPaths, which UpdateWorldList may replace while a dialog is still open.
    menu.items = {
        {std::string(strings.PlayWorld()), icons.play,
         [self, path] {
             if (self) OpenWorld(self->GetEngine(), path, "playScene");
         }},
        {std::string(strings.RenameWorld()), icons.rename,
         [self, name] {
             if (!self) return;
             auto& prompt = self->Owner().AddComponent<TextInputDialogGUI>();
             prompt.prompt = self->StringSet().WorldRenamePrompt(name);
             prompt.text = name;
             prompt.handler = [self](const std::string& newName) {
                 if (self) self->RenameWorld(newName);
             };
         }},
        {std::string(strings.CopyWorld()), icons.copy,
         [self] {
             if (!self) return;
             auto& prompt = self->Owner().AddComponent<TextInputDialogGUI>();
             prompt.prompt = std::string(self->StringSet().WorldNamePrompt());
             prompt.handler = [self](const std::string& newName) {
                 if (self) self->CopyWorld(newName);
             };
         }},
        {std::string(strings.DeleteWorld()), icons.del,
         [self, name, path] {
             if (!self) return;
             auto& dialog = self->Owner().AddComponent<DialogGUI>();
             dialog.message = self->StringSet().WorldDeleteConfirm(name);
             dialog.yesButtonText = std::string(self->StringSet().Yes());
             dialog.noButtonText = std::string(self->StringSet().No());
             // Only the yes button gets a handler, so the world is deleted on that answer alone.
             dialog.yesButtonHandler = [self, path] {
                 if (self) self->DeleteWorld(path);
             };
         }},
        {std::string(strings.ShareWorld()), icons.share,
         [self, path] {
             if (self) self->ShareWorld(path);
         }},
    };
}

void MenuGUI::RenameWorld(const std::string& newName) {
    if (!CheckName(newName)) return;
    std::filesystem::path newPath = WorldFiles::GetNewWorldPath(newName);
    try {
        WorldFiles::RenameWorld(selectedWorldPath, newPath, *fileOperations);
        // Reached only when the rename succeeded; after a failure the selection still names the
        // old file, which the report then prints.
        selectedWorldPath = newPath;
    } catch (const std::exception& e) {
        Report("Cannot rename the world " + selectedWorldPath.string(), e.what(), StringSet().ErrorRenamingWorld());
    }
    UpdateWorldList();
}

void MenuGUI::CopyWorld(const std::string& newName) {
    if (!CheckName(newName)) return;
    try {
        WorldFiles::CopyWorld(selectedWorldPath, WorldFiles::GetNewWorldPath(newName), *fileOperations);
    } catch (const std::exception& e) {
        Report("Cannot copy the world " + selectedWorldPath.string(), e.what(), StringSet().ErrorCreatingWorld());
    }
    UpdateWorldList();
}

void MenuGUI::DeleteWorld(const std::filesystem::path& path) {
    try {
        WorldFiles::DeleteWorld(path, *fileOperations);
    } catch (const std::exception& e) {
        Report("Cannot delete the world " + path.string(), e.what(), StringSet().ErrorDeletingWorld());
    }
    // The list is read again after a failure too, so it shows what the folder really holds. When
    // the last world is gone, WindowGUI turns to the welcome box.
    UpdateWorldList();
}

void MenuGUI::ShareWorld(const std::filesystem::path& path) {
    std::string what = "Cannot share the world " + path.string();
    try {
        // The copy is written once the user has said where, after this returns.
        ShareMap::Share(path, [self = Handle<MenuGUI>(this), what](const std::string& reason) {
            if (self) self->Report(what, reason, self->StringSet().ErrorSharingWorld());
        });
    } catch (const std::exception& e) {
        Report(what, e.what(), StringSet().ErrorSharingWorld());
    }
}

}  // namespace zx
