// A scene with a voxel array and an editor camera pivot, the fake pack, and a catalogue of a few
// types, for reading and writing whole worlds.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/Log.h"
#include "engine/scene/Engine.h"
#include "files/FakeAssets.h"
#include "files/MessagePackWorldWriter.h"
#include "files/ReadWorldFile.h"
#include "files/ValueXml.h"
#include "world/entity_fixtures.h"
#include "world/store/Substance.h"
#include "world/store/VoxelArray.h"

namespace zx::test {

/// An object made for the fake pack's worlds, unpainted: the real pack's default paint, there
/// when an earlier test opened that pack, would name nothing in these assets.
template <class T>
std::shared_ptr<T> Unpainted() {
    auto object = std::make_shared<T>();
    object->paint = {};
    return object;
}

/// A placeable object that counts the play objects made for it; it starts unpainted.
class Ball : public ObjectEntity {
public:
    static const PropertiesObjectType objectType;
    static inline int playObjects = 0;
    Ball() { paint = {}; }
    const PropertiesObjectType& ObjectType() const override { return objectType; }
    EntityPlayComponent* InitEntitySceneObject(VoxelArray&, bool) override {
        playObjects++;
        return nullptr;
    }
};
inline const PropertiesObjectType Ball::objectType("Ball", ObjectClass::Of<Ball>());

class PlayerObject : public Ball {
public:
    static const PropertiesObjectType objectType;
    const PropertiesObjectType& ObjectType() const override { return objectType; }
};
inline const PropertiesObjectType PlayerObject::objectType("Player", ObjectClass::Of<PlayerObject>());

/// The sky and light settings of a world, as far as files care.
class Settings : public PropertiesObject {
public:
    static const PropertiesObjectType objectType;
    float ambient = 1;
    MaterialRef sky;
    const PropertiesObjectType& ObjectType() const override { return objectType; }
    PropertyList Properties() override {
        return {Field("sky", {}, &Settings::sky, PropertyGUIs::Empty),
                Field("amb", {}, &Settings::ambient, PropertyGUIs::Float)};
    }
};
inline const PropertiesObjectType Settings::objectType("WorldProperties", ObjectClass());

class LogCapture {
public:
    LogCapture() {
        old_ = SetLogSink([this](LogLevel, std::string_view text) { lines.emplace_back(text); });
    }
    ~LogCapture() { SetLogSink(old_); }
    std::vector<std::string> lines;

private:
    LogSink old_;
};

class WorldTest : public EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        engine.RegisterScene("world", [](Scene&) {});
        engine.LoadSceneNow("world");
        pivot = &engine.CurrentScene()->CreateObject("Pivot");
        world = NewWorld();
        types.objects = {&Ball::objectType, &PlayerObject::objectType};
        types.sensors = {&Watcher::objectType};
        types.behaviors = {&Mover::objectType};
        settings.sky = assets.Pack("GLASS");
        context.worldProperties = &settings;
        Ball::playObjects = 0;
    }

    VoxelArray* NewWorld() { return &engine.CurrentScene()->CreateObject("World").AddComponent<VoxelArray>(); }

    MpBytes Write(const VoxelArray& w) { return MessagePackWorldWriter::WriteBytes(*pivot, w, context); }
    /// Reads `bytes` into a new world, for the editor unless `editor` is false.
    VoxelArray& Read(const MpBytes& bytes, bool editor = true) {
        VoxelArray* w = NewWorld();
        warnings = ReadWorldFile::Read(bytes, pivot, *w, editor, context);
        return *w;
    }

    Voxel& Paint(VoxelArray& w, Vec3i p, int faceI, MaterialRef material, MaterialRef overlay = nullptr) {
        Voxel& v = *w.VoxelAt(p, true);
        v.faces[size_t(faceI)].material = material;
        v.faces[size_t(faceI)].overlay = overlay;
        return v;
    }

    Engine engine;
    SceneObject* pivot = nullptr;
    VoxelArray* world = nullptr;
    FakeAssets assets;
    WorldTypes types;
    Settings settings;
    WorldFileContext context{assets, types, "1.0"};
    std::vector<std::string> warnings;
    LogCapture log;
};

}  // namespace zx::test
