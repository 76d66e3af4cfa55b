// The play-time component of balls and props. It starts invisible and non-solid, on a kinematic
// body: the object's Visible and Solid behaviors make it otherwise.
#pragma once

#include "game/activation/EntityComponent.h"

namespace zx {

class PropComponent final : public DynamicEntityComponent {
protected:
    void Start() override;
};

}  // namespace zx
