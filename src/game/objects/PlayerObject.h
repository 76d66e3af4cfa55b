// The character the player controls. It stands one unit above its stored position in play, and
// plays as a first-person body: a capsule 1.8 high and 0.4 in radius of mass 10 on layer 2, a
// camera 0.7 above its centre, footsteps and the controller.
#pragma once

#include <functional>

#include "world/entities/ObjectEntity.h"

namespace zx {

class PlayerObject final : public ObjectEntity {
public:
    static const PropertiesObjectType objectType;
    /// The physics layer of the player's body; taps and carried things look past it.
    static constexpr int kLayer = 2;

    bool footstepSounds = true;

    /// Gives the body its Character component (density 3, volume 2, its own mass kept). The
    /// behaviors of play install it; without it the body keeps the template's settings.
    static inline std::function<void(SceneObject& body)> addCharacter;

    const PropertiesObjectType& ObjectType() const override { return objectType; }
    PropertyList Properties() override;
    Vec3 PositionInGame() const override { return position + Vec3(0, 1, 0); }
    EntityPlayComponent* InitEntitySceneObject(VoxelArray& voxelArray, bool storeComponent) override;

    /// The player's body as the template builds it, without a component: for play and for tests.
    static SceneObject& BuildBody(Scene& scene);
};

}  // namespace zx
