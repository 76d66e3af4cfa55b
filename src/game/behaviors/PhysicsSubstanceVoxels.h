// The voxels of a substance, as the physics behaviors want them: the substance's play component
// adds this to the substance's play object when play builds it, before any behavior starts, so
// that the pivot it records is the one at rest.
#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "game/behaviors/PhysicsVoxels.h"

namespace zx {

class Substance;

class PhysicsSubstanceVoxels final : public Component, public PhysicsVoxels {
public:
    /// Records `substance` and its pivot now.
    void Init(const std::shared_ptr<Substance>& substance);

    std::vector<Vec3i> VoxelPositions() const override;
    Vec3 RestPivot() const override { return restPivot_; }

private:
    std::weak_ptr<Substance> substance_;
    Vec3 restPivot_{0};
};

}  // namespace zx
