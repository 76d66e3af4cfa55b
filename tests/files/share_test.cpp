// Sharing a world, and the road of a received file: waiting, imported as a world or as an import
// copy, and marked used.
#include <sstream>

#include <gtest/gtest.h>

#include "engine/image/ImageCodecs.h"
#include "fakePlatform.h"
#include "files/ShareMap.h"
#include "worldFolder.h"

namespace zx::testing {
namespace {

TEST(ImportCopyName, FromTheReceivedName) {
    struct Case {
        std::string uri;
        std::optional<std::string> name;
    };
    // The name is the last part without its ending. An encoded slash separates like a plain one,
    // other escapes vanish (My%20World gives MyWorld), plain spaces are trimmed only at the ends,
    // and a name with nothing left becomes Imported. No name at all is a different result:
    // %2F%2f.bin has none, while a%2F%2f.bin still gives a.
    const Case cases[] = {
        {"content://downloads/primary%3ADownload%2FMy%20World.zumbrix", "MyWorld"},
        {"file:///sdcard/Music/Track.mp3", "Track"},
        {"%20%20.bin", "Imported"},
        {"  padded name .zumbrix", "padded name"},
        {"100%.wav", "100"},
        {"...zumbrix", "Imported"},
        {"%2e%2e/..%2F...x", "Imported"},
        {std::string(40, 'a') + ".zumbrix", std::string(32, 'a')},
        // Cut at characters, not bytes: 33 two-byte letters keep 32 whole ones.
        {[] {
             std::string s;
             for (int i = 0; i < 33; i++) s += "é";
             return s + ".ogg";
         }(),
         [] {
             std::string s;
             for (int i = 0; i < 32; i++) s += "é";
             return s;
         }()},
        {"content://x/folder/", std::nullopt},
        {"%2F%2f.bin", std::nullopt},
        {"a%2F%2f.bin", "a"},
    };
    for (const Case& c : cases) EXPECT_EQ(ShareMap::ImportCopyName(c.uri), c.name) << c.uri;
}

class Receiving : public ::testing::Test {
protected:
    // Puts the file beside the worlds in a subfolder and hands it over as not yet used, replacing
    // whatever was waiting before.
    void Receive(const std::string& fileName, const std::string& content) {
        auto source = folder.path / "elsewhere";
        std::filesystem::create_directories(source);
        WriteTextFile(source / fileName, content);
        fake.handOver.file = platform::ReceivedFile{source / fileName, fileName, false};
    }

