/*
 * Supplies a substance's voxel cells through a weak reference that does not keep it alive; once it
 * is gone, the list is empty.
 */
#include "game/behaviors/PhysicsSubstanceVoxels.h"

#include "world/store/Substance.h"

namespace zx {

void PhysicsSubstanceVoxels::Init(const std::shared_ptr<Substance>& substance) {
    substance_ = substance;
    restPivot_ = substance ? substance->PositionInEditor() : Vec3(0);
}

std::vector<Vec3i> PhysicsSubstanceVoxels::VoxelPositions() const {
    auto substance = substance_.lock();
    return substance ? substance->voxelGroup.IteratePositions() : std::vector<Vec3i>{};
}

}  // namespace zx
