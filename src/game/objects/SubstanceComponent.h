// The play-time component of a substance: its chunks move as one kinematic body until its
// behaviors say otherwise.
#pragma once

#include "game/activation/EntityComponent.h"

namespace zx {

class Substance;

class SubstanceComponent final : public DynamicEntityComponent {
public:
    Substance* substance = nullptr;

    /// Makes the component for `substance` on `object`: what a play scene's store uses.
    static EntityPlayComponent& Make(SceneObject& object, Substance& substance);

protected:
    void Start() override;
};

}  // namespace zx
