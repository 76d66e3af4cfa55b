// Draws every standard panel in both languages on a small, a full-HD and a wide screen, and checks what a
// reader would: every text inside its panel and on screen, no two texts on top of each other.
// The pictures are written to the test folder, to be looked at.
#include <filesystem>

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include "engine/gui/Painter.h"
#include "engine/image/ImageCodecs.h"
#include "panelStage.h"
#include "support/OffscreenContext.h"
#include "support/ScreenLayout.h"
#include "ui/DialogGUI.h"
#include "ui/FadeGUI.h"
#include "ui/LargeMessageGUI.h"
#include "ui/LoadingGUI.h"
#include "ui/OverflowMenuGUI.h"
#include "ui/TextInputDialogGUI.h"
#include "ui/texts/Language.h"

namespace zx::testing {
namespace {

namespace fs = std::filesystem;

// Uses ZUMBRIX_TEST_TMP when it is set and not empty, otherwise the system's temporary folder, and
// adds "panels" to either. An existing folder is no error for create_directories, so this can be
// called anew for each picture.
fs::path PictureFolder() {
    const char* tmp = std::getenv("ZUMBRIX_TEST_TMP");
    fs::path folder = (tmp && *tmp ? fs::path(tmp) : fs::temp_directory_path()) / "panels";
    fs::create_directories(folder);
    return folder;
}

// A gradient in which red grows to the right and blue downwards, so that a flipped or turned
// picture shows at a glance. Its 64 x 40 pixels have the same 1.6 proportion as the 960 x 600
// background of the fade, so it is enlarged 15 times without distortion.
gui::TexturePtr Picture() {
    auto t = std::make_shared<gui::Texture>(64, 40);
    for (int y = 0; y < 40; y++)
        for (int x = 0; x < 64; x++) t->SetPixel(x, y, gui::Color(float(x) / 64, 0.5f, float(y) / 40));
    t->Apply();
    return t;
}

/// Opens one standard panel with real texts of the active set.
void OpenPanel(const std::string& which) {
    // The texts are copied out of the set that is active now, so the language has to be switched
    // before this call. A name that matches no branch opens nothing, which the count of open
    // panels in the test then reports.
    const GUIStringSet& s = ActiveStrings();
    SceneObject& object = *GUIPanel::GUIObject();
    if (which == "dialog") {
        auto& d = object.AddComponent<DialogGUI>();
        d.message = s.WorldDeleteConfirm("Castle");
        d.yesButtonText = std::string(s.Yes());
        d.noButtonText = std::string(s.No());
    } else if (which == "prompt") {
        auto& p = object.AddComponent<TextInputDialogGUI>();
        p.prompt = s.WorldRenamePrompt("Castle");
        p.text = "Castle";
        p.handler = [](const std::string&) {};
    } else if (which == "message") {
        std::string text;
        for (int i = 0; i < 6; i++) text += std::string(s.WelcomeMessage()) + "\n\n";
        LargeMessageGUI::ShowLargeMessageDialog(object, text);
    } else if (which == "fade") {
        auto& f = object.AddComponent<FadeGUI>();
        f.background = Picture();
        f.backgroundWidth = 960, f.backgroundHeight = 600;
    } else if (which == "loading") {
        object.AddComponent<LoadingGUI>();
    } else if (which == "menu") {
        auto& m = object.AddComponent<OverflowMenuGUI>();
        const GUIIconSet& icons = GUIPanel::IconSet();
        m.items = {{std::string(s.OpenHelp()), icons.help, [] {}, false},
                   {std::string(s.OpenAbout()), icons.about, [] {}, true},
                   {std::string(s.OpenWebsite()), icons.website, [] {}, false},
                   {std::string(s.Donate()), icons.donate, [] {}, false}};
    }
}

TEST(PanelPictures, EveryStandardPanelReadsCleanlyInBothLanguagesOnSmallAndWideScreens) {
    // Three sizes, two languages and six panels make 36 pictures.
    for (Vec2i size : {Vec2i(1280, 720), Vec2i(1920, 1080), Vec2i(2400, 1080)})
        for (Language language : {Language::English, Language::Portuguese})
            for (const char* which : {"dialog", "prompt", "message", "fade", "loading", "menu"}) {
                // Serves both as the trace on a failure and as the file name, for example
                // "dialog-pt-1920x1080", so a failed check leads straight to its picture.
                std::string name = std::string(which) + "-" + (language == Language::English ? "en" : "pt") + "-" +
                                   std::to_string(size.x) + "x" + std::to_string(size.y);
                SCOPED_TRACE(name);
                UpdateLanguage(language);
                // The painter needs a current GL context, so the context is made first. Leaving
                // the scopes ends them in reverse: the stage, then the painter, then the context.
                OffscreenContext context(size.x, size.y);
                auto painter = gui::MakeGlPainter();
                {
                    PanelStage stage(size, false);
                    OpenPanel(which);
                    stage.Frame(3);
                    // The scene behind the panels: a mid grey, so that shadows and the fade show.
                    glClearColor(0.32f, 0.36f, 0.4f, 1);
                    glClear(GL_COLOR_BUFFER_BIT);
                    stage.system.gui.Paint(*painter, size);
                    WritePngFile(PictureFolder() / (name + ".png"), context.Read());

                    std::vector<GUIPanel*> panels = GUIPanel::OpenPanels();
                    // An assertion that ends the test, because panels[0] is read next.
                    ASSERT_EQ(panels.size(), 1u);
                    Rect panel = panels[0]->panelRect;
                    float k = GUIPanel::scaleFactor;
                    // panelRect is in GUI units while the recorded texts are in pixels. With a
                    // mouse, 1280 x 720 pixels are 2560 x 1440 units, so the factor is 0.5 and a
                    // panel at x = 200 starts at pixel 100.
                    Rect onScreen{panel.x * k, panel.y * k, panel.width * k, panel.height * k};
                    Rect screen{0, 0, float(size.x), float(size.y)};
                    const auto& texts = stage.system.gui.Texts();
                    // The fade is opened with a picture and no text, so an empty list is accepted
                    // for it alone.
                    if (std::string(which) != "fade") {
                        EXPECT_FALSE(texts.empty());
                    }
                    for (size_t i = 0; i < texts.size(); i++) {
                        EXPECT_TRUE(Inside(texts[i].rect, screen)) << texts[i].text;
                        // The long message scrolls: its text runs on below the view, clipped.
                        if (std::string(which) != "message") {
                            EXPECT_TRUE(Inside(texts[i].rect, onScreen)) << texts[i].text;
                        }
                        // Starting at i + 1 compares each pair once and never a text with itself.
                        for (size_t j = i + 1; j < texts.size(); j++) {
                            EXPECT_FALSE(Overlap(texts[i].rect, texts[j].rect))
                                << texts[i].text << " / " << texts[j].text;
                        }
                    }
                }
            }
    // The active language outlives the stage, so it is put back for tests that look up English
    // captions.
    UpdateLanguage(Language::English);
}

}  // namespace
}  // namespace zx::testing