    // Declared before fake, whose cache path is made from it.
    WorldFolder folder;
    FakePlatform fake{folder.path / "cache"};
};

TEST_F(Receiving, AFileWaitsUntilItIsMarkedUsed) {
    EXPECT_FALSE(ShareMap::FileWaitingToImport());
    // A hand-over with neither path nor name counts as no file.
    fake.handOver.file = platform::ReceivedFile{"", "", false};
    EXPECT_FALSE(ShareMap::FileWaitingToImport());
    Receive("Castle.zumbrix", "bytes");
    EXPECT_TRUE(ShareMap::FileWaitingToImport());
    // Asked twice because asking must not use the file up; only the clearing does.
    EXPECT_TRUE(ShareMap::FileWaitingToImport());
    ShareMap::ClearFileWaitingToImport();
    EXPECT_FALSE(ShareMap::FileWaitingToImport());
}

TEST_F(Receiving, ImportingMakesANewWorldAndNeverReplacesOne) {
    // 16484 bytes, twice 8192 and 100 over, so the copy must also get a short last piece right.
    // The pattern runs through all 256 byte values, zero included, so treating the content as text
    // would show.
    std::string big(8192 * 2 + 100, '\0');
    for (size_t i = 0; i < big.size(); i++) big[i] = char(i * 7);
    Receive("Castle.zumbrix", big);
    auto path = WorldFiles::GetNewWorldPath("Castle");
    ShareMap::ImportSharedFile(path);
    EXPECT_EQ(ReadTextFile(path), big);

    // Exactly 8192 bytes, with no remainder to copy.
    Receive("Exact.zumbrix", std::string(8192, 'e'));
    ShareMap::ImportSharedFile(WorldFiles::GetNewWorldPath("Exact"));
    EXPECT_EQ(folder.Read("Exact.zumbrix"), std::string(8192, 'e'));

    folder.Put("Mine.zumbrix", "mine");
    // The waiting file is a good one, so the refusal comes from the name being taken.
    EXPECT_THROW(ShareMap::ImportSharedFile(WorldFiles::GetNewWorldPath("Mine")), IoError);
    EXPECT_EQ(folder.Read("Mine.zumbrix"), "mine");

    // The sender's file went away: no world is left holding the name.
    std::filesystem::remove(fake.handOver.file->path);
    EXPECT_THROW(ShareMap::ImportSharedFile(WorldFiles::GetNewWorldPath("Ghost")), IoError);
    // The missing source must not leave an empty world behind that would block the name for a
    // later import.
    EXPECT_FALSE(folder.Has("Ghost.zumbrix"));
}

TEST_F(Receiving, AnImportCopyLastsUntilTheClearing) {
    // The cache folder does not exist yet: the first copy makes it.
    ASSERT_FALSE(std::filesystem::exists(folder.path / "cache"));
    Receive("primary%3AMusic%2FSong.ogg", "sound");
    auto stream = ShareMap::GetImportStream();
    std::stringstream read;
    read << stream->rdbuf();
    EXPECT_EQ(read.str(), "sound");
    ASSERT_TRUE(ShareMap::ImportCopyPath());
    // The copy is named by ImportCopyName's rule: primary%3AMusic%2FSong.ogg becomes Song, without
    // its ending.
    EXPECT_EQ(*ShareMap::ImportCopyPath(), folder.path / "cache" / "Song");
    EXPECT_TRUE(std::filesystem::exists(*ShareMap::ImportCopyPath()));
    // Closes the copy before the clearing deletes it, since some systems refuse to remove an open
    // file.
    stream.reset();
    ShareMap::ClearFileWaitingToImport();
    EXPECT_FALSE(ShareMap::ImportCopyPath());
    EXPECT_FALSE(std::filesystem::exists(folder.path / "cache" / "Song"));
    // Clearing marks the hand-over as used and leaves it in place.
    EXPECT_TRUE(fake.handOver.file->used);

    Receive("x.bin", "x");
    // The file is readable, but a name ending in a slash yields no copy name, and that alone must
    // make the import fail.
    fake.handOver.file->name = "folder/";
    EXPECT_THROW(ShareMap::GetImportStream(), IoError);
}

TEST_F(Receiving, SharingAndTheChoosers) {
    auto world = folder.Put("Castle.zumbrix");
    ShareMap::Share(world, nullptr);
    ASSERT_EQ(fake.gallery.shared.size(), 1u);
    EXPECT_EQ(fake.gallery.shared[0].file, world);
    EXPECT_EQ(fake.gallery.shared[0].mimeType, "application/vnd.telmaro.zumbrix");
    EXPECT_EQ(fake.gallery.shared[0].title, "Share world...");

    PhotoGalleryWrapper::ImportAudioStream();
    ASSERT_EQ(fake.gallery.picked.size(), 1u);
    EXPECT_EQ(fake.gallery.picked[0], std::vector<std::string>{"audio/*"});

    int calls = 0;
    PhotoGalleryWrapper::ImportTexture([&](std::shared_ptr<render::Texture> texture) {
        calls++;
        EXPECT_FALSE(texture);
    });
    // The callback runs once even when nothing was picked, with a null texture, so callers must
    // expect one.
    EXPECT_EQ(calls, 1);  // cancelled: none, and nothing shown
    EXPECT_EQ(fake.gallery.imageTitles, std::vector<std::string>{"Select a texture image"});

    // With no platform set, sharing throws while opening the file manager just returns false.
    platform::Platform::SetCurrent(nullptr);
    EXPECT_THROW(ShareMap::Share(world, nullptr), std::runtime_error);
    EXPECT_FALSE(ShareMap::OpenFileManager());
    // Puts the fixture's platform back before the test ends.
    platform::Platform::SetCurrent(&fake.platform);
}

TEST(GalleryPicture, IsHalvedUntilItFits) {
    // A 2500 by 10 picture, given as PNG bytes, becomes 625 by 2.
    WorldFolder folder;
    // Halving gives 1250 by 5, then 625 by 2, the odd 5 being rounded down. One colour throughout
    // means that averaging pixels cannot change it, so red must still be 200.
    Image image(2500, 10, Color32{200, 100, 50, 255});
    EXPECT_NO_FATAL_FAILURE({
        auto bytes = EncodePng(image);
        auto texture = PhotoGalleryWrapper::LoadTexture(bytes);
        EXPECT_EQ(texture->Width(), 625);
        EXPECT_EQ(texture->Height(), 2);
        EXPECT_EQ(texture->Pixels().At(3, 1).r, 200);
    });
}

}  // namespace
}  // namespace zx::testing
