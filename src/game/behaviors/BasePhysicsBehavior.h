// The data shared by Physics and Character: how dense the body is, and whether gravity pulls it.
// Each of the two makes its own component.
#pragma once

#include <memory>

#include "world/entities/EntityBehavior.h"

namespace zx {

class BasePhysicsBehavior : public EntityBehavior, public std::enable_shared_from_this<BasePhysicsBehavior> {
public:
    /// Mass per voxel of volume; water has 1.
    float density = 0.5f;
    bool gravity = true;
};

}  // namespace zx
