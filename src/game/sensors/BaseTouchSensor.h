// The data shared by Touch and In Range: the filter, and a speed and direction that a contact
// must have when it begins. Both make a TouchComponent.
#pragma once

#include <memory>

#include "game/sensors/ActivatedSensor.h"
#include "world/entities/Target.h"

namespace zx {

class BaseTouchSensor : public ActivatedSensor, public std::enable_shared_from_this<BaseTouchSensor> {
public:
    /// Units per second that a contact must begin with.
    float minVelocity = 0;
    /// The direction in which the other side must be moving when it begins; none: any.
    Target direction;
};

}  // namespace zx
