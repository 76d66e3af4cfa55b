// An object's look in the editor: a selectable stand-in at the object's position, drawn with the
// selection, highlight and x-ray looks. The object's type makes it (its marker hook) and calls
// UpdateMarker whenever its editor look changes.
#pragma once

#include <memory>

#include "world/entities/ObjectEntity.h"
#include "world/entities/ObjectMarkerBase.h"
#include "world/voxels/Voxel.h"

namespace zx {

class VoxelArray;

class ObjectMarker final : public ObjectMarkerBase {
public:
    std::weak_ptr<ObjectEntity> objectEntity;
    /// Whether the editor counted the marker as selected at the last selection update.
    bool selected = false;

    void UpdateMarker() override;
    /// A zero box at the object's stored position.
    Bounds GetBounds() const;
    void SelectionStateUpdated(VoxelArray& voxelArray);
    void UpdateMaterials();

protected:
    void Start() override;
};

}  // namespace zx
