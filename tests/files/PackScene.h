// An empty scene over the app's asset pack, with the editor camera's pivot and the context that
// world files are written and read in: what the tests of whole worlds start from.
#pragma once

#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "files/WorldAssetsOfPack.h"
#include "files/WorldFileContext.h"
#include "files/WorldTypes.h"
#include "world/store/VoxelArray.h"

namespace zx {

class PackScene : public ::testing::Test {
protected:
    void SetUp() override {
        engine.resources = Resources(ZUMBRIX_RESOURCES);
        engine.RegisterScene("world", [](Scene&) {});
        engine.LoadSceneNow("world");
        pivot = &engine.CurrentScene()->CreateObject("Pivot");
    }
    /// A new, empty voxel store in the scene.
    VoxelArray& NewWorld() { return engine.CurrentScene()->CreateObject("World").AddComponent<VoxelArray>(); }

    Engine engine;
    SceneObject* pivot = nullptr;
    WorldTypes types = WorldTypes::FromCatalogue();
    WorldFileContext context{WorldAssetsOfPack::Current(), types, "1.0"};
};

}  // namespace zx
