// The world of one scene: every voxel by position, the world's own voxel group, the objects on
// the half-unit object grid, the world type and its custom materials. A component on the world's
// root scene object; chunk objects, markers and play objects are children of that object.
//
// A change to voxels takes two steps: the change itself (VoxelAt, SetFace, ChangeFace, SetEdge,
// ChangeEdge, or writing a voxel directly), then VoxelModified once per changed position, which
// removes a voxel left empty or marks its chunk. Only the chunk that holds the position is
// marked; where a change alters how a neighbouring cell looks (bevel caps look at the face
// neighbours), the caller reports that position too. Marked chunks rebuild once each, at the
// store's next late update, however many changes they had.
//
// The editor derives from this class and overrides the eight hooks (SetSubstance, VoxelModified,
// ObjectModified, AddObject, DeleteObject and the three selection tests), and the two questions
// that tell the chunk mesh whether any face or edge is selected at all; the store calls them
// through the override as well. Play uses the store as it is and never changes voxels.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "base/Math.h"
#include "engine/scene/Component.h"
#include "world/mesh/ChunkMesh.h"
#include "world/mesh/VoxelLookup.h"
#include "world/properties/PropertyValue.h"
#include "world/store/OrderedMap.h"
#include "world/store/VoxelGroup.h"
#include "world/voxels/Voxel.h"

namespace zx {

class EntityPlayComponent;
class ObjectEntity;
class SceneObject;
class Substance;
class VoxelComponent;

/// A thing the editor can select: a face, an edge or an object marker. The editor's selectables
/// derive from it.
class Selectable {
public:
    virtual ~Selectable() = default;
};

/// What takes a chunk further once the store has made or rebuilt it: drawing and colliders.
class ChunkListener {
public:
    virtual ~ChunkListener() = default;
    /// The chunk's scene object was just made.
    virtual void ChunkCreated(VoxelComponent& /*chunk*/) {}
    /// `copy` was just made from `original`, with the same mesh, for a copy of a substance.
    virtual void ChunkCopied(const VoxelChunk& /*original*/, VoxelComponent& /*copy*/) {}
    /// The chunk has a new mesh. `inEditor` as the store answered while building it.
    virtual void ChunkRebuilt(VoxelComponent& chunk, bool inEditor) = 0;
};

class WorldProperties;

class VoxelArray : public Component, public VoxelLookup {
public:
    enum class WorldType : int32_t { INDOOR = 0, FLOATING = 1, OUTDOOR = 2 };

    static constexpr float OBJECT_GRID = 0.5f;
    /// Stands for no position.
    static constexpr Vec3i NONE{9999, 9999, 9999};

    using VoxelMap = OrderedMap<Vec3i, Voxel>;
    using ObjectMap = OrderedMap<Vec3i, std::shared_ptr<ObjectEntity>>;
    /// Makes a substance's play-time component on its play object; game code supplies it.
    using SubstanceComponentMaker = std::function<EntityPlayComponent&(SceneObject& object, Substance& substance)>;

    WorldType type = WorldType::INDOOR;
    /// The world's sky, light, fog and gravity, read and written live in this store's scene.
    std::shared_ptr<WorldProperties> world;
    /// The world's custom texture materials and overlays.
    std::vector<MaterialRef> customMaterials;
    std::vector<MaterialRef> customOverlays;
    /// Told of every chunk made, copied and rebuilt.
    std::vector<std::shared_ptr<ChunkListener>> chunkListeners;
    /// Used by Substance::InitEntitySceneObject; without it a substance gets a bare component.
    SubstanceComponentMaker makeSubstanceComponent;

    VoxelArray();
    ~VoxelArray() override;

    // Voxels.

