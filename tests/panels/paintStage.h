// The panel stage with what the paint panels stand on: the build's asset pack, a world folder of
// its own, a platform whose gallery and hand-over are records, and an editor world.
#pragma once

#include <filesystem>
#include <memory>

#include "editor/VoxelArrayEditor.h"
#include "engine/render/Material.h"
#include "files/WorldFiles.h"
#include "files/fakePlatform.h"
#include "ui/panelStage.h"
#include "world/pack/AssetPack.h"

namespace zx::testing {

inline std::filesystem::path PaintTestFolder(const std::string& name) {
    const char* tmp = std::getenv("ZUMBRIX_TEST_TMP");
    std::filesystem::path folder =
        (tmp && *tmp ? std::filesystem::path(tmp) : std::filesystem::temp_directory_path()) / "paint" / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "worlds");
    std::filesystem::create_directories(folder / "cache");
    return folder;
}

/// Platform first, so that it outlives the scene that uses it.
struct PaintPlatform {
    explicit PaintPlatform(const std::filesystem::path& folder) : fake(folder / "cache") {
        fake.platform.folders.resources = ZUMBRIX_RESOURCES;
        fake.platform.folders.data = folder / "worlds";
        WorldFiles::SetWorldsDirectory(folder / "worlds");
    }
    ~PaintPlatform() { WorldFiles::SetWorldsDirectory({}); }
    FakePlatform fake;
};

class PaintStage : public PaintPlatform, public PanelStage {
public:
    explicit PaintStage(const std::string& name, Vec2i size = {1600, 1000}, bool touch = false, float dpi = 160)
        : PaintPlatform(PaintTestFolder(name)), PanelStage(size, touch, dpi) {
        SceneObject& world = GUIPanel::GUIObject()->GetScene().CreateObject("World");
        editor = &world.AddComponent<VoxelArrayEditor>();
        Frame();
    }

    VoxelArrayEditor* editor = nullptr;

    static pack::AssetPack& Pack() { return pack::AssetPack::Current(); }
    static MaterialRef Material(const std::string& name) { return Pack().FindMaterial(name, true); }
};

}  // namespace zx::testing
