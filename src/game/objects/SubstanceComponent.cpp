#include "game/objects/SubstanceComponent.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "game/behaviors/PhysicsSubstanceVoxels.h"
#include "world/store/Substance.h"
#include "world/voxels/Voxel.h"

namespace zx {

EntityPlayComponent& SubstanceComponent::Make(SceneObject& object, Substance& substance) {
    auto& c = object.AddComponent<SubstanceComponent>();
    c.substance = &substance;
    // The component shares the substance with the voxels that hold it.
    for (const auto& [position, voxel] : substance.voxelGroup.IterateVoxelPairs())
        if (voxel && voxel->substance.get() == &substance) {
            c.entity = voxel->substance;
            break;
        }
    c.health = substance.health;
    // Physics and Water take their sample points and level from the voxels, measured from the
    // pivot where play builds the object, before anything has moved it.
    object.AddComponent<PhysicsSubstanceVoxels>().Init(std::dynamic_pointer_cast<Substance>(c.entity));
    return c;
}

void SubstanceComponent::Start() {
    Object().AddComponent<Rigidbody>().SetKinematic(true);
    DynamicEntityComponent::Start();
}

}  // namespace zx
