// An object's look in the editor: a selectable stand-in at the object's position, drawn with the
// selection, highlight and x-ray looks. The object's type makes it (its marker hook) and calls
// UpdateMarker whenever its editor look changes.
//
// The marker's layer tells the editor's touch rays what it is: 8 for an x-ray object, 10 for an
// object whose paint has no material (so see-through), 0 otherwise.
#pragma once

#include <memory>
#include <string>

#include "world/entities/ObjectEntity.h"
#include "world/entities/ObjectMarkerBase.h"
#include "world/voxels/Voxel.h"

namespace zx {

class PropObject;
class VoxelArray;
class VoxelArrayEditor;

class ObjectMarker final : public ObjectMarkerBase {
public:
    static constexpr int XRAY_LAYER = 8;
    static constexpr int NO_MATERIAL_LAYER = 10;

    std::weak_ptr<ObjectEntity> objectEntity;
    /// Whether the editor counted the marker as selected at the last selection update.
    bool selected = false;
    /// Shows the object's highlight colour; made on the first highlight.
    MaterialRef highlightMaterial;
    /// Drawn where the paint has no material, for a look that must never vanish (the player's,
    /// a prop's model); none draws nothing there. The layer still follows the paint.
    MaterialRef unpaintedMaterial;
    /// A prop's model as the marker shows it, so that a new model name brings a new mesh.
    std::string shownModel;

    /// Places the marker at the object's editor position, turned by its yaw alone, and picks its
    /// materials again.
    void UpdateMarker() override;
    /// A zero box at the object's stored position.
    Bounds GetBounds() const;
    void SelectionStateUpdated(VoxelArray& voxelArray);
    /// The paint (or the x-ray look, or the highlight), plus the selection tint when selected;
    /// and the layer that goes with them.
    void UpdateMaterials();

protected:
    void Start() override;
};

/// Makes an object's editor marker: its type's look with an ObjectMarker on it, a child of the
/// editor world's object, tagged "ObjectMarker", and recorded as the object's `marker`. A ball
/// (and any object type without a look of its own) shows as a ball, a player as a standing
/// figure with a dark visor on the side it faces, a prop as its model.
void InitObjectMarker(VoxelArrayEditor& voxelArray, const std::shared_ptr<ObjectEntity>& obj);
/// Gives a prop's marker the mesh of its model when the model changed, and places the mesh for
/// the prop's pivot.
void RefreshPropLook(ObjectMarker& marker, const PropObject& prop);

}  // namespace zx
