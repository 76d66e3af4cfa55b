// Draws the properties panel for the kinds of selection a user makes, in both languages, and
// checks what a reader would: every text inside the panel, no two texts on top of each other.
// The pictures are written to the test folder, to be looked at.
#include <algorithm>
#include <filesystem>

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include "engine/gui/Painter.h"
#include "engine/image/ImageCodecs.h"
#include "game/GameScripts.h"
#include "game/behaviors/ForceBehavior.h"
#include "game/behaviors/HaloBehavior.h"
#include "game/behaviors/HurtHealBehavior.h"
#include "game/behaviors/LightBehavior.h"
#include "game/behaviors/LookAtBehavior.h"
#include "game/behaviors/MoveBehavior.h"
#include "game/behaviors/ReflectorBehavior.h"
#include "game/behaviors/RopeBehavior.h"
#include "game/behaviors/ScaleBehavior.h"
#include "game/behaviors/SoundBehavior.h"
#include "game/behaviors/SpinBehavior.h"
#include "game/behaviors/TeleportBehavior.h"
#include "game/objects/PropObject.h"
#include "game/sensors/InputThresholdSensor.h"
#include "game/sensors/TouchSensor.h"
#include "propertiesStage.h"
#include "support/OffscreenContext.h"
#include "support/ScreenLayout.h"
#include "ui/texts/Language.h"
#include "world/entities/Sensor.h"
#include "world/pack/CustomTexture.h"
#include "world/store/WorldProperties.h"

