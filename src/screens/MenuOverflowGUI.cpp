/*
 * Draws a single button at the top right of the screen that opens a menu with help, the about box
 * and web links. The about text is put together when its entry is pressed, from the font set, the
 * library list, the asset pack and the platform. Each of the last two may be absent, which leaves
 * blanks or zeros in the text and does not keep the box from opening.
 */
#include "screens/MenuOverflowGUI.h"

#include <fmt/format.h>

#include "LibraryVersions.h"
#include "base/Log.h"
#include "engine/audio/AudioOutput.h"
#include "engine/gui/Controls.h"
#include "engine/gui/Fonts.h"
#include "engine/gui/Scopes.h"
#include "engine/scene/SceneObject.h"
#include "platform/Platform.h"
#include "screens/HelpGUI.h"
#include "screens/ScreenLinks.h"
#include "ui/ActionBarControls.h"
#include "ui/LargeMessageGUI.h"
#include "ui/OverflowMenuGUI.h"
#include "world/pack/AssetPack.h"

namespace zx {

namespace {

/// A header and its bullet lines, each ending with a line break, so that the next list follows
/// after an empty line.
std::string Bullets(std::string_view header, const std::vector<std::string>& lines) {
    std::string text = fmt::format("<b>{}</b>\r\n", header);
    for (const std::string& line : lines) text += "\u2022  " + line + "\r\n";
    return text;
}

}  // namespace

std::string MenuOverflowGUI::FontCredits() {
    return Bullets("Fonts:", gui::FontSet::Shared().GetCredits().fonts);
}

std::string MenuOverflowGUI::LibraryCredits() {
    std::vector<std::string> libraries = gui::FontSet::Shared().GetCredits().libraries;
    // The macro stands inside the braces of a range-based for, so it must expand to a
    // comma-separated list of at least one string.
    for (const char* library : {ZUMBRIX_LIBRARY_VERSIONS}) libraries.emplace_back(library);
    return Bullets("Libraries:", libraries);
}

// Any failure to load the pack or its text is logged and gives an empty string, so the about box
// still opens.
std::string MenuOverflowGUI::PackInfo() {
    try {
        return pack::AssetPack::Current().LoadConfigFile("info");
    } catch (const std::exception& e) {
        LogWarning("The about box names no asset pack: {}", e.what());
        return "";
    }
}

std::string MenuOverflowGUI::SystemInfo() {
    platform::Platform* p = platform::Platform::CurrentOrNull();
    // Without a platform or a window the default metrics are printed.
    platform::ScreenMetrics m = p && p->window ? p->window->Metrics() : platform::ScreenMetrics{};
    // Holding the shared pointer keeps the output alive while its rate is read. With no output the
    // line reads "Audio: 0Hz None".
    std::shared_ptr<AudioOutput> audio = AudioOutput::Current();
    return fmt::format("Build: {}\nResolution: {}x{}\nDPI: {}\nAudio: {}Hz {}", p ? p->info.buildId : "", m.width,
                       m.height, m.dpi, audio ? audio->Rate() : 0, audio ? "Stereo" : "None");
}

void MenuOverflowGUI::OnEnable() {
    holdOpen = true;
    stealFocus = false;
    GUIPanel::OnEnable();
}

void MenuOverflowGUI::Start() {
    // Drop-down menus open below the top panel.
    topPanel = Handle<GUIPanel>(this);
}

Rect MenuOverflowGUI::GetRect(Rect safeRect, Rect) {
    // The right fifth of the safe area: for a safe width of 2000 starting at 0, it begins at 1600
    // and is 400 wide.
    return {safeRect.x + safeRect.width * 0.8f, safeRect.y, safeRect.width * 0.2f, 0};
}

const gui::Style& MenuOverflowGUI::GetStyle() {
    return gui::Style::None();
}

void MenuOverflowGUI::WindowGUI() {
    gui::Row row;
    // Pushes the button to the right edge of the row.
    gui::FlexibleSpace();
    if (ActionBarButton(IconSet().overflow)) OpenMenu();
}

void MenuOverflowGUI::OpenMenu() {
    const GUIStringSet& s = StringSet();
    const GUIIconSet& icons = IconSet();
    auto& menu = Object().AddComponent<OverflowMenuGUI>();
    // The entries run after this function has returned, so those that need the panel test this
    // handle first. The link entries capture nothing and need no test.
    Handle<MenuOverflowGUI> self(this);
    menu.items = {
        {std::string(s.OpenHelp()), icons.help,
         [self] {
             if (self) self->Object().AddComponent<HelpGUI>();
         }},
        {std::string(s.OpenAbout()), icons.about,
         [self] {
             if (!self) return;
             platform::Platform* p = platform::Platform::CurrentOrNull();
             std::string version = p ? p->info.version : "", engine = p ? p->info.engineVersion : "";
             LargeMessageGUI::ShowLargeMessageDialog(
                 self->Object(),
                 self->StringSet().AboutMessage(version, engine, "", LibraryCredits() + "\r\n" + FontCredits(),
                                                PackInfo(), SystemInfo()));
         }},
        {std::string(s.OpenWebsite()), icons.website, [] { OpenUrl(ZUMBRIX_WEB_URL); }},
        {std::string(s.OpenSubreddit()), icons.reddit, [] { OpenUrl(ZUMBRIX_FORUM_URL); }},
        {std::string(s.OpenWebPlayer()), icons.desktop, [] { OpenUrl(ZUMBRIX_WEBPLAYER_URL); }},
    };
}

}  // namespace zx
