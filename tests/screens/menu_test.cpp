// Stories of the main menu as a user meets it: the first start, new worlds, names of every kind,
// rename, copy, delete, play, and failures that leave the menu usable.
#include <gtest/gtest.h>

#include "files/failingFiles.h"
#include "files/fakePlatform.h"
#include "menuStage.h"
#include "screens/TemplatePickerGUI.h"
#include "ui/DialogGUI.h"

namespace zx::testing {
namespace {

// The menu is driven by taps and typed names over a real folder, and each story compares what the
// user sees with the files on disk and with the menu's own list. Expected messages come from this
// default string set, so they match only while the interface is in English. The stage's templates
// are single bytes, 'I' and 'F', which lets a file's content tell which one was chosen. Frames are
// run between a tap and the next step so that the screen catches up. Failures are staged with a
// missing folder, a throwing template, failing file operations and a fake platform.
const GUIStringSet kEnglish;

TEST(Menu, FirstStartWelcomesAndANewWorldIsNamedAndListed) {
    MenuStage m;
    auto& menu = m.OpenMenu();
    EXPECT_TRUE(m.stage.ShowsText("Welcome to Zumbrix"));
    EXPECT_TRUE(m.stage.Shows("Tutorial"));
    EXPECT_FALSE(m.stage.Shows("dots-vertical"));

    m.stage.TapControl("New World");
    m.stage.Frame();
    EXPECT_TRUE(m.stage.Shows("Indoor"));
    EXPECT_TRUE(m.stage.Shows("Floating"));
    m.stage.TapControl("Floating");
    m.stage.Frame();
    ASSERT_NE(m.Prompt(), nullptr);
    std::string proposed = m.Prompt()->text;
    // Only the shape can be checked, as the digits differ from run to run: groups of four, two and
    // two joined by hyphens, a blank, then six digits.
    EXPECT_TRUE(std::regex_match(proposed, std::regex(R"(Untitled \d{4}-\d\d-\d\d \d{6})"))) << proposed;
    m.Answer(proposed);

    // "F" is the byte of the stage's floating template, so this also proves that the tapped button
    // picked the right one.
    EXPECT_EQ(m.folder.Read(proposed + ".zumbrix"), "F");
    EXPECT_EQ(SelectedWorld::WorldPath(), m.folder.path / (proposed + ".zumbrix"));
    EXPECT_EQ(menu.worldNames, std::vector<std::string>{proposed});
    m.stage.Frame();
    EXPECT_FALSE(m.stage.ShowsText("Welcome to Zumbrix"));
    EXPECT_TRUE(m.stage.Shows(proposed));
}

TEST(Menu, DismissingThePickerOrConfirmingNoNameMakesNothing) {
    MenuStage m;
    auto& menu = m.OpenMenu();
    m.stage.TapControl("New World");
    m.stage.Frame();
    m.stage.PressKey("Escape");
    EXPECT_FALSE(m.stage.Shows("Indoor"));
    EXPECT_EQ(m.Prompt(), nullptr);

    m.stage.TapControl("New World");
    m.stage.Frame();
    m.stage.TapControl("Indoor");
    m.stage.Frame();
    m.Answer("");
    EXPECT_TRUE(menu.worldNames.empty());
    EXPECT_TRUE(std::filesystem::is_empty(m.folder.path));
    // An empty name counts as a cancel and not as a mistake: unlike the refused names in the next
    // test, it raises no dialog.
    EXPECT_EQ(GUIPanel::GUIObject()->GetComponents<DialogGUI>().size(), 0u);
}

TEST(Menu, NamesOfEveryKindDoNoHarm) {
    MenuStage m;
    auto& menu = m.OpenMenu();
    m.folder.Put("Taken.zumbrix", "mine", 100);
    menu.UpdateWorldList();
    m.stage.Frame();
    struct Case {
        std::string name;
        std::string_view message;  // empty: accepted
    };
    // The two long names sit on either side of the limit: ".zumbrix" and ".partial" take 8 bytes
    // each, so 239 + 16 = 255 fits and 240 + 16 = 256 does not.
    const Case cases[] = {
        {"  blanks  inside and out ", {}},
        {"Ilha flutuante çãé ü 世界", {}},
        {"quotes \" ' ` and $HOME; rm *", {}},
        {"-rf", {}},
        {"--help", {}},
        {std::string(300, 'n'), kEnglish.ErrorNameTooLong()},
        // The longest name whose file, and the partial file it is written as first, fit in 255
        // bytes, and one letter more.
        {std::string(239, 'm'), {}},
        {std::string(240, 'm'), kEnglish.ErrorNameTooLong()},
        {"a/b", kEnglish.ErrorSpecialCharacter()},
        {"../escape", kEnglish.ErrorSpecialCharacter()},
        {".dot", kEnglish.ErrorPeriodName()},
        {"Taken", kEnglish.ErrorWorldAlreadyExists()},
    };
    for (const Case& c : cases) {
        m.stage.TapControl("New World");
        m.stage.Frame();
        m.stage.TapControl("Indoor");
        m.stage.Frame();
        m.Answer(c.name);
        // The overload with an error code is needed because asking about the 300-letter name can
        // itself fail, and the throwing overload would end the test there.
        std::error_code ec;
        bool made = std::filesystem::exists(m.folder.path / (c.name + ".zumbrix"), ec);
        if (c.message.empty()) {
            EXPECT_TRUE(made) << c.name;
            // Compared letter for letter, so the outer and doubled blanks of the first case must
            // survive. A world just made heads the list.
            EXPECT_EQ(menu.worldNames.front(), c.name);
        } else {
            EXPECT_TRUE(m.stage.ShowsText(std::string(c.message))) << c.name;
            // The dialog has to be closed before the next round can tap New World.
            m.stage.TapControl("OK");
            m.stage.Frame();
        }
    }
    // Nothing was written outside the folder, and the taken world is as it was.
    EXPECT_EQ(m.folder.Read("Taken.zumbrix"), "mine");
    // Where "../escape" would have landed had the name been joined to the folder's path as typed.
    EXPECT_FALSE(std::filesystem::exists(m.folder.path.parent_path() / "escape.zumbrix"));
    // Six of the twelve names are accepted, and Taken makes seven.
    EXPECT_EQ(menu.worldNames.size(), 7u);
}

TEST(Menu, RenameCopyAndDelete) {
    MenuStage m;
    m.folder.Put("Castle.zumbrix", "castle", 10);
    // A thumbnail belongs to its world by base name alone, so rename, copy and delete each have to
    // carry it along.
    m.folder.Put("Castle.jpg", "thumb", 10);
    m.folder.Put("Hut.zumbrix", "hut", 20);
    auto& menu = m.OpenMenu();
    EXPECT_EQ(menu.worldNames, (std::vector<std::string>{"Castle", "Hut"}));

    // To its own name: refused, as a taken name.
    m.OpenWorldMenu("Castle");
    m.stage.TapControl("Rename");
    m.stage.Frame();
    EXPECT_TRUE(m.stage.ShowsText(kEnglish.WorldRenamePrompt("Castle")));
    EXPECT_EQ(m.Prompt()->text, "Castle");
    m.Answer("Castle");
    EXPECT_TRUE(m.stage.ShowsText(std::string(kEnglish.ErrorWorldAlreadyExists())));
    m.stage.TapControl("OK");
    m.stage.Frame();

    m.OpenWorldMenu("Castle");
    m.stage.TapControl("Rename");
    m.stage.Frame();
    m.Answer("Hut");
    EXPECT_TRUE(m.stage.ShowsText(std::string(kEnglish.ErrorWorldAlreadyExists())));
    m.stage.TapControl("OK");
    // The refused rename must not have written Castle over the other world.
    EXPECT_EQ(m.folder.Read("Hut.zumbrix"), "hut");

    m.OpenWorldMenu("Castle");
    m.stage.TapControl("Rename");
    m.stage.Frame();
    m.Answer("Fort");
    // The content moves unchanged and the thumbnail follows; the checks after it make sure that
    // neither old name is left behind.
    EXPECT_EQ(m.folder.Read("Fort.zumbrix"), "castle");
    EXPECT_EQ(m.folder.Read("Fort.jpg"), "thumb");
    EXPECT_FALSE(m.folder.Has("Castle.zumbrix"));
    EXPECT_FALSE(m.folder.Has("Castle.jpg"));

    // A world without a thumbnail is renamed and still has none.
    m.OpenWorldMenu("Hut");
    m.stage.TapControl("Rename");
    m.stage.Frame();
    m.Answer("Cabin");
    EXPECT_TRUE(m.folder.Has("Cabin.zumbrix"));
    EXPECT_FALSE(m.folder.Has("Cabin.jpg"));

    m.OpenWorldMenu("Fort");
    m.stage.TapControl("Copy");
    m.stage.Frame();
    // Copy starts from an empty prompt, whereas Rename starts from the current name.
    EXPECT_EQ(m.Prompt()->text, "");
    m.Answer("Fort copy");
    EXPECT_EQ(m.folder.Read("Fort copy.zumbrix"), "castle");
    EXPECT_EQ(m.folder.Read("Fort copy.jpg"), "thumb");
    EXPECT_TRUE(m.folder.Has("Fort.zumbrix"));

    m.OpenWorldMenu("Fort");
    m.stage.TapControl("Delete");
    m.stage.Frame();
    EXPECT_TRUE(m.stage.ShowsText(kEnglish.WorldDeleteConfirm("Fort")));
    // Declining must leave the file alone; the same steps are then repeated with Yes.
    m.stage.TapControl("No");
    EXPECT_TRUE(m.folder.Has("Fort.zumbrix"));
    m.OpenWorldMenu("Fort");
    m.stage.TapControl("Delete");
    m.stage.Frame();
    m.stage.TapControl("Yes");
    m.stage.Frame();
    EXPECT_FALSE(m.folder.Has("Fort.zumbrix"));
    EXPECT_FALSE(m.folder.Has("Fort.jpg"));
    // Deleting Fort must take only its own thumbnail, not that of a world whose name merely begins
    // the same way.
    EXPECT_TRUE(m.folder.Has("Fort copy.jpg"));
    // Cabin and Fort copy remain.
    EXPECT_EQ(menu.worldNames.size(), 2u);
}

TEST(Menu, AWorldOpensInTheEditorOrStraightInThePlayer) {
    MenuStage m;
    std::vector<std::string> scenes;
    for (const char* name : {"editScene", "playScene"})
        m.stage.engine.RegisterScene(name, [&scenes, name](Scene&) { scenes.push_back(name); });
    m.folder.Put("Castle.zumbrix");
    m.OpenMenu();
    m.OpenWorldMenu("Castle");
    EXPECT_TRUE(m.stage.Shows("Play"));
    m.stage.TapControl("Play");
    m.stage.Frame();
    // Comparing the whole list also proves that the editor was not loaded on the way and that the
    // player was loaded once.
    EXPECT_EQ(scenes, std::vector<std::string>{"playScene"});
    EXPECT_EQ(SelectedWorld::WorldPath(), m.folder.path / "Castle.zumbrix");
    EXPECT_TRUE(SelectedWorld::IsUserCreatedWorld());
}

TEST(Menu, FailuresAreShownAndTheMenuStaysUsable) {
    {
        MenuStage m;
        // Nothing creates this folder. It has to be set before the menu opens, since opening is
        // what reads the list.
        WorldFiles::SetWorldsDirectory(m.folder.path / "gone");
        m.OpenMenu();
        EXPECT_TRUE(m.stage.ShowsText(std::string(kEnglish.ErrorListingWorlds())));
        m.stage.TapControl("OK");
        m.stage.Frame();
        EXPECT_TRUE(m.stage.Shows("New World"));
    }
    {
        MenuStage m;
        auto& menu = m.OpenMenu();
        // Replaced after OpenMenu, which installs templates of its own. It throws only when a
        // world is being made, so the picker and the prompt still work as usual.
        menu.indoorTemplate = []() -> Bytes { throw IoError("no template"); };
        m.stage.TapControl("New World");
        m.stage.Frame();
        m.stage.TapControl("Indoor");
        m.stage.Frame();
        m.Answer("Broken");
        EXPECT_TRUE(m.stage.ShowsText(std::string(kEnglish.ErrorCreatingWorld())));
        EXPECT_FALSE(m.folder.Has("Broken.zumbrix"));
    }
    {
        // The world went away behind the menu's back.
        MenuStage m;
        m.folder.Put("Castle.zumbrix");
        auto& menu = m.OpenMenu();
        m.OpenWorldMenu("Castle");
        // Removed while its world menu is already open, so the menu acts on a row that no longer
        // has a file.
        std::filesystem::remove(m.folder.path / "Castle.zumbrix");
        m.stage.TapControl("Rename");
        m.stage.Frame();
        m.Answer("Fort");
        EXPECT_TRUE(m.stage.ShowsText(std::string(kEnglish.ErrorRenamingWorld())));
        m.stage.TapControl("OK");
        m.stage.Frame();
        // After the failure the list matches the disk again, and being empty it brings the welcome
        // text back.
        EXPECT_TRUE(menu.worldNames.empty());
        EXPECT_FALSE(m.folder.Has("Fort.zumbrix"));
        EXPECT_TRUE(m.stage.ShowsText("Welcome to Zumbrix"));
    }
    {
        // A disk that refuses: the menu's own jobs go through the file operations it is given.
        MenuStage m;
        m.folder.Put("Castle.zumbrix");
        auto& menu = m.OpenMenu();
        FailingFiles refusing(1, Failure::ForGood);
        // The menu keeps a plain pointer to a local object, so the object must live for as long as
        // the menu may use it.
        menu.fileOperations = &refusing;
        m.OpenWorldMenu("Castle");
        m.stage.TapControl("Delete");
        m.stage.Frame();
        m.stage.TapControl("Yes");
        m.stage.Frame();
        EXPECT_TRUE(m.stage.ShowsText(std::string(kEnglish.ErrorDeletingWorld())));
        m.stage.TapControl("OK");
        m.stage.Frame();
        EXPECT_TRUE(m.folder.Has("Castle.zumbrix"));
        FailingFiles full(1, Failure::FullDisk);
        menu.fileOperations = &full;
        m.OpenWorldMenu("Castle");
        m.stage.TapControl("Copy");
        m.stage.Frame();
        m.Answer("Fort");
        EXPECT_TRUE(m.stage.ShowsText(std::string(kEnglish.ErrorCreatingWorld())));
        EXPECT_FALSE(m.folder.Has("Fort.zumbrix"));
        // A failed copy must clean up the partial file as well as leave no finished one.
        EXPECT_FALSE(m.folder.Has("Fort.zumbrix.partial"));
        // `refusing` and `full` are destroyed before the stage, being declared after it, so the
        // menu is pointed back at the system's operations first.
        menu.fileOperations = &FileOperations::System();
    }
    {
        // The copy is written after the chooser closes; its failure comes back to the menu.
        MenuStage m;
        FakePlatform fake{m.folder.path / "cache"};
        m.folder.Put("Castle.zumbrix");
        m.OpenMenu();
        m.OpenWorldMenu("Castle");
        m.stage.TapControl("Share");
        m.stage.Frame();
        ASSERT_EQ(fake.gallery.shared.size(), 1u);
        // Handing the file over is no failure yet; the message may appear only after the callback
        // below has run.
        EXPECT_FALSE(m.stage.ShowsText(std::string(kEnglish.ErrorSharingWorld())));
        // Plays the platform's part by calling the stored failure callback by hand. The frame
        // after it lets the menu show the message.
        fake.gallery.shared[0].failed("No space left on device");
        m.stage.Frame();
        EXPECT_TRUE(m.stage.ShowsText(std::string(kEnglish.ErrorSharingWorld())));
        m.stage.TapControl("OK");
        m.stage.Frame();
        EXPECT_TRUE(m.stage.Shows("Castle"));
    }
}

TEST(Menu, ALongNameNeitherWidensTheRowNorHidesItsMenu) {
    for (Vec2i size : {Vec2i{1280, 720}, Vec2i{2400, 1080}}) {
        MenuStage m(size);
        m.folder.Put(std::string(200, 'W') + ".zumbrix");
        m.folder.Put("Short.zumbrix", "", 10);
        m.OpenMenu();
        Rect shortRow = m.stage.Control("Short");
        // The long name is cut at a character and ends in an ellipsis, on one row as wide as any.
        const gui::ControlInfo* longRow = nullptr;
        // `longRow` points at an entry of the control list, so no frame may run between this
        // search and its last use.
        for (const auto& c : m.stage.system.gui.Controls())
            if (c.name.starts_with("WWW")) longRow = &c;
        ASSERT_NE(longRow, nullptr);
        EXPECT_TRUE(longRow->name.ends_with("\u2026")) << longRow->name;
        // Counted in bytes: the ellipsis takes three in UTF-8, so at most 196 of the 200 letters
        // may remain.
        EXPECT_LT(longRow->name.size(), 200u);
        EXPECT_FLOAT_EQ(longRow->rect.width, shortRow.width);
        for (const auto& t : m.stage.system.gui.Texts()) {
            // The short row's right edge serves as the limit for every text on the screen, the
            // long name included.
            EXPECT_LE(t.rect.XMax(), shortRow.XMax()) << t.text;
        }
        for (const auto& c : m.stage.system.gui.Controls()) {
            if (c.name == "dots-vertical") {
                EXPECT_LE(c.rect.XMax(), float(size.x)) << size.x;
            }
        }
    }
}

}  // namespace
}  // namespace zx::testing
