// An engine with an edit scene as the app builds it, minus what draws on screen, for the tests of
// the editor file: the editor's world, a camera pivot, a thumbnail camera, a loading panel and
// the editor file, with every other scene an empty stand-in.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Log.h"
#include "editor/VoxelArrayEditor.h"
#include "editor/file/EditorFile.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "files/FakeAssets.h"
#include "files/MessagePackWorldWriter.h"
#include "files/worldFolder.h"
#include "platform/Platform.h"
#include "ui/LoadingGUI.h"
#include "world/entities/ObjectEntity.h"

namespace zx::test {

namespace fs = std::filesystem;

class Crate : public ObjectEntity {
public:
    static const PropertiesObjectType objectType;
    const PropertiesObjectType& ObjectType() const override { return objectType; }
    EntityPlayComponent* InitEntitySceneObject(VoxelArray&, bool) override { return nullptr; }
};
inline const PropertiesObjectType Crate::objectType("Crate", ObjectClass::Of<Crate>());

class Sleeper : public Component {};

class MemoryPreferences : public platform::Preferences {
public:
    std::map<std::string, std::string> values;
    std::optional<std::string> GetString(const std::string& key) const override {
        auto it = values.find(key);
        return it == values.end() ? std::nullopt : std::optional(it->second);
    }
    void SetString(const std::string& key, const std::string& value) override { values[key] = value; }
    std::optional<int> GetInt(const std::string&) const override { return std::nullopt; }
    void SetInt(const std::string&, int) override {}
    void Delete(const std::string& key) override { values.erase(key); }
    void Save() override {}
};

/// Every line logged while it lives.
class LogLines {
public:
    LogLines() {
        old_ = SetLogSink([this](LogLevel, std::string_view text) { lines.emplace_back(text); });
    }
    ~LogLines() { SetLogSink(old_); }
    bool Has(std::string_view text) const {
        for (const std::string& line : lines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;

private:
    LogSink old_;
};

/// An edit scene as the app builds it, minus what draws on screen.
class EditStage {
public:
    EditStage() {
        types.objects = {&Crate::objectType};
        engine.RegisterScene("editScene", [this](Scene& scene) {
            SceneObject& gui = scene.CreateObject("GUI");
            auto& loading = gui.AddComponent<LoadingGUI>();
            SceneObject& world = scene.CreateObject("World");
            auto& editor = world.AddComponent<VoxelArrayEditor>();
            SceneObject& pivot = scene.CreateObject("CameraPivot");
            auto& file = world.AddComponent<EditorFile>();
            file.loadingGUI = &loading;
            file.voxelArray = &editor;
            file.cameraPivot = &pivot;
            file.cameraTransform = &pivot;
            file.fileContext = [this] { return WorldFileContext{assets, types, "1.4.0"}; };
            file.fileOperations = files;
            // With no GL context it draws nothing, and the thumbnail is a blank picture.
            SceneObject& thumbnail = scene.CreateObject("ThumbnailCamera");
            auto& camera = thumbnail.AddComponent<render::Camera>();
            camera.SetEnabled(false);
            camera.target = std::make_shared<render::RenderTexture>(16, 16);
            file.thumbnailCamera = &camera;
            // Stands for the editor's panels and touch input, which wait for the load.
            auto& late = scene.CreateObject("Panels").AddComponent<Sleeper>();
            late.SetEnabled(false);
            file.enableOnLoad = {Handle<Component>(late)};
        });
        for (const char* name : {"menuScene", "playScene", "fileReceiveScene", "scratch"})
            engine.RegisterScene(name, [](Scene&) {});
    }

    /// Writes a world file at `path`: a floor of `width` by 2 blocks and, when asked, one crate.
    void WriteWorld(const fs::path& path, int width, bool crate = false) {
        engine.LoadSceneNow("scratch");
        Scene& scene = *engine.CurrentScene();
        auto& store = scene.CreateObject("World").AddComponent<VoxelArray>();
        SceneObject& pivot = scene.CreateObject("Pivot");
        for (int x = 0; x < width; x++)
            for (int z = 0; z < 2; z++) {
                Voxel& v = *store.VoxelAt({x, 0, z}, true);
                for (VoxelFace& f : v.faces) f.material = assets.Pack("MATTE");
                store.VoxelModified({x, 0, z});
            }
        if (crate) store.AddObject(std::make_shared<Crate>());
        WorldFileContext context{assets, types, "1.4.0"};
        MessagePackWorldWriter::Write(path, pivot, store, context);
    }

    /// Opens the chosen world in the editor and runs the load to its end.
    EditorFile& Open() {
        engine.LoadSceneNow("editScene");
        Frames(4);
        EditorFile* file = EditorFile::instance.Get();
        EXPECT_NE(file, nullptr);
        return *file;
    }

    void Frames(int n) {
        for (int i = 0; i < n; i++) engine.RunFrame(1.0f / 60);
    }
    std::string SceneName() const { return engine.CurrentScene()->Name(); }
    VoxelArrayEditor& Editor() { return *EditorFile::instance->voxelArray; }
    /// Gives the world one more block, as an edit would.
    void Edit() {
        Voxel& v = *Editor().VoxelAt({0, 1, 0}, true);
        for (VoxelFace& f : v.faces) f.material = assets.Pack("MATTE");
        Editor().VoxelModified({0, 1, 0});
    }
    template <class T>
    T* Find() {
        return engine.CurrentScene()->FindComponent<T>();
    }

    testing::WorldFolder folder;
    /// What the editor file of each edit scene writes with.
    FileOperations* files = &FileOperations::System();
    FakeAssets assets;
    WorldTypes types;
    Engine engine;
};

}  // namespace zx::test
