/*
 * Builds selectable values for object markers and answers what the selection sets ask of them:
 * whether they live, where they lie, how they hash and how they redraw. Faces and edges work from
 * their stored location alone, while markers go through a handle and a weak reference that can
 * both expire.
 */
#include "editor/selection/EditorSelectable.h"

namespace zx {

EditorSelectable EditorSelectable::Marker(const std::shared_ptr<ObjectEntity>& obj) {
    EditorSelectable s(Kind::Marker, Vec3i(0), 0);
    if (obj) {
        s.marker_ = obj->marker;
        s.object_ = obj;
    }
    return s;
}

bool EditorSelectable::Alive() const {
    if (kind_ != Kind::Marker) return true;
    ObjectMarkerBase* m = marker_.Get();
    return m && !m->Destroyed() && !object_.expired();
}

Bounds EditorSelectable::GetBounds() const {
    switch (kind_) {
        case Kind::Face: return Voxel::FaceBounds(FaceLoc());
        case Kind::Edge: return Voxel::EdgeBounds(EdgeLoc());
        case Kind::Marker: break;
    }
    std::shared_ptr<ObjectEntity> obj = Object();
    Vec3 at = obj ? obj->position : Vec3(0);
    return {at, at};
}

void EditorSelectable::SelectionStateUpdated(VoxelArray& voxelArray) const {
    if (kind_ != Kind::Marker) {
        // A cell that lies in no chunk any more has nothing to redraw; UpdateVoxel skips it.
        voxelArray.UpdateVoxel(position_);
        return;
    }
    if (ObjectMarkerBase* m = marker_.Get(); m && !m->Destroyed()) m->UpdateMarker();
}

// The kind is the remainder modulo 3, short of wraparound, so a face and an edge with equal h
// differ: h = 10 gives 30 and 31.
size_t EditorSelectable::Hash() const {
    if (kind_ == Kind::Marker) return std::hash<HandleId>{}(marker_.Id()) * 3 + 2;
    size_t h = std::hash<Vec3i>{}(position_)*37 + size_t(index_);
    return h * 3 + size_t(kind_);
}

}  // namespace zx
