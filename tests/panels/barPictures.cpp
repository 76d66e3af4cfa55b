// Draws every bar and picker of the editor in both languages on a phone and on a desktop screen,
// and checks what a reader would: every text on screen and inside a panel, no two texts on top of
// each other. The pictures are written to the test folder, to be looked at.
#include <filesystem>
#include <functional>

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include "barStage.h"
#include "engine/gui/Painter.h"
#include "engine/image/ImageCodecs.h"
#include "game/GameScripts.h"
#include "game/objects/PlayerObject.h"
#include "panels/bars/BevelActionBarGUI.h"
#include "panels/bars/CameraModeGUI.h"
#include "panels/bars/DrawSelectGUI.h"
#include "panels/bars/FacePickerGUI.h"
#include "panels/pickers/EntityPickerGUI.h"
#include "panels/pickers/FilterGUI.h"
#include "panels/pickers/NewBehaviorGUI.h"
#include "panels/pickers/PivotGUI.h"
#include "panels/pickers/TagPickerGUI.h"
#include "panels/pickers/TargetGUI.h"
#include "panels/pickers/TypePickerGUI.h"
#include "support/OffscreenContext.h"
#include "support/ScreenLayout.h"
#include "ui/OverflowMenuGUI.h"
#include "ui/texts/Language.h"
#include "world/entities/Entity.h"