    /// The voxel at `position`. When there is none and `createIfMissing` is set, makes an empty
    /// one and adds it to the world group (making its chunk when missing) without marking it.
    Voxel* VoxelAt(Vec3i position, bool createIfMissing);
    const Voxel* FindVoxel(Vec3i position) const override { return voxels_.Find(position); }
    void FindVoxels(std::span<const Vec3i> positions, std::span<const Voxel*> out) const override;
    /// The face of the voxel there; the empty face when there is none.
    VoxelFace FaceAt(VoxelFaceLoc faceLoc) const;
    /// Stores `face`, making the voxel only for a painted face. Whether a voxel is there.
    bool SetFace(VoxelFaceLoc faceLoc, const VoxelFace& face);
    /// Replaces the face by `fn` of the old one. Whether a voxel is there.
    bool ChangeFace(VoxelFaceLoc faceLoc, const std::function<VoxelFace(VoxelFace)>& fn, bool createIfMissing);
    /// The edge of the voxel there; no bevel when there is none.
    VoxelEdge EdgeAt(VoxelEdgeLoc edgeLoc) const;
    /// Stores `edge`, making the voxel only for a bevel. Whether a voxel is there.
    bool SetEdge(VoxelEdgeLoc edgeLoc, VoxelEdge edge);
    bool ChangeEdge(VoxelEdgeLoc edgeLoc, const std::function<VoxelEdge(VoxelEdge)>& fn, bool createIfMissing);
    /// The substance of the voxel there; none for a world voxel or no voxel.
    Substance* SubstanceAt(Vec3i position) const {
        const Voxel* voxel = voxels_.Find(position);
        return voxel ? voxel->substance.get() : nullptr;
    }

    /// Moves the voxel into `substance`'s group, or into the world group for none, and returns
    /// the substance it belonged to. Makes the voxel for a substance; for none, a position
    /// without a voxel is left alone.
    virtual std::shared_ptr<Substance> SetSubstance(Vec3i position, const std::shared_ptr<Substance>& substance);
    /// Marks the chunk that holds the position. Nothing happens where there is no chunk.
    void UpdateVoxel(Vec3i position);
    /// After a voxel changed: removes it when it is empty, else marks its chunk.
    virtual void VoxelModified(Vec3i position);
    /// Removes every voxel of the substance, as if its blocks were cleared one by one. The
    /// substance itself is left as it is.
    void DeleteSubstance(const std::shared_ptr<Substance>& substance);

    /// Makes room for `count` voxels more, so that adding them does not grow the store's map on the way.
    void ReserveVoxels(size_t count) { voxels_.Reserve(voxels_.Size() + count); }
    /// Starts fetching where the voxel at `position` would be found, for a lookup soon after: a
    /// reader of many voxels overlaps the wait for one with the work on another.
    [[gnu::always_inline]] void PrefetchVoxel(Vec3i position) const { voxels_.Prefetch(position); }
    /// No voxel at all; objects do not count.
    bool IsEmpty() const { return voxels_.Empty(); }
    size_t VoxelCount() const { return voxels_.Size(); }
    /// Every voxel, world and substances alike, in the order they were made.
    const VoxelMap& IterateVoxelPairs() const { return voxels_; }
    /// The same, for changing voxels in place. `fn` must not add or remove voxels: report the
    /// changes (VoxelModified) after the walk.
    void ForEachVoxel(const std::function<void(Vec3i, Voxel&)>& fn) {
        for (auto [position, voxel] : voxels_) fn(position, voxel);
    }
    std::vector<Vec3i> IterateVoxelPositions() const { return voxels_.Keys(); }
    VoxelGroup& WorldGroup() { return worldGroup_; }
    const VoxelGroup& WorldGroup() const { return worldGroup_; }
    /// The substances that hold voxels here, in the order they got their first.
    std::vector<Substance*> IterateSubstances() const;
    /// Calls `fn` for every voxel in the box from `min` to `max` (both included), group by group
    /// and chunk by chunk. Costs what the chunks in the box cost, not the box's volume.
    void ForEachVoxelInBox(Vec3i min, Vec3i max, const std::function<void(Vec3i, Voxel&)>& fn);

