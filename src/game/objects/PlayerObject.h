// The character the player controls. It stands one unit above its stored position in play, and
// plays as a first-person body: a capsule 1.8 high and 0.4 in radius of mass 10 on layer 2, a
// camera 0.7 above its centre, footsteps and the controller, and a Character of its own (not one
// of the entity's behaviors) that keeps it upright and lets it swim.
#pragma once

#include "world/entities/ObjectEntity.h"

namespace zx {

class PlayerObject final : public ObjectEntity {
public:
    static const PropertiesObjectType objectType;
    /// The physics layer of the player's body; taps and carried things look past it.
    static constexpr int kLayer = 2;

    bool footstepSounds = true;

    /// Painted with a copy of its own of the pack's "GLOSSY", tinted green.
    PlayerObject();

    const PropertiesObjectType& ObjectType() const override { return objectType; }
    PropertyList Properties() override;
    Vec3 PositionInGame() const override { return position + Vec3(0, 1, 0); }
    EntityPlayComponent* InitEntitySceneObject(VoxelArray& voxelArray, bool storeComponent) override;

    /// The player's body as the template builds it, without a component: for play and for tests.
    static SceneObject& BuildBody(Scene& scene);
};

}  // namespace zx
