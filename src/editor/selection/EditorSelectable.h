// One thing the editor can select: a voxel face, a voxel edge or an object's marker. A small
// value: faces and edges are equal and hash alike when their locations are, so a freshly made
// one finds the one in a set; a marker is equal only to itself (by its handle, which is never
// reused), and goes dead with the marker.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "base/Handle.h"
#include "base/Math.h"
#include "world/entities/ObjectEntity.h"
#include "world/store/VoxelArray.h"

namespace zx {

class EditorSelectable final : public Selectable {
public:
    enum class Kind : uint8_t { Face = 0, Edge = 1, Marker = 2 };
    static constexpr int NUM_KINDS = 3;

    static EditorSelectable Face(VoxelFaceLoc loc) { return {Kind::Face, loc.position, loc.faceI}; }
    static EditorSelectable Face(Vec3i position, int faceI) { return {Kind::Face, position, faceI}; }
    static EditorSelectable Edge(VoxelEdgeLoc loc) { return {Kind::Edge, loc.position, loc.edgeI}; }
    static EditorSelectable Edge(Vec3i position, int edgeI) { return {Kind::Edge, position, edgeI}; }
    /// The object's marker as it is now; an object without a marker gives a dead selectable.
    static EditorSelectable Marker(const std::shared_ptr<ObjectEntity>& obj);

    Kind kind() const { return kind_; }
    bool IsFace() const { return kind_ == Kind::Face; }
    bool IsEdge() const { return kind_ == Kind::Edge; }
    bool IsMarker() const { return kind_ == Kind::Marker; }
    Vec3i Position() const { return position_; }
    VoxelFaceLoc FaceLoc() const { return {position_, index_}; }
    VoxelEdgeLoc EdgeLoc() const { return {position_, index_}; }
    /// A marker's object while it lives; null for faces and edges.
    std::shared_ptr<ObjectEntity> Object() const { return object_.lock(); }
    /// Faces and edges always; a marker while it and its object live.
    bool Alive() const;

    /// The face's unit square, the edge's unit segment, or a zero box at the object's position.
    Bounds GetBounds() const;
    /// Redraws the thing after it entered or left a selection set: marks a face's or edge's
    /// chunk, or redraws a marker.
    void SelectionStateUpdated(VoxelArray& voxelArray) const;

    bool operator==(const EditorSelectable& o) const {
        return kind_ == o.kind_ && position_ == o.position_ && index_ == o.index_ && marker_ == o.marker_;
    }
    size_t Hash() const;

private:
    EditorSelectable(Kind kind, Vec3i position, int index) : kind_(kind), position_(position), index_(index) {}

    Kind kind_;
    Vec3i position_{0};
    int index_ = 0;
    Handle<ObjectMarkerBase> marker_;
    std::weak_ptr<ObjectEntity> object_;
};

}  // namespace zx

template <>
struct std::hash<zx::EditorSelectable> {
    size_t operator()(const zx::EditorSelectable& s) const noexcept { return s.Hash(); }
};
