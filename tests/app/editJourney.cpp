// A user makes a world, pulls a block out of its floor, leaves the editor, and finds the block
// there when the world is opened again.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "base/File.h"
#include "editor/VoxelArrayEditor.h"
#include "editor/file/EditorFile.h"
#include "editor_journey.h"
#include "engine/image/ImageCodecs.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "files/SelectedWorld.h"
#include "files/WorldFiles.h"

namespace zx {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

using EditJourney = EditorJourney;

// The edit is saved by command before the world is closed, so what is found at the end comes from
// the reopened world and not from the editor that made it.
TEST_F(EditJourney, PullAFloorFaceSaveLeaveAndFindItAgain) {
    Do("frames 1");
    Do("tap \"New World\"");
    Do("tap Indoor");
    Do("type Garden");
    Do("press Return");
    WaitForEditor();
    EXPECT_EQ(State()["scene"], "editScene");
    // Counted before the pull and compared after reopening, so the total must come out the same
    // although the cell {2, 0, -2} is new.
    size_t voxels = State()["voxels"];

    // A face of the floor, clear of the player, is the top of the cell below it.
    Do("tap-world 2.5 0 -1.5");
    json selected = State()["selected"];
    ASSERT_EQ(selected["count"], 1) << selected.dump();
    // A face is listed as x, y, z and face index. The tap at (2.5, 0, -1.5) gives x 2 and z -2,
    // since -1.5 rounds down, and height 0 is the top of the cell from -1 to 0, so y is -1.
    EXPECT_EQ(selected["faces"][0], json::array({2, -1, -2, 3}));

    // Pull it up by one cell with the green arrow.
    Do("drag " + Pixel({2.5f, 1.0f, -1.5f}) + " " + Pixel({2.5f, 2.6f, -1.5f}));
    VoxelArrayEditor& editor = *EditorFile::instance->voxelArray;
    ASSERT_NE(editor.FindVoxel({2, 0, -2}), nullptr) << "a block stands on the floor";
    EXPECT_EQ(editor.FindVoxel({2, 1, -2}), nullptr) << "one block high";
    EXPECT_EQ(State()["selected"]["faces"][0], json::array({2, 0, -2, 3})) << "its top is selected";
    // Checked before the save, so that the false after it shows the save cleared the flag.
    EXPECT_TRUE(editor.unsavedChanges);

    Do("save");
    EXPECT_FALSE(EditorFile::instance->voxelArray->unsavedChanges);
    // For a name already in use this still gives that world's own path, which the checks below
    // rely on.
    fs::path world = WorldFiles::GetNewWorldPath("Garden");
    EXPECT_TRUE(fs::exists(world));
    // The thumbnail shows the room from the editor's camera: mostly its warm wooden floor.
    Image thumbnail = ReadImageFile(WorldFiles::GetThumbnailPath(world));
    EXPECT_EQ(thumbnail.Width(), 256);
    size_t warm = 0;
    const std::vector<uint8_t>& rgba = thumbnail.Pixels();
    // Four bytes make a pixel. One is warm when red exceeds blue by more than 40; the sum is done
    // in int, so a blue of 230 gives 270 and does not wrap.
    for (size_t i = 0; i + 3 < rgba.size(); i += 4) warm += rgba[i] > rgba[i + 2] + 40;
    // The first division turns bytes into pixels, the second takes a quarter of them.
    EXPECT_GT(warm, rgba.size() / 4 / 4);

    Do("tap close");
    Do("frames 3");
    EXPECT_EQ(State()["scene"], "menuScene");

    Do("tap Garden");
    WaitForEditor();
    EXPECT_EQ(State()["voxels"], voxels);
    EXPECT_NE(EditorFile::instance->voxelArray->FindVoxel({2, 0, -2}), nullptr);
}

// No save command is given here: the block must survive the trip through play by itself, and
// Revert must come back to a world that has it.
TEST_F(EditJourney, PlayAndReturnKeepTheEditAndTheViewAndRevertDropsWhatCameAfter) {
    Do("frames 1");
    Do("tap \"New World\"");
    Do("tap Indoor");
    Do("type Garden");
    Do("press Return");
    WaitForEditor();
    Do("tap-world 2.5 0 -1.5");
    Do("drag " + Pixel({2.5f, 1.0f, -1.5f}) + " " + Pixel({2.5f, 2.6f, -1.5f}));
    // Turn the view with two fingers.
    SceneObject& pivot = *EditorFile::instance->cameraPivot;
    // Both rotations are copies, so they outlast the edit scene; the pivot is fetched anew after
    // play.
    Quat start = pivot.Rotation();
    Do("drag 400 500 600 450 2");
    Quat view = pivot.Rotation();
    // For unit quaternions the dot is the cosine of half the angle between them, and its sign
    // means nothing, hence abs. Below 0.999 is a turn of more than about 5 degrees; above 0.9999,
    // used after play, is less than about 1.6.
    ASSERT_LT(std::abs(glm::dot(start, view)), 0.999f) << "the view turned";

    Do("tap play");
    Do("frames 30");
    EXPECT_EQ(State()["scene"], "playScene");
    Do("tap pause");
    Do("tap Editor");
    WaitForEditor();
    VoxelArrayEditor& editor = *EditorFile::instance->voxelArray;
    EXPECT_NE(editor.FindVoxel({2, 0, -2}), nullptr) << "the edit";
    EXPECT_GT(std::abs(glm::dot(EditorFile::instance->cameraPivot->Rotation(), view)), 0.9999f) << "the view";
    fs::path world = WorldFiles::GetNewWorldPath("Garden");
    EXPECT_TRUE(fs::exists(WorldFiles::GetThumbnailPath(world)));
    EXPECT_TRUE(fs::exists(WorldFiles::GetBackupPath())) << "the world as it was before";

    // One more block, then back to the saved world.
    Do("tap-world 0.5 0 2.5");
    Do("drag " + Pixel({0.5f, 1.0f, 2.5f}) + " " + Pixel({0.5f, 2.6f, 2.5f}));
    // The second block must exist first, or its absence after Revert would prove nothing.
    ASSERT_NE(EditorFile::instance->voxelArray->FindVoxel({0, 0, 2}), nullptr);
    Do("tap overflow");
    Do("tap Revert");
    Do("tap Yes");
    WaitForEditor();
    EXPECT_EQ(EditorFile::instance->voxelArray->FindVoxel({0, 0, 2}), nullptr);
    EXPECT_NE(EditorFile::instance->voxelArray->FindVoxel({2, 0, -2}), nullptr);
}

// The block is pulled and never saved by command, so finding it in Garden at the end shows that
// opening the demo stored it.
TEST_F(EditJourney, OpeningADemoFromHelpSavesTheWorldFirst) {
    Do("frames 1");
    Do("tap \"New World\"");
    Do("tap Indoor");
    Do("type Garden");
    Do("press Return");
    WaitForEditor();
    Do("tap-world 2.5 0 -1.5");
    Do("drag " + Pixel({2.5f, 1.0f, -1.5f}) + " " + Pixel({2.5f, 2.6f, -1.5f}));

    Do("tap overflow");
    Do("tap Help");
    Do("tap \"Demo Worlds\"");
    Do("tap Doors");
    Do("frames 5");
    EXPECT_EQ(State()["scene"], "editScene");
    EXPECT_EQ(SelectedWorld::WorldPath(), WorldFiles::GetNewWorldPath("Demo - Doors"));

    Do("edit Garden");
    EXPECT_NE(EditorFile::instance->voxelArray->FindVoxel({2, 0, -2}), nullptr);
}

TEST_F(EditJourney, ADamagedWorldShowsWhyAndLeavesItsBytesAsTheyWere) {
    fs::path world = WorldFiles::GetNewWorldPath("Broken");
    // The literal must hold no zero byte, which would cut the string short, and a hex digit typed
    // right after an escape would become part of it.
    const std::string damaged = "m\x81\xA1v\x91\x07";
    WriteTextFile(world, damaged);

    // The command itself answers ok, as Do demands, even though the world fails to load; the
    // failure is in "loaded" and "error".
    json answer = Do("edit Broken");
    EXPECT_FALSE(answer["loaded"].get<bool>());
    std::string message = answer["error"];
    std::string reason = message.substr(0, message.find('\n'));
    // Every text starts with an empty string, so without this the search below could pass on
    // nothing.
    EXPECT_FALSE(reason.empty());
    bool shown = false;
    json screen = State();
    for (const json& text : screen["texts"]) shown |= text["text"].get<std::string>().starts_with(reason);
    EXPECT_TRUE(shown) << "the dialog says why: " << reason;
    // Run while the failed world is still open, so the byte comparison at the end covers these
    // steps as well as Close.
    Do("pause");
    Do("resume");
    Do("tap Close");
    Do("frames 3");
    EXPECT_EQ(State()["scene"], "menuScene");
    EXPECT_EQ(ReadTextFile(world), damaged);
}

}  // namespace
}  // namespace zx
