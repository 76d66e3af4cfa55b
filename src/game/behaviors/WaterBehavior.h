// Makes a substance a body of water: rigid bodies in it float or sink by their density against
// the water's. The level is the top of the substance's highest voxel, taken when play starts,
// and rises and falls with the substance's object.
#pragma once

#include <limits>

#include "game/activation/BehaviorComponent.h"
#include "game/activation/Generic.h"

namespace zx {

class WaterBehavior;

class WaterComponent final : public BehaviorComponent<WaterComponent, WaterBehavior> {
public:
    /// The top of the water relative to the object's origin; lowest without voxels.
    float waterLevel = std::numeric_limits<float>::lowest();

    float Density() const;
    /// The level in the world at (x, z): a horizontal plane that moves up and down with the
    /// object.
    float GetWaterLevel(float x, float z) const;

protected:
    void Start() override;
};

class WaterBehavior final : public GenericEntityBehavior<WaterBehavior, WaterComponent> {
public:
    static const BehaviorType objectType;

    float density = 1;

    const BehaviorType& BehaviorObjectType() const override { return objectType; }
    PropertyList Properties() override;
};

}  // namespace zx
