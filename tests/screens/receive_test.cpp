// The file-receive screen, and the help screen's demo worlds.
#include <gtest/gtest.h>

#include "files/ShareListener.h"
#include "files/ShareMap.h"
#include "files/fakePlatform.h"
#include "menuStage.h"
#include "screens/FileReceiveGUI.h"
#include "screens/HelpGUI.h"
#include "ui/DialogGUI.h"

namespace zx::testing {
namespace {

// A file handed over by a fake platform is taken through the receive screen, and demo worlds are
// opened from the help screen and the welcome box. The receive stories follow the file from
// hand-over through the name prompt to the next scene, checking that it is marked as used whether
// the import succeeds or fails. The help stories check which path and which asset are selected, as
// a demo world is chosen without being written.
const GUIStringSet kEnglish;

class Receive : public ::testing::Test {
protected:
    Receive() {
        std::filesystem::create_directories(m.folder.path / "elsewhere");
        WriteTextFile(m.folder.path / "elsewhere" / "Castle.zumbrix", "castle bytes");
        fake.handOver.file = platform::ReceivedFile{m.folder.path / "elsewhere" / "Castle.zumbrix", "Castle.zumbrix"};
        for (const char* name : {"editScene", "menuScene"})
            m.stage.engine.RegisterScene(name, [this, name](Scene&) { scenes.push_back(name); });
    }
    // Stops at the open prompt with the file held once; the tests go on from there by answering.
    // The hold has to fall back to 0 when the import is done.
    void OpenScreen() {
        m.stage.Open<FileReceiveGUI>();
        m.stage.Frame(2);
        EXPECT_TRUE(m.stage.ShowsText(std::string(kEnglish.ImportingFile())));
        EXPECT_EQ(fake.handOver.holds, 1);
    }

    // Declared before `fake`, whose initialiser reads this folder's path.
    MenuStage m;
    FakePlatform fake{m.folder.path / "cache"};
    std::vector<std::string> scenes;
};

TEST_F(Receive, ANamedFileOpensAsANewWorldInTheEditor) {
    OpenScreen();
    m.Answer("Received castle");
    m.stage.Frame();
    EXPECT_EQ(m.folder.Read("Received castle.zumbrix"), "castle bytes");
    EXPECT_EQ(scenes, std::vector<std::string>{"editScene"});
    EXPECT_EQ(SelectedWorld::WorldPath(), m.folder.path / "Received castle.zumbrix");
    // Also set in the two failing stories below, so a file that could not be imported is not
    // offered again.
    EXPECT_TRUE(fake.handOver.file->used);
    EXPECT_EQ(fake.handOver.holds, 0);
}

TEST_F(Receive, ATakenNameReturnsToTheMenuWithoutASecondTry) {
    m.folder.Put("Mine.zumbrix", "mine");
    OpenScreen();
    m.Answer("Mine");
    EXPECT_TRUE(m.stage.ShowsText(std::string(kEnglish.ErrorWorldAlreadyExists())));
    m.stage.TapControl("OK");
    m.stage.Frame();
    EXPECT_EQ(m.folder.Read("Mine.zumbrix"), "mine");
    EXPECT_EQ(scenes, std::vector<std::string>{"menuScene"});
    EXPECT_TRUE(fake.handOver.file->used);
}

TEST_F(Receive, AFailedCopyLeavesNoWorldAndReturnsToTheMenu) {
    OpenScreen();
    // Taken away while the prompt is open, so the copy fails only after a valid name has been
    // given.
    std::filesystem::remove(fake.handOver.file->path);
    m.Answer("Lost");
    EXPECT_TRUE(m.stage.ShowsText(std::string(kEnglish.ImportWorldError())));
    m.stage.TapControl("OK");
    m.stage.Frame();
    EXPECT_FALSE(m.folder.Has("Lost.zumbrix"));
    EXPECT_EQ(scenes, std::vector<std::string>{"menuScene"});
    EXPECT_TRUE(fake.handOver.file->used);
}

TEST_F(Receive, TheMenuGoesToTheReceiveScreenWhenAFileWaits) {
    std::vector<std::string> seen;
    m.stage.engine.RegisterScene("fileReceiveScene", [&](Scene&) { seen.push_back("receive"); });
    GUIPanel::GUIObject()->AddComponent<ShareListener>();
    m.stage.Frame(2);
    // Two frames run, yet the waiting file may open the screen only once.
    EXPECT_EQ(seen.size(), 1u);
}

TEST(Help, DemoWorldsOpenUnderTheFirstFreeName) {
    MenuStage m;
    // Occupies the plain name, so the first free one ends in " 2".
    m.folder.Put("Demo - Doors.zumbrix");
    m.stage.Open<HelpGUI>();
    m.stage.Frame(2);
    EXPECT_TRUE(m.stage.ShowsText(std::string(kEnglish.HelpMenuTitle())));
    EXPECT_TRUE(m.stage.Shows(std::string(kEnglish.TutorialIntro())));
    m.stage.TapControl(std::string(kEnglish.HelpDemoWorlds()));
    m.stage.Frame();
    m.stage.TapControl(std::string(kEnglish.DemoDoors()));
    m.stage.Frame();
    EXPECT_EQ(SelectedWorld::WorldPath(), m.folder.path / "Demo - Doors 2.zumbrix");
    ASSERT_TRUE(SelectedWorld::DemoAsset());
    EXPECT_EQ(SelectedWorld::DemoAsset()->path, "Demos/doors");
    EXPECT_FALSE(SelectedWorld::IsUserCreatedWorld());
    // Nothing is written until the editor saves it, so the same name comes again.
    EXPECT_FALSE(m.folder.Has("Demo - Doors 2.zumbrix"));
    // The name is looked up on disk each time: it stays at 2 while no such file exists and moves
    // to 3 once one does.
    EXPECT_EQ(HelpGUI::FreeWorldName("Demo - Doors"), "Demo - Doors 2");
    m.folder.Put("Demo - Doors 2.zumbrix");
    EXPECT_EQ(HelpGUI::FreeWorldName("Demo - Doors"), "Demo - Doors 3");
}

TEST(Help, TheWelcomeBoxStartsTheIntroductionOnAFreshIndoorWorld) {
    MenuStage m;
    m.OpenMenu();
    m.stage.TapControl("Tutorial");
    m.stage.Frame();
    // The folder is empty here, so the name needs no number. The world starts from the indoor
    // template and not from a demo file.
    EXPECT_EQ(SelectedWorld::WorldPath(), m.folder.path / "Tutorial - Introduction.zumbrix");
    ASSERT_TRUE(SelectedWorld::DemoAsset());
    EXPECT_EQ(SelectedWorld::DemoAsset()->path, "Templates/indoor");
}

}  // namespace
}  // namespace zx::testing
