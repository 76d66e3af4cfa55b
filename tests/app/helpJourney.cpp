// The demo worlds opened from the help screen as a person would open them, each looked at in the
// editor and then played, with no warning on the way.
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Driver.h"
#include "editor/file/EditorFile.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "ui/LargeMessageGUI.h"

namespace zx {
namespace {

using nlohmann::json;

// One driver serves all the demos in turn, so each pass has to end in the menu where the next
// begins.
TEST(HelpJourney, EveryDemoOpensInTheEditorAndPlaysWithoutAWarning) {
    drive::DriverOptions options;
    options.resources = ZUMBRIX_RESOURCES;
    drive::Driver driver(options);
    // Failures are recorded with EXPECT, since ASSERT cannot be used in a function that returns a
    // value.
    auto Do = [&](const std::string& command) {
        json answer = json::parse(driver.Execute(command));
        EXPECT_TRUE(answer["ok"].get<bool>()) << command << ": " << answer.dump();
        return answer;
    };
    // Asks for the current scene on each call, because the journey moves between menu, editor and
    // play; no scene counts as no warning.
    auto warned = [&] {
        Scene* scene = driver.GetApp().GetEngine().CurrentScene();
        return scene && scene->FindComponent<LargeMessageGUI>() != nullptr;
    };
    Do("frames 2");
    for (const char* demo : {"Doors", "Hovercraft", "Character AI", "Platform Game", "Shapes", "Logic",
                             "Impossible Hallway", "Conveyor", "Ball Pit"}) {
        SCOPED_TRACE(demo);
        Do("tap dots-vertical");
        Do("tap Help");
        Do("tap \"Demo Worlds\"");
        // The quotes keep a name with a space, such as Ball Pit, together as one argument.
        Do(std::string("tap \"") + demo + "\"");
        // Gives up after 300 frames, so a load that never ends fails at the next line instead of
        // hanging. LoadEnded only ends the wait; Loaded tells whether it succeeded.
        for (int i = 0; i < 300 && !(EditorFile::instance && EditorFile::instance->LoadEnded()); i++) Do("frames 1");
        ASSERT_TRUE(EditorFile::instance && EditorFile::instance->Loaded());
        Do("frames 3");
        EXPECT_FALSE(warned()) << "a warning in the editor";
        EXPECT_GT(Do("state")["voxels"].get<int>(), 100);

        Do("tap play");
        Do("frames 30");
        json state = Do("state");
        ASSERT_EQ(state["scene"], "playScene");
        EXPECT_FALSE(warned()) << "a warning in play";
        EXPECT_TRUE(state["health"].is_number()) << "a player to play";
        Do("tap pause");
        Do("tap Close");
        Do("frames 5");
        // An ASSERT, because the next demo's first tap needs the menu.
        ASSERT_EQ(Do("state")["scene"], "menuScene");
    }
}

}  // namespace
}  // namespace zx
