// Draws the menu's screens in both languages on a small and a wide screen, and checks what a
// reader would: every text on screen and none on top of another. The pictures are written to the
// test folder, to be looked at.
#include <filesystem>

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include "engine/gui/Painter.h"
#include "engine/image/ImageCodecs.h"
#include "menuStage.h"
#include "screens/HelpGUI.h"
#include "screens/TemplatePickerGUI.h"
#include "support/OffscreenContext.h"
#include "support/ScreenLayout.h"
#include "ui/OverflowMenuGUI.h"
#include "ui/texts/Language.h"

namespace zx::testing {
namespace {

namespace fs = std::filesystem;

// Five menu screens are drawn in two languages at two sizes, which makes twenty pictures. Each
// round sets the language, builds an offscreen GL context and a fresh menu, paints it, saves a PNG
// and then checks the rectangles of the texts the gui reports. The pictures go to a "screens"
// folder under ZUMBRIX_TEST_TMP, or under the system's temporary folder when that variable is
// unset or empty.
fs::path PictureFolder() {
    const char* tmp = std::getenv("ZUMBRIX_TEST_TMP");
    fs::path folder = (tmp && *tmp ? fs::path(tmp) : fs::temp_directory_path()) / "screens";
    fs::create_directories(folder);
    return folder;
}

TEST(MenuPictures, TheMenuReadsCleanlyInBothLanguagesOnSmallAndWideScreens) {
    for (Vec2i size : {Vec2i(1280, 720), Vec2i(2400, 1080)})
        for (Language language : {Language::English, Language::Portuguese})
            for (const char* which : {"welcome", "list", "worldMenu", "picker", "help"}) {
                // Gives names such as "picker-pt-2400x1080", used both for the file and for the
                // trace of a failed check.
                std::string name = std::string(which) + "-" + (language == Language::English ? "en" : "pt") + "-" +
                                   std::to_string(size.x) + "x" + std::to_string(size.y);
                SCOPED_TRACE(name);
                UpdateLanguage(language);
                // The context comes before the painter and the stage sits in an inner block, so
                // both are gone before the GL context they draw with.
                OffscreenContext context(size.x, size.y);
                auto painter = gui::MakeGlPainter();
                {
                    MenuStage m(size);
                    // The welcome screen needs an empty folder. The other screens get an accented
                    // name and one of 120 wide letters, which would run over its neighbours if it
                    // were not cut.
                    if (std::string(which) != "welcome") {
                        m.folder.Put("Castelo de areia.zumbrix", "", 10);
                        m.folder.Put("Ilha flutuante çãé.zumbrix", "", 20);
                        m.folder.Put(std::string(120, 'M') + ".zumbrix", "", 30);
                    }
                    m.OpenMenu();
                    if (std::string(which) == "worldMenu") m.OpenWorldMenu("Castelo de areia");
                    if (std::string(which) == "picker") m.stage.Open<TemplatePickerGUI>();
                    if (std::string(which) == "help") m.stage.Open<HelpGUI>();
                    m.stage.Frame(3);
                    glClearColor(0.85f, 0.7f, 0.65f, 1);  // the evening sky behind the menu
                    glClear(GL_COLOR_BUFFER_BIT);
                    m.stage.system.gui.Paint(*painter, size);
                    // Saved before the checks, so a failing layout still leaves its picture.
                    WritePngFile(PictureFolder() / (name + ".png"), context.Read());

                    Rect screen{0, 0, float(size.x), float(size.y)};
                    const auto& texts = m.stage.system.gui.Texts();
                    EXPECT_FALSE(texts.empty());
                    bool panelsAbove = std::string(which) == "picker" || std::string(which) == "help";
                    for (size_t i = 0; i < texts.size(); i++) {
                        EXPECT_TRUE(Inside(texts[i].rect, screen)) << texts[i].text;
                        if (panelsAbove) continue;  // a window over the menu may cover its texts
                        // Starting at i + 1 compares each pair once and no text with itself.
                        for (size_t j = i + 1; j < texts.size(); j++) {
                            EXPECT_FALSE(Overlap(texts[i].rect, texts[j].rect))
                                << texts[i].text << " / " << texts[j].text;
                        }
                    }
                }
            }
    // The language outlives the stage, so later tests in this process would otherwise run in
    // Portuguese.
    UpdateLanguage(Language::English);
}

}  // namespace
}  // namespace zx::testing
