// A user makes a world, pulls a block out of its floor, leaves the editor, and finds the block
// there when the world is opened again.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "Driver.h"
#include "editor/VoxelArrayEditor.h"
#include "editor/file/EditorFile.h"
#include "engine/render/Camera.h"
#include "files/WorldFiles.h"

namespace zx {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

class EditJourney : public ::testing::Test {
protected:
    void SetUp() override {
        drive::DriverOptions options;
        options.resources = ZUMBRIX_RESOURCES;
        driver = std::make_unique<drive::Driver>(options);
    }

    /// Carries out a command that must succeed, and returns its answer.
    json Do(const std::string& command) {
        json answer = json::parse(driver->Execute(command));
        EXPECT_TRUE(answer["ok"].get<bool>()) << command << ": " << answer.dump();
        return answer;
    }
    json State() { return Do("state"); }

    /// Runs frames until the edit scene has read its world.
    void WaitForEditor() {
        for (int i = 0; i < 300; i++) {
            if (EditorFile* file = EditorFile::instance.Get(); file && file->LoadEnded()) break;
            Do("frames 1");
        }
        ASSERT_TRUE(EditorFile::instance && EditorFile::instance->Loaded());
        Do("frames 2");
    }

    /// Where a point of the world is on screen.
    std::string Pixel(Vec3 world) {
        render::Camera* camera = EditorFile::instance->GetScene().FindComponent<render::Camera>();
        Vec3 p = camera->WorldToScreenPoint(world);
        return std::to_string(p.x) + " " + std::to_string(p.y);
    }

    std::unique_ptr<drive::Driver> driver;
};

TEST_F(EditJourney, PullAFloorFaceSaveLeaveAndFindItAgain) {
    Do("frames 1");
    Do("tap \"New World\"");
    Do("tap Indoor");
    Do("type Garden");
    Do("press Return");
    WaitForEditor();
    EXPECT_EQ(State()["scene"], "editScene");
    size_t voxels = State()["voxels"];

    // The floor's face in the middle of the room is the top of the cell below it.
    Do("tap-world 0.5 0 0.5");
    json selected = State()["selected"];
    ASSERT_EQ(selected["count"], 1) << selected.dump();
    EXPECT_EQ(selected["faces"][0], json::array({0, -1, 0, 3}));

    // Pull it up by one cell with the green arrow.
    Do("drag " + Pixel({0.5f, 0.9f, 0.5f}) + " " + Pixel({0.5f, 2.4f, 0.5f}));
    EXPECT_EQ(State()["voxels"], voxels + 1);
    ASSERT_NE(EditorFile::instance->voxelArray->FindVoxel({0, 0, 0}), nullptr);
    EXPECT_TRUE(EditorFile::instance->voxelArray->unsavedChanges);

    Do("save");
    EXPECT_FALSE(EditorFile::instance->voxelArray->unsavedChanges);
    fs::path world = WorldFiles::GetNewWorldPath("Garden");
    EXPECT_TRUE(fs::exists(world));
    EXPECT_TRUE(fs::exists(WorldFiles::GetThumbnailPath(world)));

    Do("tap close");
    Do("frames 3");
    EXPECT_EQ(State()["scene"], "menuScene");

    Do("tap Garden");
    WaitForEditor();
    EXPECT_EQ(State()["voxels"], voxels + 1);
    EXPECT_NE(EditorFile::instance->voxelArray->FindVoxel({0, 0, 0}), nullptr);
}

}  // namespace
}  // namespace zx
