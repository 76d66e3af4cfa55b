// World files from anywhere must read as a world or fail with a MapReadException, within bounded
// time and memory; a world that reads must write back to bytes that read and write the same.
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "base/Log.h"
#include "engine/scene/Engine.h"
#include "files/MapReadException.h"
#include "files/MessagePackWorldWriter.h"
#include "files/ReadWorldFile.h"
#include "world/entities/ObjectEntity.h"
#include "world/store/VoxelArray.h"

namespace {

using namespace zx;

/// A pack of three materials; what the pack knows of each is kept beside it by name.
class Assets : public WorldAssets {
public:
    Assets() {
        for (const char* n : {"MATTE", "MISSING", "MISSING_overlay"}) pack_[n] = Make(n);
    }
    std::string MaterialName(const render::Material& m) const override { return m.name; }
    std::string MaterialColorProperty(const render::Material& m) const override {
        return m.name == "MATTE" ? "_Color" : "";
    }
    Color GetColor(const render::Material& m, std::string_view slot) const override { return m.GetColor(slot); }
    void SetColor(render::Material& m, std::string_view slot, Color c) override { m.SetColor(slot, c); }
    ColorStyle GetMaterialColorStyle(const render::Material& m) const override {
        return m.GetFloat("_Paint") > 0 ? ColorStyle::PAINT : ColorStyle::TINT;
    }
    void SetMaterialColorStyle(render::Material& m, ColorStyle s) override {
        m.SetFloat("_Paint", s == ColorStyle::PAINT ? 1.0f : 0.0f);
    }
    MaterialRef FindMaterial(std::string_view name, bool) override {
        auto it = pack_.find(std::string(name));
        return it == pack_.end() ? nullptr : it->second;
    }
    MaterialRef InstantiateMaterial(const render::Material& m) override {
        return std::make_shared<render::Material>(m);
    }
    void RenameMaterial(render::Material& m, std::string name) override { m.name = std::move(name); }
    MaterialRef NewCustomTextureMaterial(bool) override { return Make("Custom:MATTE:0"); }
    std::shared_ptr<PropertiesObject> CustomTextureOf(MaterialRef, bool) override { return nullptr; }

private:
    static MaterialRef Make(std::string name) {
        static const auto shader = std::make_shared<const render::Shader>("Fake", render::ShaderKind::Unlit, 2000,
                                                                          std::vector<render::ShaderProperty>{});
        return std::make_shared<render::Material>(shader, std::move(name));
    }
    std::map<std::string, MaterialRef> pack_;
};

class Ball : public ObjectEntity {
public:
    static const PropertiesObjectType objectType;
    const PropertiesObjectType& ObjectType() const override { return objectType; }
    EntityPlayComponent* InitEntitySceneObject(VoxelArray&, bool) override { return nullptr; }
};
const PropertiesObjectType Ball::objectType("Ball", ObjectClass::Of<Ball>());

struct World {
    World() {
        SetLogSink([](LogLevel, std::string_view) {});
        engine.RegisterScene("world", [](Scene&) {});
        engine.LoadSceneNow("world");
        pivot = &engine.CurrentScene()->CreateObject("Pivot");
        // Sensors and behaviors are the game's own, so that every stored value form is read.
        WorldTypes catalogue = WorldTypes::FromCatalogue();
        types.objects = {&Ball::objectType};
        types.sensors = catalogue.sensors;
        types.behaviors = catalogue.behaviors;
    }
    /// Reads `bytes` into a new world; the bytes it writes back, or empty when the read failed.
    MpBytes ReadAndWrite(std::span<const uint8_t> bytes, bool editor) {
        SceneObject& root = engine.CurrentScene()->CreateObject("World");
        VoxelArray& world = root.AddComponent<VoxelArray>();
        MpBytes written;
        try {
            ReadWorldFile::Read(bytes, pivot, world, editor, context);
            // The camera is written as it stands, so it is put back where every write finds it.
            pivot->SetPosition(Vec3(0));
            pivot->SetRotation(Quat(1, 0, 0, 0));
            pivot->SetLocalScale(Vec3(1));
            written = MessagePackWorldWriter::WriteBytes(*pivot, world, context);
        } catch (const MapReadException&) {
        }
        root.Destroy();
        engine.RunFrame(1.0f / 60);
        return written;
    }

    Engine engine;
    SceneObject* pivot = nullptr;
    Assets assets;
    WorldTypes types;
    WorldFileContext context{assets, types, "1.0"};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static World world;
    MpBytes first = world.ReadAndWrite(std::span(data, size), size % 2 == 0);
    if (!first.empty()) {
        MpBytes second = world.ReadAndWrite(first, true);
        if (second != first) std::abort();
    }
    return 0;
}
