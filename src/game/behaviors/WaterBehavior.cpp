/*
 * Start measures the surface once, relative to the object's pivot, and GetWaterLevel adds the
 * object's current height, so moving water needs no new scan of its voxels.
 */
#include "game/behaviors/WaterBehavior.h"

#include <algorithm>

#include "game/behaviors/PhysicsVoxels.h"
#include "world/store/Substance.h"

namespace zx {

const BehaviorType WaterBehavior::objectType = [] {
    BehaviorType t("Water", ObjectClass::Of<WaterBehavior>());
    t.displayName = &GUIStringSet::WaterName;
    t.description = &GUIStringSet::WaterDesc;
    t.longDescription = &GUIStringSet::WaterLongDesc;
    t.iconName = "water";
    t.rule = BehaviorType::BaseTypeRule(ObjectClass::Of<Substance>());
    return t;
}();

PropertyList WaterBehavior::Properties() {
    return Property::JoinProperties(
        EntityBehavior::Properties(),
        {Field("den", &GUIStringSet::PropDensity, &WaterBehavior::density, PropertyGUIs::Float)});
}

float WaterComponent::Density() const {
    // Without a behavior this falls back to 1, the same as the behavior's default.
    return behavior ? behavior->density : 1.0f;
}

float WaterComponent::GetWaterLevel(float, float) const {
    return waterLevel + Object().Position().y;
}

void WaterComponent::Start() {
    if (const PhysicsVoxels* shape = PhysicsVoxels::Of(Object())) {
        // From the pivot at rest, so that a water that moved before it started keeps its depth.
        float pivotY = shape->RestPivot().y;
        // Adding 1 takes the voxel's top face: a highest voxel at y = 4 with the pivot at 2.5
        // gives 2.5, which is a world level of 5 while the object is at y = 2.5.
        for (Vec3i p : shape->VoxelPositions()) waterLevel = std::max(waterLevel, float(p.y) + 1 - pivotY);
    }
    BehaviorComponent::Start();
}

}  // namespace zx
