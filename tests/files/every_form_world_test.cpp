// One world that holds every object, sensor and behavior of the catalogue, every activator filter
// and every stored value form, each property set away from its default, with custom textures and
// sounds: it must read back equal and write again to the same bytes. Since nothing keeps its
// default, a value that a reader drops or a writer leaves out shows up in the bytes.
#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include <gtest/gtest.h>

#include "PackScene.h"
#include "engine/image/Image.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Engine.h"
#include "files/MessagePackWorldWriter.h"
#include "files/PropertyMaps.h"
#include "files/ReadWorldFile.h"
#include "files/ValueXml.h"
#include "files/WorldAssetsOfPack.h"
#include "game/sensors/ActivatedSensor.h"
#include "game/sensors/InputThresholdSensor.h"
#include "world/entities/EntityBehavior.h"
#include "world/entities/ObjectEntity.h"
#include "world/entities/Sensor.h"
#include "world/pack/AssetPack.h"
#include "world/pack/CustomTexture.h"
#include "world/properties/EmbeddedData.h"
#include "world/sound/AudioCompression.h"
#include "world/store/Substance.h"
#include "world/store/VoxelArray.h"
#include "world/store/WorldProperties.h"

namespace zx {
namespace {

using Filter = ActivatedSensor::Filter;

/// Gives every property of an object a value other than its default, of the same type. Entity
/// references point at `target`; filters take each of the four forms in turn.
class OtherValues {
public:
    OtherValues(Entity& target, MaterialRef material, EmbeddedDataPtr sound)
        : target_(target), material_(std::move(material)), sound_(std::move(sound)) {}

    void Apply(PropertiesObject& object) {
        for (const Property& property : object.Properties()) {
            PropertyValue other = Other(property.id, property.Value());
            if (other.IsNone()) {
                ADD_FAILURE() << object.ObjectType().fullName << " " << property.id << ": no other value known";
                continue;
            }
            property.setter(other);
        }
    }

    int filtersMade = 0;

private:
    PropertyValue Other(const std::string& id, const PropertyValue& v) {
        if (const auto* f = v.TryGet<float>()) return *f + 1.25f;
        if (const auto* i = v.TryGet<int>()) return *i + 3;
        if (const auto* b = v.TryGet<bool>()) return !*b;
        if (const auto* t = v.TryGet<uint8_t>()) return uint8_t((*t + 5) % NUM_TAGS);
        if (v.Is<std::string>()) return std::string(id == "mdl" ? "error_model" : "other");
        // Colours change in every component, so that a second change differs from the first.
        if (const auto* c = v.TryGet<Color>())
            return Color(0.5f * c->r + 0.25f, 0.5f * c->g + 0.125f, 0.5f * c->b, c->a == 0.5f ? 0.75f : 0.5f);
        if (const auto* c = v.TryGet<Vec4>())
            return Vec4(0.5f * c->x + 0.25f, 0.5f * c->y + 0.125f, 0.5f * c->z, c->w == 0.5f ? 0.75f : 0.5f);
        if (v.Is<Vec3>()) return Vec3(1.5f, 2, 0.5f);
        if (const auto* p = v.TryGet<std::pair<float, float>>()) return std::pair(p->first + 0.5f, p->second + 2);
        if (const auto* p = v.TryGet<std::pair<bool, bool>>()) return std::pair(!p->first, !p->second);
        if (v.Is<Target>()) return next_++ % 2 ? Target(&target_) : Target(Target::NORTH | Target::LOCAL_BIT);
        if (v.Is<EntityReference>()) return EntityReference(&target_);
        if (v.Is<EntityBehavior::BehaviorTargetProperty>())
            return EntityBehavior::BehaviorTargetProperty{EntityReference(&target_), true};
        if (v.Is<Pivot>()) return Pivot{Pivot::Pos::Max, Pivot::Pos::Min, Pivot::Pos::Max};
        if (v.Is<InputThresholdSensor::Inputs>()) {
            InputThresholdSensor::Inputs inputs(2);
            inputs[0].entityRef = EntityReference(&target_);
            inputs[1].negative = true;
            return inputs;
        }
        if (v.Is<std::shared_ptr<Filter>>()) return NextFilter();
        if (v.Is<MaterialRef>()) return material_;
        if (v.Is<EmbeddedDataPtr>()) return sound_;
        if (const PropertyEnumInfo* e = v.Type().Enumeration())
            return e->make(int((size_t(e->index(v)) + 1) % e->names.size()));
        return {};
    }