namespace zx::testing {
namespace {

namespace fs = std::filesystem;

// Falls back to the system's temporary folder when the variable is unset or empty. The folder is
// not emptied, so a new run replaces pictures of the same name and leaves others in place.
fs::path PictureFolder() {
    const char* tmp = std::getenv("ZUMBRIX_TEST_TMP");
    fs::path folder = (tmp && *tmp ? fs::path(tmp) : fs::temp_directory_path()) / "properties";
    fs::create_directories(folder);
    return folder;
}

/// The selections drawn: a few a user makes on every screen; and, on the phone alone, where the
/// panel is narrowest for its text, every sensor, every behavior and every object.
std::vector<std::string> Selections(bool everyType) {
    std::vector<std::string> all{"ball", "more", "substance", "merged", "mixed", "world", "graphics", "texture"};
    // The eight selections above go to both screens; the longer catalogue below is added just for
    // the caller that asks for it.
    if (!everyType) return all;
    all.insert(all.end(), {"player", "prop"});
    // The number is the index in the sensor catalogue, which Build reads back from the name.
    // Counting starts at 1, so entry 0 gets no selection.
    for (size_t i = 1; i < GameScripts::Sensors().size(); i++) all.push_back("sensor-" + std::to_string(i));
    // The loop goes one past the last tab on purpose. With three tabs it makes behaviors-0 to
    // behaviors-3, and the last stands for the behaviors found in no tab.
    for (size_t i = 0; i <= GameScripts::BehaviorTabs().size(); i++) all.push_back("behaviors-" + std::to_string(i));
    return all;
}

/// Builds one of the selections to draw and selects it.
void Build(PropertiesStage& stage, const std::string& which) {
    // The player and the ball are placed for every selection, even where one of them is not
    // selected, so that targets, filters and inputs have something to refer to.
    auto player = stage.Put<PlayerObject>({8, 0, 0});
    auto ball = stage.Put({0, 0, 0});
    if (which == "ball") {
        auto move = std::make_shared<MoveBehavior>();
        // The behavior acts on another entity and also moves toward it, so the panel has to fit
        // the player's name in two different places.
        move->targetEntity = EntityReference(player.get());
        move->target = Target(player.get());
        auto hurt = std::make_shared<HurtHealBehavior>();
        hurt->targetEntityIsActivator = true;
        auto touch = std::make_shared<TouchSensor>();
        touch->filter = std::make_shared<ActivatedSensor::EntityFilter>(player.get());
        ball->sensor = touch;
        ball->behaviors = {move, hurt, std::make_shared<SpinBehavior>()};
        stage.Select({ball});
    } else if (which == "more") {
        auto look = std::make_shared<LookAtBehavior>();
        auto teleport = std::make_shared<TeleportBehavior>();
        teleport->target = EntityReference(player.get());
        ball->behaviors = {std::make_shared<ForceBehavior>(), look, std::make_shared<ScaleBehavior>(), teleport};
        stage.Select({ball});
    } else if (which == "substance") {
        auto substance = stage.Block({3, 0, 0});
        auto threshold = std::make_shared<InputThresholdSensor>();
        // Two inputs, one of them negative, show both forms of a row. The index below is valid
        // because this line has just filled the list.
        threshold->inputs = {InputThresholdSensor::Input(ball.get()), InputThresholdSensor::Input(player.get())};
        threshold->inputs[1].negative = true;
        substance->sensor = threshold;
        stage.Select({substance});
    } else if (which == "merged") {
        auto other = stage.Put({2, 0, 0});
        ball->health = 50;
        // The behavior is created inside the loop, so each object owns its own; one shared between
        // them would make the speed set below change both.
        for (auto& e : {ball, other}) e->behaviors = {std::make_shared<SpinBehavior>()};
        other->behaviors.push_back(std::make_shared<MoveBehavior>());
        // The cast relies on the spin behavior being first in the list, as set two lines up. The
        // objects now differ in health and spin speed, and one has a behavior the other lacks, so
        // the panel must show shared, differing and unshared properties together.
        std::static_pointer_cast<SpinBehavior>(other->behaviors[0])->speed = 20;
        stage.Select({ball, other});
    } else if (which == "mixed") {
        // Two kinds of object are selected at once, so the panel has to find what they have in
        // common.
        stage.Select({ball, player});
    } else if (which == "graphics") {
        auto light = std::make_shared<LightBehavior>();
        light->color = Color(1, 0.8f, 0.3f, 1);
        ball->behaviors = {light,
                           std::make_shared<HaloBehavior>(),
                           std::make_shared<ReflectorBehavior>(),
                           std::make_shared<SoundBehavior>(),
                           std::make_shared<Sound3DBehavior>(),
                           std::make_shared<RopeBehavior>()};
        stage.Select({ball});
    } else if (which.starts_with("sensor-")) {
        // Every sensor type of the catalogue, one selection each.
        const auto& sensors = GameScripts::Sensors();
        // The prefix "sensor-" is seven characters long, so sensor-12 gives index 12. The names
        // come from Selections, which keeps the index within the catalogue.
        ball->sensor = sensors[std::stoul(which.substr(7))]->CreateAs<Sensor>();
        stage.Select({ball});
    } else if (which.starts_with("behaviors-")) {
        // One picker tab's behaviors on one ball, and those of no tab as the last "tab".
        const auto& tabs = GameScripts::BehaviorTabs();
        // The prefix is ten characters here: behaviors-2 gives tab 2.
        size_t tab = std::stoul(which.substr(10));
        std::vector<const BehaviorType*> types;
        // An index equal to the number of tabs is no tab at all and leads to the search below.
        if (tab < tabs.size()) {
            types = tabs[tab];
        } else {
            // Keeps a type when no tab contains it. If each type has a tab, the list stays empty
            // and the ball is drawn without behaviors.
            for (const BehaviorType* t : GameScripts::AllBehaviors())
                if (std::none_of(tabs.begin(), tabs.end(),
                                 [t](const auto& in) { return std::find(in.begin(), in.end(), t) != in.end(); }))
                    types.push_back(t);
        }
        for (const BehaviorType* t : types) ball->behaviors.push_back(t->CreateAs<EntityBehavior>());
        stage.Select({ball});
    } else if (which == "player") {
        stage.Select({player});
    } else if (which == "prop") {
        stage.Select({stage.Put<PropObject>({4, 0, 0})});
    } else if (which == "texture") {
        stage.Select({ball});
        // The special selection is set after the ball has been selected, so the panel has both and
        // must show the texture. The texture is made without a material, the barest state it can
        // be drawn in.
        stage.panel->specialSelection = std::make_shared<CustomTexture>(nullptr, false);
    } else if (which == "world") {
        stage.Select({ball});
        // The world's properties are read from the stage's own scene, so they need no object of
        // their own.
        stage.panel->specialSelection = std::make_shared<WorldProperties>(stage.editor->GetScene());
    }
}

TEST(PropertiesPictures, EverySelectionReadsCleanlyInBothLanguages) {
    // A tall desktop window, where the whole panel shows, and a phone held sideways, where it
    // scrolls: there a text may run out of the bottom of the view, but never out of its side.
    for (const Screen& screen : {Screen{"desk", {1280, 2400}, false, 96}, Screen{"phone", {2400, 1080}, true, 400}})
        for (Language language : {Language::English, Language::Portuguese})
            for (const std::string& which : Selections(screen.touch)) {
                std::string name = which + "-" + (language == Language::English ? "en" : "pt") + "-" + screen.name;
                SCOPED_TRACE(name);
                // Comes before the stage is built, so that no text is made in the language of the
                // previous round.
                UpdateLanguage(language);
                OffscreenContext context(screen.size.x, screen.size.y);
                // Order matters in these lines: the painter needs the context, and the stage,
                // declared last, is destroyed first.
                auto painter = gui::MakeGlPainter();
                PropertiesStage stage(screen.size, screen.touch);
                // The density is set before the frames below, so they are laid out for this
                // screen.
                stage.screen.dpi = screen.dpi;
                Build(stage, which);
                stage.Frame(3);
                glClearColor(0.32f, 0.36f, 0.4f, 1);
                glClear(GL_COLOR_BUFFER_BIT);
                stage.system.gui.Paint(*painter, screen.size);
                WritePngFile(PictureFolder() / (name + ".png"), context.Read());

                float k = GUIPanel::scaleFactor;
                Rect panel = stage.panel->panelRect;
                // A row too wide for the panel would stretch it, and the text checks below would
                // then pass against the wider panel. Pinning the width closes that gap.
                EXPECT_EQ(panel.width, PropertiesGUI::WIDTH) << "no row widens the panel";
                // Converts the panel from GUI units to pixels, the unit of the text rectangles.
                Rect onScreen{panel.x * k, panel.y * k, panel.width * k, panel.height * k};
                const auto& texts = stage.system.gui.Texts();
                ASSERT_FALSE(texts.empty());
                for (size_t i = 0; i < texts.size(); i++) {
                    Rect r = texts[i].rect;
                    // Checks the sides for every text, scrolled out of view or not, with one pixel
                    // of slack for rounding.
                    EXPECT_TRUE(r.x >= onScreen.x - 1 && r.XMax() <= onScreen.XMax() + 1) << texts[i].text;
                    // The full check is for texts that end within the window. On the phone, 1080
                    // high, a text ending at 1000 must lie inside the panel, while one ending at
                    // 1100 is held to the sides alone.
                    if (r.YMax() <= float(screen.size.y)) {
                        EXPECT_TRUE(Inside(r, onScreen)) << texts[i].text;
                    }
                    // Texts below the window take part as well, so an overlap further down the
                    // scrolled panel is found too.
                    for (size_t j = i + 1; j < texts.size(); j++)
                        EXPECT_FALSE(Overlap(texts[i].rect, texts[j].rect)) << texts[i].text << " / " << texts[j].text;
                }
            }
    // The language is global, so tests that run later would otherwise start in Portuguese.
    UpdateLanguage(Language::English);
}

}  // namespace
}  // namespace zx::testing
