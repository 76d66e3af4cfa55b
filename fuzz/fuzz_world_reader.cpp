// World files from anywhere must read as a world or fail with a MapReadException, within bounded
// time and memory; a world that reads must write back to bytes that read and write the same.
#include <cstdint>
#include <cstdlib>
#include <deque>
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

/// Materials are opaque to the files layer: each name stands behind its own address.
class Assets : public WorldAssets {
public:
    struct Fake {
        std::string name;
        Color color;
        ColorStyle style = ColorStyle::TINT;
    };
    Assets() {
        for (const char* n : {"MATTE", "MISSING", "MISSING_overlay"}) pack_[n] = Share(n);
    }
    static Fake& Of(const Material& m) { return *reinterpret_cast<Fake*>(const_cast<Material*>(&m)); }
    std::string MaterialName(const Material& m) const override { return Of(m).name; }
    std::string MaterialColorProperty(const Material& m) const override {
        return Of(m).name == "MATTE" ? "_Color" : "";
    }
    Color GetColor(const Material& m, std::string_view) const override { return Of(m).color; }
    void SetColor(Material& m, std::string_view, Color c) override { Of(m).color = c; }
    ColorStyle GetMaterialColorStyle(const Material& m) const override { return Of(m).style; }
    void SetMaterialColorStyle(Material& m, ColorStyle s) override { Of(m).style = s; }
    std::shared_ptr<Material> FindMaterial(std::string_view name, bool) override {
        auto it = pack_.find(std::string(name));
        return it == pack_.end() ? nullptr : it->second;
    }
    std::shared_ptr<Material> InstantiateMaterial(const Material& m) override {
        auto copy = Share(Of(m).name);
        Of(*copy) = Of(m);
        return copy;
    }
    void RenameMaterial(Material& m, std::string name) override { Of(m).name = std::move(name); }
    std::shared_ptr<Material> NewCustomTextureMaterial(bool) override { return Share("Custom:MATTE:0"); }
    std::shared_ptr<PropertiesObject> CustomTextureOf(std::shared_ptr<Material>, bool) override { return nullptr; }
    /// Drops the materials only this list still holds, once the worlds that used them are gone.
    void Clear() {
        std::erase_if(store_, [](const std::shared_ptr<Fake>& f) { return f.use_count() == 1; });
    }

private:
    std::shared_ptr<Material> Share(std::string name) {
        auto owner = std::make_shared<Fake>(Fake{std::move(name), {}, ColorStyle::TINT});
        store_.push_back(owner);
        return std::shared_ptr<Material>(owner, reinterpret_cast<Material*>(owner.get()));
    }
    std::deque<std::shared_ptr<Fake>> store_;
    std::map<std::string, std::shared_ptr<Material>> pack_;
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
        types.objects = {&Ball::objectType};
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
    world.assets.Clear();
    return 0;
}
