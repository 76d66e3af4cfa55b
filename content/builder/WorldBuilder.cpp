#include "WorldBuilder.h"

#include <map>

#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "files/MessagePackWorldWriter.h"
#include "files/WorldAssetsOfPack.h"
#include "game/behaviors/VisibleBehavior.h"
#include "game/objects/BallObject.h"
#include "game/objects/PlayerObject.h"
#include "game/objects/PropObject.h"
#include "game/sensors/TouchSensor.h"
#include "world/entities/ObjectEntity.h"
#include "world/store/Substance.h"
#include "world/store/WorldProperties.h"

namespace zx {

struct WorldBuilder::BoxSpec {
    enum class Kind { Solid, Room, Pit, Substance, Repaint };
    Kind kind = Kind::Solid;
    Vec3i min{0}, max{0};
    // A solid's faces by their own direction; a room's by the direction from its inside.
    std::array<Paint, 6> faces;
    std::shared_ptr<zx::Substance> substance;
    std::optional<VoxelEdge> bevel;
    BevelEdges bevelEdges = BevelEdges::All;
};

struct WorldBuilder::ObjectSpec {
    std::shared_ptr<ObjectEntity> entity;
    std::optional<Paint> paint;
};

struct WorldBuilder::Settings {
    VoxelArray::WorldType type = VoxelArray::WorldType::INDOOR;
    std::optional<std::string> sky;
    std::optional<float> ambient, sunIntensity, sunPitch, sunYaw, shadows, reflections, fogDensity;
    std::optional<Color> sunColor, fogColor;
    Vec3 cameraPosition{0}, cameraRotation{0};
    float cameraScale = 1;
};

WorldBuilder::WorldBuilder() : settings_(std::make_unique<Settings>()) {}
WorldBuilder::~WorldBuilder() = default;
WorldBuilder::WorldBuilder(WorldBuilder&&) noexcept = default;
WorldBuilder& WorldBuilder::operator=(WorldBuilder&&) noexcept = default;

// Entities.

EntityBehavior& WorldBuilder::EntityBuild::LastBehavior() const {
    if (entity_->behaviors.empty()) throw std::logic_error("the entity has no behavior yet");
    return *entity_->behaviors.back();
}

WorldBuilder::EntityBuild& WorldBuilder::EntityBuild::OnActivators() {
    LastBehavior().targetEntityIsActivator = true;
    return *this;
}

WorldBuilder::EntityBuild& WorldBuilder::EntityBuild::When(EntityBehavior::Condition condition) {
    LastBehavior().condition = condition;
    return *this;
}

WorldBuilder::EntityBuild& WorldBuilder::EntityBuild::Tag(int tag) {
    entity_->tag = uint8_t(tag);
    return *this;
}

EntityReference WorldBuilder::EntityBuild::Ref() const {
    if (entity_->guid.IsEmpty()) {
        // Numbered rather than random, so that a world is written the same way every time.
        uint32_t n = world_->nextGuid_++;
        for (int i = 0; i < 4; i++) entity_->guid.bytes[size_t(12 + i)] = uint8_t(n >> (24 - 8 * i));
        entity_->guid.bytes[0] = 0x5a;
    }
    return EntityReference(entity_.get());
}

Target WorldBuilder::EntityBuild::Toward() const {
    Target target;
    target.entityRef = Ref();
    return target;
}

// Boxes and rooms.

WorldBuilder::BoxBuild& WorldBuilder::BoxBuild::Top(Paint paint) {
    return Face(3, std::move(paint));
}

WorldBuilder::BoxBuild& WorldBuilder::BoxBuild::Bottom(Paint paint) {
    return Face(2, std::move(paint));
}

WorldBuilder::BoxBuild& WorldBuilder::BoxBuild::Sides(Paint paint) {
    for (int f : {0, 1, 4, 5}) Face(f, paint);
    return *this;
}

WorldBuilder::BoxBuild& WorldBuilder::BoxBuild::Face(int faceI, Paint paint) {
    world_->boxes_.at(index_).faces.at(size_t(faceI)) = std::move(paint);
    return *this;
}

WorldBuilder::BoxBuild& WorldBuilder::BoxBuild::Bevel(VoxelEdge bevel, BevelEdges which) {
    BoxSpec& box = world_->boxes_.at(index_);
    box.bevel = bevel;
    box.bevelEdges = which;
    return *this;
}

WorldBuilder::RoomBuild& WorldBuilder::RoomBuild::Floor(Paint paint) {
    world_->boxes_.at(index_).faces[2] = std::move(paint);
    return *this;
}

WorldBuilder::RoomBuild& WorldBuilder::RoomBuild::Ceiling(Paint paint) {
    world_->boxes_.at(index_).faces[3] = std::move(paint);
    return *this;
}

WorldBuilder::RoomBuild& WorldBuilder::RoomBuild::Walls(Paint paint) {
    for (int f : {0, 1, 4, 5}) Wall(f, paint);
    return *this;
}

WorldBuilder::RoomBuild& WorldBuilder::RoomBuild::Wall(int faceI, Paint paint) {
    world_->boxes_.at(index_).faces.at(size_t(faceI)) = std::move(paint);
    return *this;
}

// The world as a whole.

WorldBuilder& WorldBuilder::Type(VoxelArray::WorldType type) {
    settings_->type = type;
    return *this;
}

WorldBuilder& WorldBuilder::Sky(std::string name) {
    settings_->sky = std::move(name);
    return *this;
}

WorldBuilder& WorldBuilder::Ambient(float intensity) {
    settings_->ambient = intensity;
    return *this;
}

WorldBuilder& WorldBuilder::Sun(float intensity, Color color, float pitch, float yaw) {
    settings_->sunIntensity = intensity;
    settings_->sunColor = color;
    settings_->sunPitch = pitch;
    settings_->sunYaw = yaw;
    return *this;
}

WorldBuilder& WorldBuilder::Shadows(float strength) {
    settings_->shadows = strength;
    return *this;
}

WorldBuilder& WorldBuilder::Reflections(float intensity) {
    settings_->reflections = intensity;
    return *this;
}

WorldBuilder& WorldBuilder::Fog(float density, Color color) {
    settings_->fogDensity = density;
    settings_->fogColor = color;
    return *this;
}

WorldBuilder& WorldBuilder::Camera(Vec3 pivot, Vec3 rotation, float scale) {
    settings_->cameraPosition = pivot;
    settings_->cameraRotation = rotation;
    settings_->cameraScale = scale;
    return *this;
}

WorldBuilder::BoxBuild WorldBuilder::Box(Vec3i min, Vec3i max, Paint paint) {
    BoxSpec box;
    box.min = glm::min(min, max), box.max = glm::max(min, max);
    box.faces.fill(paint);
    boxes_.push_back(std::move(box));
    return BoxBuild(*this, boxes_.size() - 1);
}

WorldBuilder::RoomBuild WorldBuilder::Room(Vec3i min, Vec3i max, Paint paint) {
    BoxSpec box;
    box.kind = BoxSpec::Kind::Room;
    box.min = glm::min(min, max), box.max = glm::max(min, max);
    box.faces.fill(paint);
    boxes_.push_back(std::move(box));
    return RoomBuild(*this, boxes_.size() - 1);
}

WorldBuilder::RoomBuild WorldBuilder::Pit(Vec3i min, Vec3i max, Paint paint) {
    RoomBuild room = Room(min, max, std::move(paint));
    boxes_.back().kind = BoxSpec::Kind::Pit;
    return room;
}

WorldBuilder& WorldBuilder::Repaint(Vec3i min, Vec3i max, Paint paint) {
    BoxSpec box;
    box.kind = BoxSpec::Kind::Repaint;
    box.min = glm::min(min, max), box.max = glm::max(min, max);
    box.faces.fill(paint);
    boxes_.push_back(std::move(box));
    return *this;
}

WorldBuilder::EntityBuild WorldBuilder::Substance(Vec3i min, Vec3i max, Paint paint) {
    return HiddenSubstance(min, max, std::move(paint)).Behave<VisibleBehavior>();
}

WorldBuilder::EntityBuild WorldBuilder::HiddenSubstance(Vec3i min, Vec3i max, Paint paint) {
    Box(min, max, std::move(paint));
    boxes_.back().kind = BoxSpec::Kind::Substance;
    boxes_.back().substance = std::make_shared<zx::Substance>();
    return EntityBuild(boxes_.back().substance, *this);
}

WorldBuilder::EntityBuild WorldBuilder::Trigger(Vec3i cell) {
    return HiddenSubstance(cell, cell, Paint::Pack("GLASS")).Sense<TouchSensor>();
}

WorldBuilder::EntityBuild WorldBuilder::Player(Vec3 position, float yaw) {
    auto player = std::make_shared<PlayerObject>();
    player->position = position;
    player->rotation = yaw;
    objects_.push_back({player, std::nullopt});
    return EntityBuild(player, *this);
}

WorldBuilder::EntityBuild WorldBuilder::Ball(Vec3 position, Paint paint) {
    auto ball = std::make_shared<BallObject>();
    ball->position = position;
    objects_.push_back({ball, std::move(paint)});
    return EntityBuild(ball, *this).Behave<VisibleBehavior>();
}

WorldBuilder::EntityBuild WorldBuilder::Prop(Vec3 position, std::string model, float yaw) {
    auto prop = std::make_shared<PropObject>();
    prop->position = position;
    prop->rotation = yaw;
    prop->modelName = std::move(model);
    prop->paint = {};  // drawn in its model's own colours
    objects_.push_back({prop, std::nullopt});
    return EntityBuild(prop, *this).Behave<VisibleBehavior>();
}

// Building.

MaterialRef WorldBuilder::Resolve(const std::string& name, std::optional<Color> color, bool editor,
                                  WorldAssets& assets) const {
    if (name.empty()) return nullptr;
    MaterialRef material = assets.FindMaterial(name, editor);
    if (!material) throw std::invalid_argument("the asset pack has no material named " + name);
    if (!color) return material;
    std::string slot = assets.MaterialColorProperty(*material);
    if (slot.empty()) throw std::invalid_argument("the material " + name + " takes no colour");
    MaterialRef copy = assets.InstantiateMaterial(*material);
    assets.SetColor(*copy, slot, *color);
    return copy;
}

VoxelFace WorldBuilder::Resolve(const Paint& paint, bool editor, WorldAssets& assets) const {
    VoxelFace face;
    face.material = Resolve(paint.material, paint.color, editor, assets);
    face.overlay = Resolve(paint.overlay, std::nullopt, editor, assets);
    return face;
}

namespace {

template <class F>
void ForEachCell(Vec3i min, Vec3i max, F&& f) {
    for (int x = min.x; x <= max.x; x++)
        for (int y = min.y; y <= max.y; y++)
            for (int z = min.z; z <= max.z; z++) f(Vec3i(x, y, z));
}

bool Inside(Vec3i p, Vec3i min, Vec3i max) {
    return glm::all(glm::greaterThanEqual(p, min)) && glm::all(glm::lessThanEqual(p, max));
}

/// Paints in one build share their materials, as the editor's paints do.
class PaintCache {
public:
    template <class Make>
    VoxelFace Get(const Paint& paint, Make&& make) {
        for (auto& [p, face] : faces_)
            if (p == paint) return face;
        faces_.emplace_back(paint, make());
        return faces_.back().second;
    }

private:
    std::vector<std::pair<Paint, VoxelFace>> faces_;
};

void SetProperty(PropertiesObject& object, std::string_view id, const PropertyValue& value) {
    for (const Property& p : object.Properties())
        if (p.id == id) return p.setter(value);
    throw std::logic_error("no world property " + std::string(id));
}

}  // namespace

void WorldBuilder::Build(VoxelArray& store, bool editor) const {
    WorldAssets& assets = WorldAssetsOfPack::Current();
    PaintCache paints;
    auto resolve = [&](const Paint& p) { return paints.Get(p, [&] { return Resolve(p, editor, assets); }); };
    std::vector<Vec3i> touched;

    for (const BoxSpec& box : boxes_) {
        if (box.kind == BoxSpec::Kind::Room || box.kind == BoxSpec::Kind::Pit) {
            const bool open = box.kind == BoxSpec::Kind::Pit;
            ForEachCell(box.min, box.max, [&](Vec3i p) {
                if (Voxel* v = store.VoxelAt(p, false)) {
                    v->ClearFaces();
                    store.SetSubstance(p, nullptr);
                    touched.push_back(p);
                }
            });
            ForEachCell(box.min, box.max, [&](Vec3i p) {
                for (int d = 0; d < 6; d++) {
                    Vec3i wall = p + Voxel::IntDirectionForFaceI(d);
                    if (Inside(wall, box.min, box.max)) continue;
                    Voxel* v = store.VoxelAt(wall, !open);
                    if (!v || (open && v->IsEmpty())) continue;
                    v->faces[size_t(Voxel::OppositeFaceI(d))] = resolve(box.faces[size_t(d)]);
                    touched.push_back(wall);
                }
            });
            continue;
        }
        if (box.kind == BoxSpec::Kind::Repaint) {
            ForEachCell(box.min, box.max, [&](Vec3i p) {
                if (Voxel* v = store.VoxelAt(p, false))
                    for (int f = 0; f < 6; f++)
                        if (!v->faces[size_t(f)].IsEmpty()) v->faces[size_t(f)] = resolve(box.faces[size_t(f)]);
            });
            continue;
        }
        std::shared_ptr<zx::Substance> substance;
        if (box.substance) {
            substance = std::static_pointer_cast<zx::Substance>(box.substance->Clone());
            substance->guid = box.substance->guid;
        }
        ForEachCell(box.min, box.max, [&](Vec3i p) {
            if (substance) store.SetSubstance(p, substance);
            Voxel& v = *store.VoxelAt(p, true);
            if (!substance && v.substance) store.SetSubstance(p, nullptr);
            for (int f = 0; f < 6; f++) v.faces[size_t(f)] = resolve(box.faces[size_t(f)]);
            touched.push_back(p);
        });
    }

    // Faces between two voxels of the same body are never seen. They are all found before any
    // is cleared, since a voxel whose faces are all hidden is empty afterwards, and yet still
    // hides its neighbours' faces.
    std::vector<std::pair<Vec3i, int>> hidden;
    for (Vec3i p : touched) {
        const Voxel* v = store.FindVoxel(p);
        if (!v) continue;
        for (int f = 0; f < 6; f++) {
            const Voxel* n = store.FindVoxel(p + Voxel::IntDirectionForFaceI(f));
            if (n && n->substance == v->substance && !n->IsEmpty()) hidden.emplace_back(p, f);
        }
    }
    for (auto [p, f] : hidden) store.VoxelAt(p, false)->faces[size_t(f)] = VoxelFace{};
    for (const BoxSpec& box : boxes_) {
        if (!box.bevel) continue;
        ForEachCell(box.min, box.max, [&](Vec3i p) {
            Voxel* v = store.VoxelAt(p, false);
            if (!v) return;
            for (int e = 0; e < Voxel::NUM_EDGES; e++) {
                auto [f1, f2] = Voxel::EdgeFaces(e);
                bool chosen = box.bevelEdges == BevelEdges::All ||
                              (box.bevelEdges == BevelEdges::Vertical && Voxel::EdgeIAxis(e) == 1) ||
                              (box.bevelEdges == BevelEdges::Top && (f1 == 3 || f2 == 3));
                if (chosen && v->EdgeIsConvex(e)) v->edges[size_t(e)] = *box.bevel;
            }
        });
    }
    for (Vec3i p : touched) store.VoxelModified(p);

    for (const ObjectSpec& spec : objects_) {
        auto object = std::static_pointer_cast<ObjectEntity>(spec.entity->Clone());
        object->position = spec.entity->position;
        object->rotation = spec.entity->rotation;
        object->guid = spec.entity->guid;
        // A clone has its type's fresh paint; an object given none keeps the one it was made with.
        object->paint = spec.paint ? resolve(*spec.paint) : spec.entity->paint;
        store.AddObject(object);
    }

    const Settings& s = *settings_;
    store.type = s.type;
    if (!store.world) return;
    WorldProperties& world = *store.world;
    if (s.sky) {
        MaterialRef sky = assets.FindMaterial(*s.sky, editor);
        if (!sky) throw std::invalid_argument("the asset pack has no sky named " + *s.sky);
        world.SetSky(sky);
    }
    if (s.ambient) SetProperty(world, "amb", *s.ambient);
    if (s.sunIntensity) SetProperty(world, "sin", *s.sunIntensity);
    if (s.sunColor) SetProperty(world, "sco", *s.sunColor);
    if (s.sunPitch) world.SetSunPitch(*s.sunPitch);
    if (s.sunYaw) world.SetSunYaw(*s.sunYaw);
    if (s.shadows) SetProperty(world, "sha", *s.shadows);
    if (s.reflections) SetProperty(world, "ref", *s.reflections);
    if (s.fogDensity) {
        SetProperty(world, "fog", true);
        SetProperty(world, "fd2", std::sqrt(*s.fogDensity));
        SetProperty(world, "fco", *s.fogColor);
    }
}

void WorldBuilder::Build(VoxelArray& store, SceneObject& cameraPivot, bool editor) const {
    Build(store, editor);
    cameraPivot.SetPosition(settings_->cameraPosition);
    cameraPivot.SetRotation(EulerToQuat(settings_->cameraRotation));
    cameraPivot.SetLocalScale(Vec3(settings_->cameraScale));
}

Bytes WorldBuilder::WriteBytes() const {
    // References between the builder's entities go by GUID alone: were the table of a world
    // loaded before still in force, they would be looked up there, miss, and empty for good.
    EntityReference::ResetEntityIds();
    // A scene of its own, apart from whatever the engine runs, holds the world while it is written.
    Scene scratch(Engine::Current(), "WorldBuilder");
    SceneObject& pivot = scratch.CreateObject("CameraPivot");
    auto& store = scratch.CreateObject("World").AddComponent<VoxelArray>();
    Build(store, pivot, true);
    static const WorldTypes types = WorldTypes::FromCatalogue();
    WorldFileContext context{WorldAssetsOfPack::Current(), types, ZUMBRIX_BUILDER_VERSION};
    return MessagePackWorldWriter::WriteBytes(pivot, store, context);
}

void WorldBuilder::Write(const std::filesystem::path& path) const {
    Bytes bytes = WriteBytes();
    WriteFileAtomically(path, bytes);
}

WorldBuilder FloorWithPlayer() {
    WorldBuilder world;
    world.Type(VoxelArray::WorldType::OUTDOOR).Sky("sky5X1").Ambient(1).Sun(1, {1, 0.96f, 0.88f, 1}, 50, 150);
    world.Box({-8, -1, -8}, {7, -1, 7}, Paint::Pack("Dirt")).Top(Paint::Pack("Grass"));
    world.Player({0.5f, 0, -3.5f});
    world.Camera({0, 0, 0}, {30, 45, 0});
    return world;
}

}  // namespace zx