    std::shared_ptr<Filter> NextFilter() {
        switch (filtersMade++ % 4) {
            case 0: {
                auto f = std::make_shared<ActivatedSensor::EntityFilter>();
                f->entityRef = EntityReference(&target_);
                return f;
            }
            case 1: {
                auto f = std::make_shared<ActivatedSensor::EntityTypeFilter>();
                f->SetStoredName("Ball");
                return f;
            }
            case 2: {
                auto f = std::make_shared<ActivatedSensor::TagFilter>();
                f->tag = 6;
                return f;
            }
            default: {
                auto f = std::make_shared<ActivatedSensor::MultipleTagFilter>();
                f->tagBits = 0b10100101;
                return f;
            }
        }
    }

    Entity& target_;
    MaterialRef material_;
    EmbeddedDataPtr sound_;
    int next_ = 0;
};

class EveryFormWorld : public PackScene {
protected:
    MpBytes Write(const VoxelArray& world) { return MessagePackWorldWriter::WriteBytes(*pivot, world, context); }

    /// The stored entry of each property, by id, for comparing one object with another.
    std::map<std::string, MpBytes> Entries(PropertiesObject& object) {
        std::map<std::string, MpBytes> out;
        const MpValue map = WritePropertiesObject(object, false, context);
        for (const MpValue& entry : map.Find("p")->AsArray())
            out[entry.AsArray()[0].AsString()] = PackMessage(entry.AsArray()[1]);
        return out;
    }
    /// Every stored property of `object` differs from that of a fresh object of its type.
    void ExpectNoDefaults(PropertiesObject& object, PropertiesObject& fresh) {
        std::map<std::string, MpBytes> set = Entries(object), defaults = Entries(fresh);
        EXPECT_EQ(set.size(), object.Properties().size()) << object.ObjectType().fullName << " left a value out";
        for (const auto& [id, bytes] : set)
            EXPECT_NE(bytes, defaults[id]) << object.ObjectType().fullName << " " << id << " kept its default";
    }
    /// Plain values compare as values; shared ones (materials, sounds, filters, references) by what
    /// they store, since the read world holds its own.
    void ExpectEqualProperties(PropertiesObject& a, PropertiesObject& b) {
        ASSERT_EQ(a.ObjectType().fullName, b.ObjectType().fullName);
        EXPECT_EQ(Entries(a), Entries(b)) << a.ObjectType().fullName;
        PropertyList pa = a.Properties(), pb = b.Properties();
        for (size_t i = 0; i < pa.size(); i++) {
            PropertyValue va = pa[i].Value(), vb = pb[i].Value();
            bool shared = va.Is<MaterialRef>() || va.Is<EmbeddedDataPtr>() || va.Is<std::shared_ptr<Filter>>() ||
                          va.Is<EntityReference>() || va.Is<Target>() ||
                          va.Is<EntityBehavior::BehaviorTargetProperty>() || va.Is<InputThresholdSensor::Inputs>() ||
                          va.Is<std::shared_ptr<render::Texture>>();
            if (!shared) {
                EXPECT_TRUE(va == vb) << a.ObjectType().fullName << " " << pa[i].id;
            }
        }
    }
};

/// Equal bytes, or the first place where they differ, as text.
void ExpectSameBytes(const MpBytes& got, const MpBytes& expected) {
    auto [at, other] = std::mismatch(expected.begin(), expected.end(), got.begin(), got.end());
    if (at == expected.end() && other == got.end()) return;
    size_t from = size_t(std::max<std::ptrdiff_t>(at - expected.begin() - 60, 0));
    auto text = [&](const MpBytes& b) {
        std::string t;
        for (size_t i = from; i < std::min(b.size(), from + 160); i++) t += b[i] >= 32 && b[i] < 127 ? char(b[i]) : '.';
        return t;
    };
    ADD_FAILURE() << "the bytes differ from byte " << from + 60 << ":\n" << text(expected) << "\n" << text(got);
}

std::shared_ptr<CustomTexture> Picture(const MaterialRef& base, bool overlay, uint8_t shade) {
    auto made = CustomTexture::FromBaseMaterial(base, overlay);
    Image picture(3, 2);
    for (int x = 0; x < 3; x++) picture.Set(x, 1, {shade, uint8_t(70 * x), 9, uint8_t(overlay ? 128 : 255)});
    auto texture = std::make_shared<render::Texture>(3, 2);
    texture->SetPixels(picture);
    made->SetTexture(texture);
    made->SetScale({3, 0.25f});
    made->SetFilter(CustomTexture::CustomFilter::PIXEL);
    return made;
}

TEST_F(EveryFormWorld, ReadsBackEqualAndWritesTheSameBytes) {
    pack::AssetPack& pack = pack::AssetPack::Current();
    MaterialRef matte = pack.FindMaterial("MATTE", true);
    ASSERT_TRUE(matte);
    VoxelArray& world = NewWorld();
    world.type = VoxelArray::WorldType::OUTDOOR;

    // Custom textures, a painted copy of a pack material, and a sound.
    auto texture = Picture(matte, false, 200), overlay = Picture(matte, true, 40);
    world.customMaterials.push_back(texture->Material());
    world.customOverlays.push_back(overlay->Material());
    MaterialRef painted = WorldAssetsOfPack::Current().InstantiateMaterial(*matte);
    WorldAssetsOfPack::Current().SetColor(*painted, WorldAssetsOfPack::Current().MaterialColorProperty(*matte),
                                          Color(0.1f, 0.6f, 0.3f, 0.5f));
    std::vector<float> tone(8000);
    for (size_t i = 0; i < tone.size(); i++) tone[i] = 0.5f * std::sin(float(i) * 0.07f);
    auto sound = std::make_shared<EmbeddedData>(
        "tone", AudioCompression::Compress(*AudioClip::FromSamples("tone", tone, 1, 16000)), EmbeddedDataType::Audio);

    // A substance that everything else refers to; it has every sensor and behavior of its own too.
    auto substance = std::make_shared<Substance>();
    world.SetSubstance({2, 0, 0}, substance);
    world.SetSubstance({3, 0, 0}, substance);
    for (Vec3i cell : {Vec3i(2, 0, 0), Vec3i(3, 0, 0)}) {
        Voxel& v = *world.VoxelAt(cell, true);
        v.faces[1] = {texture->Material(), overlay->Material(), 5};
        v.faces[4] = {painted, nullptr, 2};
        v.edges[7] = VoxelEdge(VoxelEdge::BevelType::CURVE, VoxelEdge::BevelSize::HALF);
        world.VoxelModified(cell);
    }
    OtherValues others(*substance, painted, sound);

    // Each sensor on an object of its own, each object type among them, and the four activated
    // filters on as many touch sensors; the behaviors spread over the objects.
    std::vector<std::shared_ptr<Entity>> entities{substance};
    const auto& objectTypes = types.objects;
    std::vector<const PropertiesObjectType*> sensors;
    for (const PropertiesObjectType* type : types.sensors)
        if (type->Create()) sensors.push_back(type);  // "None" makes no sensor
    const PropertiesObjectType* touch = types.FindSensor("Touch");
    ASSERT_TRUE(touch);
    for (int i = 0; i < 4; i++) sensors.push_back(touch);
    for (size_t i = 0; i < sensors.size(); i++) {
        auto object = objectTypes[i % objectTypes.size()]->CreateAs<ObjectEntity>();
        ASSERT_TRUE(object);
        object->position = Vec3(float(i) + 0.5f, 1, 4.5f);
        object->rotation = 15.0f * float(i);
        object->paint = {i % 2 ? painted : texture->Material(), i % 3 ? overlay->Material() : nullptr, uint8_t(i % 8)};
        object->sensor = sensors[i]->CreateAs<Sensor>();
        ASSERT_TRUE(object->sensor) << sensors[i]->fullName;
        world.AddObject(object);
        entities.push_back(object);
    }
    substance->sensor = sensors.front()->CreateAs<Sensor>();
    for (size_t i = 0; i < types.behaviors.size(); i++) {
        auto behavior = types.behaviors[i]->CreateAs<EntityBehavior>();
        ASSERT_TRUE(behavior) << types.behaviors[i]->fullName;
        entities[i % entities.size()]->behaviors.push_back(behavior);
        substance->behaviors.push_back(types.behaviors[i]->CreateAs<EntityBehavior>());
    }
    for (const auto& entity : entities) {
        others.Apply(*entity);
        if (entity->sensor) others.Apply(*entity->sensor);
        for (const auto& behavior : entity->behaviors) others.Apply(*behavior);
    }
    EXPECT_GE(others.filtersMade, 4);
    others.Apply(*world.world);
    pivot->SetPosition({4, 5, -6});
    pivot->SetRotation(EulerToQuat({20, 135, 0}));
    pivot->SetLocalScale(Vec3(1.5f));

    // Nothing is left at its default, so a value lost on the way shows.
    for (const auto& entity : entities) {
        auto fresh = entity->ObjectType().Create();
        ExpectNoDefaults(*entity, *fresh);
        if (entity->sensor) ExpectNoDefaults(*entity->sensor, *entity->sensor->ObjectType().Create());
        for (const auto& behavior : entity->behaviors) ExpectNoDefaults(*behavior, *behavior->ObjectType().Create());
    }

    const MpBytes first = Write(world);
    // The world's settings are the scene's own: they move on here, so that only the file can
    // bring them back.
    OtherValues(*substance, matte, sound).Apply(*world.world);
    VoxelArray& back = NewWorld();
    pivot->SetPosition(Vec3(0));
    std::vector<std::string> warnings = ReadWorldFile::Read(first, pivot, back, true, context);
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    ExpectSameBytes(Write(back), first);

    EXPECT_EQ(back.type, VoxelArray::WorldType::OUTDOOR);
    EXPECT_EQ(pivot->Position(), Vec3(4, 5, -6));
    ASSERT_EQ(back.customMaterials.size(), 1u);
    ASSERT_EQ(back.customOverlays.size(), 1u);
    CustomTexture readTexture(back.customMaterials[0], false), readOverlay(back.customOverlays[0], true);
    ExpectEqualProperties(*texture, readTexture);
    ExpectEqualProperties(*overlay, readOverlay);
    EXPECT_EQ(readOverlay.GetTexture()->Pixels().At(2, 1).g, 140);

    Substance* readSubstance = back.SubstanceAt({2, 0, 0});
    ASSERT_TRUE(readSubstance);
    EXPECT_EQ(back.SubstanceAt({3, 0, 0}), readSubstance);
    const Voxel* voxel = back.FindVoxel({3, 0, 0});
    EXPECT_EQ(voxel->faces[1], (VoxelFace{back.customMaterials[0], back.customOverlays[0], 5}));
    EXPECT_EQ(voxel->edges[7], VoxelEdge(VoxelEdge::BevelType::CURVE, VoxelEdge::BevelSize::HALF));
    std::vector<Entity*> readEntities{readSubstance};
    for (const auto& [key, object] : back.IterateObjects()) readEntities.push_back(object.get());
    ASSERT_EQ(readEntities.size(), entities.size());
    for (size_t i = 0; i < entities.size(); i++) {
        Entity& a = *entities[i];
        Entity& b = *readEntities[i];
        ExpectEqualProperties(a, b);
        ASSERT_EQ(bool(a.sensor), bool(b.sensor));
        if (a.sensor) ExpectEqualProperties(*a.sensor, *b.sensor);
        ASSERT_EQ(a.behaviors.size(), b.behaviors.size());
        for (size_t j = 0; j < a.behaviors.size(); j++) ExpectEqualProperties(*a.behaviors[j], *b.behaviors[j]);
        // References lead to the read substance, not to the one they were written from.
        for (const auto& behavior : b.behaviors) EXPECT_EQ(behavior->targetEntity.GetEntity(), readSubstance);
    }
    // Every Sound and 3D Sound behavior carries the sound, and the file lists each of them.
    std::istringstream file(std::string(first.begin(), first.end()));
    std::vector<EmbeddedDataEntry> sounds = ReadWorldFile::ReadEmbeddedData(file, EmbeddedDataType::Audio, context);
    ASSERT_GE(sounds.size(), 2u);
    for (const EmbeddedDataEntry& found : sounds) EXPECT_EQ(found.bytes, sound->bytes);
}

}  // namespace
}  // namespace zx