    // Objects.

    /// The object-grid key of a position: each of 2x, 2y, 2z to the nearest integer, an exact half
    /// to the even one.
    static Vec3i ObjectPositionKey(Vec3 position);
    /// The position on the object grid: the key times 0.5.
    static Vec3 SnapToObjectGrid(Vec3 position);
    ObjectEntity* ObjectAt(Vec3 position) const;
    /// Keys the object under its position. An object already there is logged and deleted
    /// (DeleteObject), marker and all, before the new one takes its key.
    virtual void AddObject(const std::shared_ptr<ObjectEntity>& obj);
    /// Removes the object when its key holds it (else logs and leaves the map), and destroys its
    /// editor marker in both cases.
    virtual void DeleteObject(const std::shared_ptr<ObjectEntity>& obj);
    /// Moves the object to `newPosition` (unsnapped). True, changing nothing, within its own grid
    /// cell; false, changing nothing, when another object holds the new cell.
    bool MoveObject(const std::shared_ptr<ObjectEntity>& obj, Vec3 newPosition);
    /// After an object was moved.
    virtual void ObjectModified(ObjectEntity& obj);
    const ObjectMap& IterateObjects() const { return objects_; }

    // Selection, as the chunk mesh asks it.

    virtual bool IsSelected(const Selectable& thing) const;
    virtual bool FaceIsSelected(VoxelFaceLoc faceLoc) const;
    virtual bool EdgeIsSelected(VoxelEdgeLoc edgeLoc) const;
    /// False when FaceIsSelected (EdgeIsSelected) would answer false everywhere, so that the chunk
    /// mesh can skip asking about every face (edge) of every voxel. Only the editor selects, so a
    /// store outside it has nothing selected.
    virtual bool AnyFaceSelected() const { return InEditor(); }
    virtual bool AnyEdgeSelected() const { return InEditor(); }
    /// Whether the store is the editor's: chunks then draw the editor's materials and keep
    /// substances drawn and solid.
    virtual bool InEditor() const { return false; }

    // Chunks.

    /// Rebuilds every marked chunk now, each once, in the order they were marked.
    void RebuildMarkedChunks();
    /// Chunks marked and not yet rebuilt.
    size_t MarkedChunkCount() const;
    /// Rebuilds one chunk now; what VoxelComponent::UpdateVoxelImmediate does.
    void RebuildChunk(VoxelComponent& component);

protected:
    void Awake() override;
    void LateUpdate() override { RebuildMarkedChunks(); }

private:
    friend void MarkChunk(const std::shared_ptr<VoxelChunk>& chunk);
    friend class VoxelGroup;

    void RemoveVoxel(Vec3i position);
    void CountSubstanceVoxel(Substance* substance, int delta);
    void NotifyChunkCreated(VoxelComponent& chunk);
    /// Makes the chunk's mesh what the builder just made into `scratch_`.
    void TakeMesh(VoxelChunk& chunk);
    /// Marks the chunks built without tangents that one of their materials now reads.
    void MarkChunksLackingTangents();

    VoxelMap voxels_;
    VoxelGroup worldGroup_;
    ObjectMap objects_;
    OrderedMap<Substance*, size_t> substanceVoxels_;  // voxels per substance; a voxel keeps its substance alive
    std::vector<std::shared_ptr<VoxelChunk>> markedChunks_;
    ChunkMeshBuilder builder_;
    ChunkMesh scratch_;             // the next mesh, taken into the chunk's when a build succeeds
    uint64_t materialChanges_ = 0;  // render::Material::Changes() when the chunks were last checked
};

template <>
struct EnumNames<VoxelArray::WorldType> {
    static constexpr std::array<std::string_view, 3> names{"INDOOR", "FLOATING", "OUTDOOR"};
};

}  // namespace zx
