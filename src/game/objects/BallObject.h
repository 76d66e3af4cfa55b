// A paintable sphere. In play it is a unit ball that starts hidden and non-solid.
#pragma once

#include "world/entities/ObjectEntity.h"

namespace zx {

class BallObject final : public ObjectEntity {
public:
    static const PropertiesObjectType objectType;
    const PropertiesObjectType& ObjectType() const override { return objectType; }
    /// "mat": the single material of balls in older worlds, read into the paint.
    PropertyList DeprecatedProperties() override;

    /// The unit box around the object's origin.
    Bounds PlacementBounds() const override;
    EntityPlayComponent* InitEntitySceneObject(VoxelArray& voxelArray, bool storeComponent) override;

private:
    /// A new instance of the ball's template: a sphere of diameter 1 with its collider.
    SceneObject& ObjectTemplate(VoxelArray& voxelArray) const;
};

}  // namespace zx
