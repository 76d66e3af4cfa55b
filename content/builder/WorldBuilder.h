// Makes a world in a few readable lines: boxes of voxels with their paints and bevels, rooms,
// substances and objects with their sensors and behaviors, the sky and the light, and the pose
// of the editor camera. Tests, benchmarks and the programs that make the built-in worlds use it.
//
//     WorldBuilder world = FloorWithPlayer();
//     world.Trigger({4, 0, 0}).Behave<ScoreBehavior>().OnActivators();
//     world.Ball({4.5, 3, 0.5}).Behave<PhysicsBehavior>();
//
// The builder keeps a description and builds it on demand, each time with fresh copies of its
// entities (so references from one built entity to another are not kept): into any voxel store (Build), or as a
// world file (WriteBytes, Write) through the world file writer. Paints are the asset pack's
// materials by name, optionally recoloured; a plain colour is the pack's matte paint in that
// colour. Building in a scene needs the asset pack: the current engine's resources name it.
//
// Cells are given as inclusive boxes of voxel positions; the voxel at (x, y, z) fills the unit
// cube from (x, y, z) to (x + 1, y + 1, z + 1). Objects stand on the half-unit object grid; an
// object's position is the point at the bottom of it.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/File.h"
#include "engine/render/Color.h"
#include "world/entities/Entity.h"
#include "world/entities/EntityBehavior.h"
#include "world/entities/Sensor.h"
#include "world/entities/Target.h"
#include "world/store/VoxelArray.h"
#include "world/voxels/VoxelEdge.h"

namespace zx {

class ObjectEntity;
class SceneObject;
class Substance;
class WorldAssets;

/// How a face is painted: a pack material by name, perhaps in another colour, and an overlay.
struct Paint {
    std::string material;  // empty: no material, only the overlay
    std::optional<Color> color;
    std::string overlay;

    /// The pack's material of that name as it stands.
    static Paint Pack(std::string name) { return Paint{std::move(name), std::nullopt, {}}; }
    /// A flat colour: the pack's matte paint, recoloured.
    static Paint Plain(Color color) { return Paint{"MATTE", color, {}}; }
    /// The same material in another colour (a textured one is tinted).
    Paint Tinted(Color c) const {
        Paint p = *this;
        p.color = c;
        return p;
    }
    /// The same with the pack's overlay of that name over it.
    Paint WithOverlay(std::string name) const {
        Paint p = *this;
        p.overlay = std::move(name);
        return p;
    }
    bool operator==(const Paint&) const = default;
};

/// Which edges of a box a bevel rounds: those where two painted faces meet.
enum class BevelEdges { All, Vertical, Top };

class WorldBuilder {
public:
    /// An entity being built: its sensor, behaviors and tag. The calls chain.
    class EntityBuild {
    public:
        EntityBuild(std::shared_ptr<Entity> entity, WorldBuilder& world) : entity_(std::move(entity)), world_(&world) {}

        /// Adds a behavior, set up by `setUp` when given.
        template <class B>
        EntityBuild& Behave(const std::function<void(B&)>& setUp = {}) {
            auto b = std::make_shared<B>();
            if (setUp) setUp(*b);
            entity_->behaviors.push_back(b);
            return *this;
        }
        /// The sensor, set up by `setUp` when given.
        template <class S>
        EntityBuild& Sense(const std::function<void(S&)>& setUp = {}) {
            auto s = std::make_shared<S>();
            if (setUp) setUp(*s);
            entity_->sensor = s;
            return *this;
        }
        /// The last behavior acts on each of the sensor's activators.
        EntityBuild& OnActivators();
        /// The last behavior acts while the sensor is on, off, or always.
        EntityBuild& When(EntityBehavior::Condition condition);
        EntityBuild& Tag(int tag);

        /// A reference to this entity, for another entity's sensor input, target or filter. An
        /// entity must not refer to itself this way: its copy would not follow.
        EntityReference Ref() const;
        /// This entity as a target of motion or force.
        Target Toward() const;

        Entity& Get() const { return *entity_; }
        const std::shared_ptr<Entity>& Shared() const { return entity_; }

    private:
        EntityBehavior& LastBehavior() const;
        std::shared_ptr<Entity> entity_;
        WorldBuilder* world_;
    };

    /// A box of voxels being built; its paints and bevels chain.
    class BoxBuild {
    public:
        BoxBuild(WorldBuilder& world, size_t index) : world_(&world), index_(index) {}
        BoxBuild& Top(Paint paint);
        BoxBuild& Bottom(Paint paint);
        BoxBuild& Sides(Paint paint);
        BoxBuild& Face(int faceI, Paint paint);
        /// Bevels the box's edges between two painted faces.
        BoxBuild& Bevel(VoxelEdge bevel, BevelEdges which = BevelEdges::All);

    private:
        WorldBuilder* world_;
        size_t index_;
    };

