// Draws every paint panel in both languages, with real previews, and checks what a reader would:
// every text inside its panel and no two texts on top of each other. The pictures are left in
// the test folder to be looked at.
#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include "engine/gui/Painter.h"
#include "engine/image/ImageCodecs.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "paintStage.h"
#include "panels/paint/ColorPickerGUI.h"
#include "panels/paint/DataImportGUI.h"
#include "panels/paint/MaterialSelectorGUI.h"
#include "panels/paint/PaintGUI.h"
#include "support/OffscreenContext.h"
#include "support/ScreenLayout.h"
#include "ui/texts/Language.h"

namespace zx::testing {
namespace {

namespace fs = std::filesystem;

// Makes a 64 by 64 picture of blocks 8 wide and 16 high in two alternating colors, so that a
// turned, mirrored or stretched preview can be told apart by eye.
std::shared_ptr<render::Texture> Stripes(Color a, Color b) {
    Image image(64, 64);
    // The parity of column plus row picks the color: (0, 0) gives 0 and b, (8, 0) gives 1 and a,
    // (8, 16) gives 2 and b again.
    for (int y = 0; y < 64; y++)
        for (int x = 0; x < 64; x++) image.Set(x, y, ((x / 8 + y / 16) % 2 ? a : b).ToBytes());
    return std::make_shared<render::Texture>(std::move(image));
}

// Opens a material selector on its own, outside the paint panel, and runs one frame before
// returning, so callers can change category or page on a panel that has already been drawn once.
MaterialSelectorGUI& OpenSelector(PaintStage& stage, MaterialType type, MaterialRef highlight = nullptr) {
    auto& s = stage.Open<MaterialSelectorGUI>();
    s.title = "Change Material";
    s.voxelArray = Handle<VoxelArrayEditor>(*stage.editor);
    s.materialType = type;
    // The flag is derived from the type, so the two cannot disagree in these pictures.
    s.isOverlay = type == MaterialType::Overlay;
    s.highlightMaterial = std::move(highlight);
    // The pictures need no result, but the handler is still given something to call.
    s.handler = [](MaterialRef) {};
    stage.Frame();
    return s;
}

/// Sets up one panel; the stage then runs a few frames before the picture is taken.
void OpenPanel(PaintStage& stage, const std::string& which) {
    const GUIStringSet& s = GUIPanel::StringSet();
    VoxelArrayEditor& world = *stage.editor;
    if (which == "paint") {
        // The list is filled before the panel opens and with five entries, the most it keeps.
        // Between them they show plain, turned and overlaid previews.
        PaintGUI::recentPaints = {{PaintStage::Material("WoodPlanks"), nullptr, 1},
                                  {PaintStage::Material("BrickYellow"), PaintStage::Material("Moss"), 0},
                                  {PaintStage::Material("TileChecker"), nullptr, 0},
                                  {PaintStage::Material("GLOSSY"), nullptr, 0},
                                  {PaintStage::Material("Grass"), PaintStage::Material("Arrow"), 5}};
        auto& p = stage.Open<PaintGUI>();
        p.voxelArray = Handle<VoxelArrayEditor>(world);
        p.paint = {PaintStage::Material("BrickRed"), PaintStage::Material("Arrow"), 1};
        p.handler = [](const VoxelFace&) {};
        // The embedded selector is made by the panel while it runs, not by the lines above, so
        // frames must pass before its category can be changed.
        stage.Frame(2);
        if (MaterialSelectorGUI* selector = p.materialSelector.Get()) selector->CategorySelected("Markings");
    } else if (which == "selector-root") {
        OpenSelector(stage, MaterialType::Material);
    } else if (which == "selector-category") {
        OpenSelector(stage, MaterialType::Material, PaintStage::Material("BrickYellow")).CategorySelected("Brick");
    } else if (which == "selector-custom") {
        auto& sel = OpenSelector(stage, MaterialType::Material);
        sel.CategorySelected(sel.CUSTOM_CATEGORY);
        // Two textures of different colors make it visible in the picture whether each button
        // shows its own preview.
        sel.AddCustomTexture(Stripes(Color(0.9f, 0.4f, 0.1f), Color(0.1f, 0.2f, 0.6f)));
        sel.AddCustomTexture(Stripes(Color(0.2f, 0.7f, 0.3f), Color(0.95f, 0.95f, 0.9f)));
    } else if (which == "selector-color") {
        auto& sel = OpenSelector(stage, MaterialType::Material, PaintStage::Material("BrickRed"));
        sel.CategorySelected("Brick");
        // The page is set directly, after the category, which skips the click that would normally
        // lead to the color page.
        sel.page = MaterialSelectorGUI::Page::COLOR;
    } else if (which == "selector-overlay-color") {
        auto& sel = OpenSelector(stage, MaterialType::Overlay, PaintStage::Material("Vines"));
        sel.page = MaterialSelectorGUI::Page::COLOR;
    } else if (which == "selector-skies") {
        OpenSelector(stage, MaterialType::Sky, PaintStage::Material("sky5X2"));
    } else if (which == "selector-worlds" || which == "selector-import-error") {
        // The contents are a few stray bytes and not a world. That is enough for the list, which
        // shows names, and it is what makes the import fail in the error picture.
        WorldFiles::CreateNewFile(WorldFiles::GetNewWorldPath("Castle of the long winter"),
                                  std::vector<uint8_t>{'x', 'y', 'z'});
        WorldFiles::CreateNewFile(WorldFiles::GetNewWorldPath("Maze"), std::vector<uint8_t>{'m', 0});
        auto& sel = OpenSelector(stage, MaterialType::Material);
        sel.CategorySelected(sel.CUSTOM_CATEGORY);
        sel.CategorySelected(sel.WORLD_LIST_CATEGORY);
        // Both pictures share the setup up to the list of worlds; the error one goes a step
        // further and picks the unreadable file.
        if (which == "selector-import-error") sel.WorldSelected("Castle of the long winter");
    } else if (which == "color-picker") {
        auto& c = stage.Open<ColorPickerGUI>();
        c.title = s.ChangeProperty("Color");
        // The alpha is below 1 and the alpha control is switched on, so the picture shows a color
        // that is partly transparent.
        c.SetColor(Color(0.85f, 0.3f, 0.2f, 0.7f));
        c.includeAlpha = true;
    } else if (which == "model-selector") {
        auto& m = stage.Open<ModelSelectorGUI>();
        m.title = s.SelectProperty("Model");
        m.handler = [](const std::string&) {};
    } else if (which == "import-worlds" || which == "import-items" || which == "import-error") {
        WorldFiles::CreateNewFile(WorldFiles::GetNewWorldPath("Haunted house"), std::vector<uint8_t>{'x'});
        WorldFiles::CreateNewFile(WorldFiles::GetNewWorldPath("Race track"), std::vector<uint8_t>{'y'});
        auto& d = stage.Open<DataImportGUI>();
        d.title = s.SelectProperty("Sound");
        d.type = EmbeddedDataType::Audio;
        // A factory that returns no player keeps sound out of the test.
        d.playerFactory = [](std::span<const uint8_t>) -> std::unique_ptr<AudioPlayer> { return nullptr; };
        stage.Frame();
        if (which == "import-items") {
            // The state after reading a world is written in by hand, because the one-byte files
            // above hold no sounds to list.
            d.worldSelected = true;
            d.selectedWorldName = "Haunted house";
            // The list is optional and has to exist before anything is added to it.
            d.dataList.emplace();
            // The long middle name is there to test the layout: it has to stay inside the panel
            // without touching its neighbors. It is also the entry marked as playing.
            for (const char* name : {"door creak", "thunder far away over the hills, rolling on and on", "steps"})
                d.dataList->push_back(
                    std::make_shared<EmbeddedData>(name, std::vector<uint8_t>{1}, EmbeddedDataType::Audio));
            d.playingData = d.dataList->at(1);
        } else if (which == "import-error") {
            // Neither file is a readable world, so index 0 leads to the error whichever of the two
            // is listed first.
            d.SelectWorld(0);
        }
    }
}

// Three screens, two languages and fourteen panels give 84 pictures. Each is painted, saved, and
// then checked through the rectangles of its texts, not through its pixels.
TEST(PaintPictures, EveryPaintPanelReadsCleanlyInBothLanguages) {
    const char* panels[] = {"paint",           "selector-root",   "selector-category",
                            "selector-custom", "selector-color",  "selector-overlay-color",
                            "selector-skies",  "selector-worlds", "selector-import-error",
                            "color-picker",    "model-selector",  "import-worlds",
                            "import-items",    "import-error"};
    // This empties the folder, so it is done once, before the loops; done for each picture, it
    // would delete the ones already written.
    fs::path folder = PaintTestFolder("pictures");
    // A monitor driven by a mouse, a small window, and a phone held sideways.
    const Screen screens[] = {
        {"monitor", {1600, 1000}, false, 160}, {"window", {1280, 720}, false, 160}, {"phone", {2400, 1080}, true, 400}};
    for (const Screen& screen : screens) {
        // One context a screen: the renderer's programs are compiled once, not once a picture.
        OffscreenContext context(screen.size.x, screen.size.y);
        // The painter is made after the context it draws with and, being declared later, is
        // destroyed before it.
        auto painter = gui::MakeGlPainter();
        for (Language language : {Language::English, Language::Portuguese})
            for (const char* which : panels) {
                Vec2i size = screen.size;
                // Gives names such as paint-en-1600x1000, used for the picture file, the stage's
                // folder and the failure message.
                std::string name = std::string(which) + "-" + (language == Language::English ? "en" : "pt") + "-" +
                                   std::to_string(size.x) + "x" + std::to_string(size.y);
                SCOPED_TRACE(name);
                // The language is set before the panel opens, because titles are fetched as
                // finished texts while it is being set up.
                UpdateLanguage(language);
                {
                    // The stage empties the folder named here, so it needs a name other than plain
                    // "pictures", where the results are kept. The inner block ends the stage
                    // before the next one begins.
                    PaintStage stage("pictures-" + name, size, screen.touch, screen.dpi);
                    OpenPanel(stage, which);
                    stage.Frame(4);
                    glClearColor(0.32f, 0.36f, 0.4f, 1);
                    // The context is shared by the pictures of a screen, so without clearing the
                    // previous panel would still show around this one.
                    glClear(GL_COLOR_BUFFER_BIT);
                    stage.system.gui.Paint(*painter, size);
                    WritePngFile(folder / (name + ".png"), context.Read());

                    std::vector<GUIPanel*> open = GUIPanel::OpenPanels();
                    // The check has to stop the test here, since the next line takes the last
                    // element of the list.
                    ASSERT_FALSE(open.empty());
                    Rect panel = open.back()->panelRect;
                    float k = GUIPanel::scaleFactor;
                    // Panel rectangles are in GUI units and texts in pixels. With a factor of 2, a
                    // panel at x 10 and 100 wide covers pixels 20 to 220.
                    Rect onScreen{panel.x * k, panel.y * k, panel.width * k, panel.height * k};
                    Rect whole{0, 0, float(size.x), float(size.y)};
                    EXPECT_TRUE(Inside(onScreen, whole));
                    const auto& texts = stage.system.gui.Texts();
                    EXPECT_FALSE(texts.empty());
                    for (size_t i = 0; i < texts.size(); i++) {
                        EXPECT_TRUE(Inside(texts[i].rect, onScreen)) << texts[i].text;
                        // Starting at i + 1 compares each pair once and no text with itself: four
                        // texts make six pairs.
                        for (size_t j = i + 1; j < texts.size(); j++)
                            EXPECT_FALSE(Overlap(texts[i].rect, texts[j].rect))
                                << texts[i].text << " / " << texts[j].text;
                    }
                }
            }
    }
    // The recent paints and the language are shared by the whole test program, so both are put
    // back for the tests that run later.
    PaintGUI::recentPaints.clear();
    UpdateLanguage(Language::English);
}

}  // namespace
}  // namespace zx::testing