namespace zx::testing {
namespace {

namespace fs = std::filesystem;

// The folder for the pictures, under ZUMBRIX_TEST_TMP if that is set and not empty, else under the
// system's temporary folder. It is created when needed, and a folder that already exists is no
// error.
fs::path PictureFolder() {
    const char* tmp = std::getenv("ZUMBRIX_TEST_TMP");
    fs::path folder = (tmp && *tmp ? fs::path(tmp) : fs::temp_directory_path()) / "editor-bars";
    fs::create_directories(folder);
    return folder;
}

/// A small world to show: two blocks, a substance, a ball and the player; faces selected and a
/// part of them stored.
void Furnish(BarStage& s) {
    // The things stand in a row along x with gaps between the groups, so they do not overlap.
    s.Block({0, 0, 0});
    s.Block({1, 0, 0}, nullptr, 1);
    s.Block({4, 0, 0}, std::make_shared<Substance>());
    s.PutBall({7.5f, 0.5f, 0.5f});
    s.PutBall<PlayerObject>({9.5f, 0.5f, 0.5f});
}

// Leaves one face stored and another selected, the state in which the main bar has the most to
// show. The bounds are set by hand to 4 by 0 by 3 for a size label of two numbers.
void SelectFaces(BarStage& s) {
    s.editor->SelectFace({0, 0, 0}, 3);
    s.editor->StoreSelection();
    s.editor->SelectFace({1, 0, 0}, 3);
    s.editor->selectionBounds = {Vec3(0, 1, 0), Vec3(4, 1, 3)};
}

using Scenario = std::function<void(BarStage&)>;

// Each entry pairs a name with the steps that bring a stage to the state to be drawn. The names
// become file names, so they must differ or one picture would overwrite another. The list is built
// once, but the lambdas look up their texts when they run, so they follow the language set just
// before.
const std::vector<std::pair<std::string, Scenario>>& Scenarios() {
    static const std::vector<std::pair<std::string, Scenario>> all{
        {"bar-empty", [](BarStage& s) { s.OpenBar(); }},
        {"bar-selected",
         [](BarStage& s) {
             SelectFaces(s);
             s.OpenBar();
         }},
        {"bar-menus",
         [](BarStage& s) {
             SelectFaces(s);
             s.OpenBar();
             s.TapControl(BarIcon(GUIPanel::IconSet().overflow));
             // Nothing is chosen in the submenu, so the main menu and the submenu are both open in
             // the picture.
             s.TapControl(std::string(GUIPanel::StringSet().SelectSubmenu()));
         }},
        {"bevel",
         [](BarStage& s) {
             s.OpenBar<BevelActionBarGUI>();
             s.editor->SelectThing(EditorSelectable::Edge({0, 0, 0}, 0));
             s.editor->selectionBounds = {Vec3(0, 0, 0), Vec3(1, 0, 0)};
         }},
        {"bevel-empty", [](BarStage& s) { s.OpenBar<BevelActionBarGUI>(); }},
        {"draw",
         [](BarStage& s) {
             s.OpenBar<DrawSelectGUI>();
             SelectFaces(s);
         }},
        {"face-picker",
         [](BarStage& s) {
             auto& bar = s.OpenBar<FacePickerGUI>();
             // Set by hand, because the picker is opened here without the menu entry that would
             // lead to it.
             bar.message = GUIPanel::StringSet().SelectFillPaintInstruction();
         }},
        {"camera-mode",
         [](BarStage& s) {
             auto& button = s.Open<CameraModeGUI>();
             button.touchListener = s.listener;
         }},
        {"type-picker",
         [](BarStage& s) {
             auto& picker = s.Open<TypePickerGUI>();
             picker.title = GUIPanel::StringSet().FilterActiveBehaviorTitle();
             picker.categoryNames = GameScripts::BehaviorTabNames(GUIPanel::StringSet());
             // Copies each tab's types into a list of its own, in the same order as the tab names
             // above.
             for (const auto& tab : GameScripts::BehaviorTabs()) picker.categories.emplace_back(tab.begin(), tab.end());
             // Shows the help of the second type in the first tab. It must come after the loop
             // that fills the categories, and that tab needs at least two types.
             picker.showHelp = picker.categories[0][1];
         }},
        {"type-info",
         [](BarStage& s) {
             auto& info = s.Open<TypeInfoGUI>();
             info.type = &Substance::objectType;
         }},
        {"new-behavior",
         [](BarStage& s) {
             auto& picker = s.Open<NewBehaviorGUI>();
             picker.voxelArray = s.editor;
         }},
        {"tags",
         [](BarStage& s) {
             auto& picker = s.Open<TagPickerGUI>();
             picker.title = GUIPanel::StringSet().FilterTagsTitle();
             picker.multiple = true;
             // One bit for each tag: bits 1, 4 and 7 are set, so three tags appear as chosen.
             picker.multiSelection = 0b10010010;
         }},
        {"entity-picker",
         [](BarStage& s) {
             auto& picker = s.OpenBar<EntityPickerGUI>();
             picker.allowNull = true;
             // The text for the choice of no entity, which is offered because allowNull is set.
             picker.nullName = GUIPanel::StringSet().EntityActivators();
         }},
        {"create-substance",
         [](BarStage& s) {
             // The substance is already waiting when its bar opens, the same order as when a user
             // picks one in the create menu.
             s.editor->substanceToCreate = std::make_shared<Substance>();
             s.OpenBar<CreateSubstanceGUI>();
         }},
        {"target",
         [](BarStage& s) {
             auto& picker = s.Open<TargetGUI>();
             picker.title = "Target";
             picker.allowNullTarget = true;
             picker.voxelArray = s.editor;
         }},
        {"filter",
         [](BarStage& s) {
             auto& dialog = s.Open<FilterGUI>();
             dialog.title = GUIPanel::StringSet().FilterByTitle();
             dialog.voxelArray = s.editor;
         }},
        {"pivot",
         [](BarStage& s) {
             auto& dialog = s.Open<PivotGUI>();
             // A fixed title, the same in both languages, unlike the titles taken from StringSet.
             dialog.title = "Pivot";
         }},
    };
    return all;
}

TEST(BarPictures, EveryBarAndPickerReadsCleanlyInBothLanguagesOnAPhoneAndADesktop) {
    // The fields are name, size in pixels, touch and dots per inch. The phone is a touch screen at
    // 420 and the desktop has a mouse at 96, so layout and scale both differ.
    for (const Screen& screen :
         {Screen{"phone", {2400, 1080}, true, 420}, Screen{"desktop", {1920, 1080}, false, 96}}) {
        // The context comes before the painter, which needs OpenGL to be current when it is made.
        // At the end of the round they are destroyed in reverse order, the painter first.
        OffscreenContext context(screen.size.x, screen.size.y);
        auto painter = gui::MakeGlPainter();
        for (Language language : {Language::English, Language::Portuguese})
            for (const auto& [which, scenario] : Scenarios()) {
                // For example bevel-pt-phone, which names both the picture and the trace of a
                // failed check.
                std::string name = which + "-" + (language == Language::English ? "en" : "pt") + "-" + screen.name;
                SCOPED_TRACE(name);
                // The language is set before the stage exists, because the scenario copies texts
                // into its panels as it runs.
                UpdateLanguage(language);
                // A new stage for each picture, so that no panel or selection is left over from
                // the one before.
                BarStage stage(screen.size, screen.touch, screen.dpi);
                Furnish(stage);
                scenario(stage);
                // Several frames, so that panels opened by the scenario have been laid out and
                // drawn before anything is measured.
                stage.Frame(3);
                // The world behind the bars: a mid grey, so that see-through bars show as such.
                glClearColor(0.32f, 0.36f, 0.4f, 1);
                glClear(GL_COLOR_BUFFER_BIT);
                stage.system.gui.Paint(*painter, screen.size);
                // Read after painting and written before the checks, so a failed check still
                // leaves its picture to look at.
                WritePngFile(PictureFolder() / (name + ".png"), context.Read());

                // Panel rectangles are in the interface's own units and text rectangles in pixels.
                // With a scale of 2, a panel at x 10 and 100 wide covers pixels 20 to 220.
                float k = GUIPanel::scaleFactor;
                std::vector<Rect> panels;
                for (GUIPanel* p : GUIPanel::OpenPanels()) {
                    Rect r = p->panelRect;
                    panels.push_back({r.x * k, r.y * k, r.width * k, r.height * k});
                }
                Rect whole{0, 0, float(screen.size.x), float(screen.size.y)};
                // A reference into the stage, valid because the stage lives until the end of this
                // round.
                const auto& texts = stage.system.gui.Texts();
                // The type lists scroll: their texts run on below the view, clipped.
                const bool scrolls = which == "type-picker" || which == "new-behavior";
                for (size_t i = 0; i < texts.size(); i++) {
                    EXPECT_TRUE(Inside(texts[i].rect, whole)) << texts[i].text;
                    // A text has to lie wholly inside at least one open panel; lying partly in two
                    // does not count. Scrolling lists are exempt from this check but not from the
                    // others.
                    EXPECT_TRUE(scrolls || std::any_of(panels.begin(), panels.end(),
                                                       [&](const Rect& p) { return Inside(texts[i].rect, p); }))
                        << texts[i].text;
                    // Starting at i + 1 compares each pair once and never a text with itself: four
                    // texts make six pairs.
                    for (size_t j = i + 1; j < texts.size(); j++)
                        EXPECT_FALSE(Overlap(texts[i].rect, texts[j].rect)) << texts[i].text << " / " << texts[j].text;
                }
            }
    }
    // The language is shared by the whole program, so English is restored for the tests that run
    // after this one.
    UpdateLanguage(Language::English);
}

}  // namespace
}  // namespace zx::testing
