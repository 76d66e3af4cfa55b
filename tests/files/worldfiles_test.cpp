// The world folder: listing, names, the save swap and the chosen world.
#include "files/WorldFiles.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "files/SelectedWorld.h"
#include "ui/texts/GUIStringSet.h"
#include "worldFolder.h"

namespace zx::testing {
namespace {

// Paths and names are parallel lists, so their sizes must agree and the name at an index must be
// the one derived from the path at that index. The names are returned in listing order, which lets
// callers check sorting and filtering in one comparison.
std::vector<std::string> List() {
    std::vector<std::filesystem::path> paths;
    std::vector<std::string> names;
    WorldFiles::ListWorlds(paths, names);
    EXPECT_EQ(paths.size(), names.size());
    for (size_t i = 0; i < paths.size(); i++) EXPECT_EQ(WorldFiles::WorldName(paths[i]), names[i]);
    return names;
}

// The number given to Put acts as an age: b at 10 comes before MyWorld at 20 and a at 30.
// MyWorld.ZUMBRIX shows that the extension is matched without regard to case, while the name keeps
// its own.
TEST(WorldFolder, ListsWorldsNewestFirstAndSkipsEverythingElse) {
    WorldFolder folder;
    folder.Put("a.zumbrix", "a", 30);
    folder.Put("a.jpg", "jpeg", 5);
    // The temporary and backup worlds have the right extension and the youngest ages among the
    // worlds here, so they would head the list if they weren't skipped.
    folder.Put(".temp.zumbrix", "t", 1);
    folder.Put(".backup.zumbrix", "b", 1);
    folder.Put("MyWorld.ZUMBRIX", "m", 20);
    folder.Put("b.zumbrix", "b", 10);
    folder.Put("notes.txt", "n", 0);
    // A folder with the world extension is not a world, so the extension alone doesn't decide.
    std::filesystem::create_directory(folder.path / "sub.zumbrix");
    EXPECT_EQ(List(), (std::vector<std::string>{"b", "MyWorld", "a"}));
}

// Listing changes the disk: a .json world is renamed to .zumbrix with its content untouched, and
// is then listed under its old name.
TEST(WorldFolder, OlderWorldsAreRenamedButNeverOverwrite) {
    WorldFolder folder;
    folder.Put("old.json", "{}", 10);
    EXPECT_EQ(List(), (std::vector<std::string>{"old"}));
    EXPECT_FALSE(folder.Has("old.json"));
    EXPECT_EQ(folder.Read("old.zumbrix"), "{}");

    // The new name is taken: the older file is left alone, and the listing goes on.
    folder.Put("twin.zumbrix", "keep", 20);
    // Here the target name exists already, so the rename must not happen. "twin" is listed once,
    // for the .zumbrix file, and the .JSON file stays where it is.
    folder.Put("twin.JSON", "{}", 5);
    folder.Put("other.zumbrix", "o", 30);
    EXPECT_EQ(List(), (std::vector<std::string>{"old", "twin", "other"}));
    EXPECT_EQ(folder.Read("twin.zumbrix"), "keep");
    EXPECT_TRUE(folder.Has("twin.JSON"));
}

TEST(WorldFolder, AMissingFolderIsAnError) {
    WorldFolder folder;
    // The worlds directory is state shared by the WorldFiles functions, which is why ListWorlds
    // takes no folder and has to be pointed at the missing one here.
    WorldFiles::SetWorldsDirectory(folder.path / "gone");
    // Leftovers from an earlier listing must not survive a failure, so the list starts with an
    // entry that has to be cleared before the exception leaves.
    std::vector<std::filesystem::path> paths{"stale"};
    std::vector<std::string> names{"stale"};
    EXPECT_THROW(WorldFiles::ListWorlds(paths, names), IoError);
    EXPECT_TRUE(paths.empty());
}

// An empty expected message means that none may be set, which is also the case for the empty name:
// it is refused without a text. "mapsave" is refused because that world exists, while "Mapsave"
// passes, so names are compared with regard to case.
TEST(WorldFolder, NameRule) {
    WorldFolder folder;
    folder.Put("mapsave.zumbrix");
    const GUIStringSet strings;
    struct Case {
        std::string name;
        bool ok;
        std::string_view message;
    };
    // The name with a zero character is given its length, 5, explicitly; built from the literal
    // alone, the string would end after "nul" and be an ordinary valid name.
    const Case cases[] = {
        {"", false, {}},
        {"a/b", false, strings.ErrorSpecialCharacter()},
        {std::string("nul\0x", 5), false, strings.ErrorSpecialCharacter()},
        {".hidden", false, strings.ErrorPeriodName()},
        {"..", false, strings.ErrorPeriodName()},
        {"mapsave", false, strings.ErrorWorldAlreadyExists()},
        {std::string(300, 'x'), false, strings.ErrorNameTooLong()},
        {"  blanks at the ends  ", true, {}},
        {"-rf", true, {}},
        {"Ilha çã \"aspas\" 'x'", true, {}},
        {"a.b", true, {}},
        {"Mapsave", true, {}},
    };
    for (const Case& c : cases) {
        // Starts out filled so that a call which leaves the message untouched is noticed: for a
        // valid name it has to be emptied.
        std::optional<std::string> message{"stale"};
        EXPECT_EQ(WorldFiles::ValidateName(c.name, message), c.ok) << c.name;
        if (c.message.empty())
            EXPECT_FALSE(message) << c.name;
        else
            EXPECT_EQ(message.value_or(""), c.message) << c.name;
    }
}

// Dots inside a name belong to the name. "a.b" has the extension added rather than ".b" replaced,
// and the thumbnail path swaps only the last extension, giving my.world.jpg.
TEST(WorldFolder, PathsOfAWorld) {
    WorldFolder folder;
    EXPECT_EQ(WorldFiles::GetNewWorldPath("a.b"), folder.path / "a.b.zumbrix");
    EXPECT_EQ(WorldFiles::GetThumbnailPath(folder.path / "my.world.zumbrix"), folder.path / "my.world.jpg");
    EXPECT_EQ(WorldFiles::GetTempPath(), folder.path / ".temp.zumbrix");
    EXPECT_EQ(WorldFiles::GetBackupPath(), folder.path / ".backup.zumbrix");
    EXPECT_EQ(SelectedWorld::WorldPath(), folder.path / "mapsave.zumbrix");
}

TEST(WorldFolder, TheSaveSwapKeepsOneBackup) {
    WorldFolder folder;
    auto a = folder.Put("a.zumbrix", "a1");
    folder.Put(".temp.zumbrix", "a2");
    // The swap moves two files: the current world (a1) becomes the backup, and the temporary one
    // (a2) takes its place. Afterwards no temporary file is left.
    WorldFiles::RestoreTempFile(a);
    EXPECT_EQ(folder.Read("a.zumbrix"), "a2");
    EXPECT_EQ(folder.Read(".backup.zumbrix"), "a1");
    EXPECT_FALSE(folder.Has(".temp.zumbrix"));

    auto b = folder.Put("b.zumbrix", "b1");
    folder.Put(".temp.zumbrix", "b2");
    WorldFiles::RestoreTempFile(b);
    // The folder has one backup for its worlds together, not one per world: saving b replaces a1
    // with b1.
    EXPECT_EQ(folder.Read(".backup.zumbrix"), "b1");

    // With no temporary world the swap fails and the world stays as it was.
    EXPECT_THROW(WorldFiles::RestoreTempFile(b), IoError);
    // The swap before this used up the temporary file, so the failed call had nothing to put in
    // place and must not have moved b away first.
    EXPECT_EQ(folder.Read("b.zumbrix"), "b2");
}

/// Gives `good` bytes, then fails as a broken disk or connection would.
class FailingBuffer : public std::streambuf {
public:
    explicit FailingBuffer(size_t good) : good_(good) {}

protected:
    // The stream buffer calls this whenever its read area is empty. Since the area holds a single
    // character, reading on comes back here and the limit is checked byte by byte: with good_ at
    // 10000 the first 10000 calls give 'x' and the next one throws. The reading functions of
    // std::istream catch such an exception and set badbit, so a reader that looks only for the end
    // of the data would take this for a short file.
    int_type underflow() override {
        if (given_ >= good_) throw std::ios_base::failure("read error");
        given_++;
        ch_ = 'x';
        // The read area points into this object's own ch_, so the buffer must stay in place while
        // a stream reads from it.
        setg(&ch_, &ch_, &ch_ + 1);
        return traits_type::to_int_type(ch_);
    }

private:
    size_t good_, given_ = 0;
    char ch_ = 0;
};

TEST(WorldFolder, NewFilesNeverReplaceAndLeaveNothingWhenTheyFail) {
    WorldFolder folder;
    auto taken = folder.Put("taken.zumbrix", "mine");
    const uint8_t bytes[] = {1, 2, 3};
    EXPECT_THROW(WorldFiles::CreateNewFile(taken, bytes), IoError);
    // The source made here is used again by the move below, and must still exist after both
    // failures.
    EXPECT_THROW(WorldFiles::CopyToNewFile(folder.Put("other.zumbrix", "o"), taken), IoError);
    EXPECT_THROW(WorldFiles::MoveToNewName(folder.path / "other.zumbrix", taken), IoError);
    EXPECT_EQ(folder.Read("taken.zumbrix"), "mine");
    EXPECT_TRUE(folder.Has("other.zumbrix"));

    // A read error part way is a failure, not a short world.
    FailingBuffer broken(10000);
    std::istream source(&broken);
    EXPECT_THROW(WorldFiles::CreateNewFile(folder.path / "half.zumbrix", source), IoError);
    // The error comes after 10000 good bytes, so a file already begun has to be removed again.
    EXPECT_FALSE(folder.Has("half.zumbrix"));
    EXPECT_THROW(WorldFiles::CopyToNewFile(folder.path / "missing.zumbrix", folder.path / "copy.zumbrix"), IoError);
    EXPECT_FALSE(folder.Has("copy.zumbrix"));

    WorldFiles::MoveToNewName(folder.path / "other.zumbrix", folder.path / "moved.zumbrix");
    EXPECT_EQ(folder.Read("moved.zumbrix"), "o");
    EXPECT_FALSE(folder.Has("other.zumbrix"));
}

// Reads from the current position to the end. An empty source sets the failbit of the local
// stream, but str() still returns the empty text.
std::string Slurp(std::istream& in) {
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The order of the checks matters, because asking for the save path changes the selection. Before
// it, the demo's resource is read even though a file exists at the save path; after it, the
// selection counts as a user's world, and loading and the thumbnail follow the saved file.
TEST(ChosenWorld, ADemoIsReadFromItsResourceUntilItsFirstSave) {
    WorldFolder folder;
    std::filesystem::create_directories(folder.path / "res" / "Demos");
    WriteTextFile(folder.path / "res" / "Demos" / "doors", "demo bytes");
    auto save = folder.Put("Demo - Doors.zumbrix", "saved bytes");

    SelectedWorld::SelectDemoWorld({Resources(folder.path / "res"), "Demos/doors"}, save);
    EXPECT_FALSE(SelectedWorld::IsUserCreatedWorld());
    EXPECT_EQ(Slurp(*SelectedWorld::GetLoadStream()), "demo bytes");
    EXPECT_EQ(SelectedWorld::GetSavePath(), save);
    EXPECT_TRUE(SelectedWorld::IsUserCreatedWorld());
    EXPECT_EQ(Slurp(*SelectedWorld::GetLoadStream()), "saved bytes");
    EXPECT_EQ(SelectedWorld::GetThumbnailPath(), folder.path / "Demo - Doors.jpg");

    // The app's own worlds are files with the world extension, named without it.
    std::filesystem::create_directories(folder.path / "res" / "Templates");
    WriteTextFile(folder.path / "res" / "Templates" / "indoor.zumbrix", "template bytes");
    // The name is given without an extension and still finds indoor.zumbrix, whereas "Demos/doors"
    // above matched a file that has none.
    SelectedWorld::SelectDemoWorld({Resources(folder.path / "res"), "Templates/indoor"}, save);
    EXPECT_EQ(Slurp(*SelectedWorld::GetLoadStream()), "template bytes");

    // Selecting a world doesn't open it: a missing demo or file is noticed only when the load
    // stream is asked for.
    SelectedWorld::SelectDemoWorld({Resources(folder.path / "res"), "Demos/none"}, save);
    EXPECT_THROW(SelectedWorld::GetLoadStream(), WorldOpenError);
    SelectedWorld::SelectSavedWorld(folder.path / "absent.zumbrix");
    // Callers catch it as the read error it is.
    try {
        SelectedWorld::GetLoadStream();
        ADD_FAILURE() << "opened a missing world";
    } catch (const MapReadException& e) {
        EXPECT_EQ(e.Message(), "Error opening file");
        // The underlying cause has to be kept inside the exception, beside the general message.
        EXPECT_TRUE(e.Inner());
    }
}

}  // namespace
}  // namespace zx::testing
