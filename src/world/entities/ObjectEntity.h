// An entity not made of voxels, placed on the object grid: the ball, the player and the prop
// derive from it. Its place, yaw and paint are stored by the world file directly, not as
// properties; it adds no properties of its own.
#pragma once

#include "base/Handle.h"
#include "base/Math.h"
#include "world/entities/DynamicEntity.h"
#include "world/entities/ObjectMarkerBase.h"
#include "world/voxels/VoxelFace.h"

namespace zx {

class ObjectEntity : public DynamicEntity {
public:
    static const PropertiesObjectType objectType;

    /// The marker in the editor; none in play.
    Handle<ObjectMarkerBase> marker;
    Vec3 position{0};
    /// Yaw: degrees about the vertical axis.
    float rotation = 0;
    /// The object's paint; the world file stores it as a face.
    VoxelFace paint;
    /// The editor's highlight colour; clear means not highlighted.
    Vec4 highlight{0};

    /// Painted with the pack's "MATTE", as a world file that gives no paint leaves it.
    ObjectEntity();

    const PropertiesObjectType& ObjectType() const override { return objectType; }

    Vec3 PositionInEditor() const override { return position; }
    virtual Vec3 PositionInGame() const { return position; }
    /// What the editor keeps clear when it places the object: nothing, by default.
    virtual Bounds PlacementBounds() const { return {}; }
    /// True while the marker lives.
    bool AliveInEditor() const override;
    void UpdateEntityEditor() override;
    /// Sets the highlight colour and redraws the marker; the same colour again does nothing.
    void SetHighlight(Vec4 color) override;

protected:
    ObjectMarkerBase* LiveMarker() const;
};

}  // namespace zx
