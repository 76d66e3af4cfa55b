#include "game/objects/SubstanceComponent.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "world/store/Substance.h"
#include "world/store/VoxelArray.h"

namespace zx {

EntityPlayComponent& SubstanceComponent::Make(SceneObject& object, Substance& substance) {
    auto& c = object.AddComponent<SubstanceComponent>();
    c.substance = &substance;
    // The component shares ownership with the store's voxels; without its entity it would make
    // no sensor and no behaviors.
    if (auto* store = object.GetComponentInParent<VoxelArray>())
        for (Vec3i p : substance.voxelGroup.IteratePositions())
            if (Voxel* v = store->VoxelAt(p, false); v && v->substance.get() == &substance) {
                c.entity = v->substance;
                break;
            }
    c.health = substance.health;
    return c;
}

void SubstanceComponent::Start() {
    Object().AddComponent<Rigidbody>().SetKinematic(true);
    DynamicEntityComponent::Start();
}

}  // namespace zx