    /// A room being built: the paints of its floor, walls and ceiling.
    class RoomBuild {
    public:
        RoomBuild(WorldBuilder& world, size_t index) : world_(&world), index_(index) {}
        RoomBuild& Floor(Paint paint);
        RoomBuild& Walls(Paint paint);
        RoomBuild& Ceiling(Paint paint);
        /// One wall: face -X, +X, -Z or +Z of the room's inside (0, 1, 4, 5).
        RoomBuild& Wall(int faceI, Paint paint);

    private:
        WorldBuilder* world_;
        size_t index_;
    };

    WorldBuilder();
    ~WorldBuilder();
    WorldBuilder(const WorldBuilder&) = delete;
    WorldBuilder& operator=(const WorldBuilder&) = delete;
    WorldBuilder(WorldBuilder&&) noexcept;
    WorldBuilder& operator=(WorldBuilder&&) noexcept;

    // The world as a whole.
    WorldBuilder& Type(VoxelArray::WorldType type);
    /// The pack's sky material of that name.
    WorldBuilder& Sky(std::string name);
    WorldBuilder& Ambient(float intensity);
    /// The sun: intensity, colour, and its direction in degrees.
    WorldBuilder& Sun(float intensity, Color color, float pitch, float yaw);
    WorldBuilder& Shadows(float strength);
    WorldBuilder& Reflections(float intensity);
    WorldBuilder& Fog(float density, Color color);
    /// The editor camera's pivot: where it looks, its turn in degrees, and its zoom.
    WorldBuilder& Camera(Vec3 pivot, Vec3 rotation, float scale = 1);

    // Voxels, built in the order given: later boxes paint over earlier ones.
    /// Solid voxels filling the box, every outer face painted; faces that touch another solid
    /// voxel of the world are hidden.
    BoxBuild Box(Vec3i min, Vec3i max, Paint paint);
    BoxBuild Block(Vec3i cell, Paint paint) { return Box(cell, cell, std::move(paint)); }
    /// An empty room whose inside is the box: what was there is cleared, and the voxels around it
    /// show their faces inwards.
    RoomBuild Room(Vec3i min, Vec3i max, Paint paint);

    /// A hole dug into what is built so far: a pit in a floor, a niche in a wall. The box is
    /// cleared and the voxels already around it show their faces inwards; where nothing is built
    /// beside it, it stays open.
    RoomBuild Pit(Vec3i min, Vec3i max, Paint paint);

    /// Paints anew the faces of the voxels in the box that show now, as built so far: a band
    /// along a wall, a path across a floor.
    WorldBuilder& Repaint(Vec3i min, Vec3i max, Paint paint);

    // Entities. Substances, balls and props are drawn in play, as the app's own templates make
    // them: they start with a Visible behavior.
    /// A substance filling the box, every outer face painted.
    EntityBuild Substance(Vec3i min, Vec3i max, Paint paint);
    /// The same, not drawn in play.
    EntityBuild HiddenSubstance(Vec3i min, Vec3i max, Paint paint);
    /// A one-cell substance, not drawn in play, that senses whatever touches it.
    EntityBuild Trigger(Vec3i cell);
    EntityBuild Player(Vec3 position, float yaw = 0);
    EntityBuild Ball(Vec3 position, Paint paint = Paint::Plain({0.9f, 0.35f, 0.3f, 1}));
    EntityBuild Prop(Vec3 position, std::string model, float yaw = 0);

    /// Builds the world into an empty store: voxels, substances, objects and the world's
    /// settings. `editor` picks the pack materials' editor or play forms; play objects are not
    /// made here.
    void Build(VoxelArray& store, bool editor = true) const;
    /// Builds into `store` and poses the camera pivot.
    void Build(VoxelArray& store, SceneObject& cameraPivot, bool editor) const;
    /// The world file, as the world file writer makes it. Needs a current engine, on which it
    /// builds the world in a scene of its own. It empties the table of loaded entities, so no
    /// world may be playing on that engine meanwhile.
    Bytes WriteBytes() const;
    /// Writes the world file at `path`. Throws IoError.
    void Write(const std::filesystem::path& path) const;

private:
    struct BoxSpec;
    struct Settings;
    struct ObjectSpec;
    friend class BoxBuild;
    friend class EntityBuild;
    friend class RoomBuild;

    MaterialRef Resolve(const std::string& name, std::optional<Color> color, bool editor, WorldAssets& assets) const;
    VoxelFace Resolve(const Paint& paint, bool editor, WorldAssets& assets) const;

    std::vector<BoxSpec> boxes_;
    std::vector<ObjectSpec> objects_;
    uint32_t nextGuid_ = 1;
    std::unique_ptr<Settings> settings_;
};

/// A floor of 16 by 16 cells with its top at height 0, grass on stone, under a clear sky, and
/// the player standing at (0.5, 0, -3.5) looking along +Z. Cells run from -8 to 7 on x and z.
WorldBuilder FloorWithPlayer();

}  // namespace zx
