// On while the entity is in the player's view, whether or not something hides it, and the player
// is within `maxDistance`. What counts as in view is what the renderers on the entity's own object
// report, and for a substance what its voxel chunks report; a renderer that is switched off
// reports nothing, so an entity without a Visible behavior that is on is never seen.
#pragma once

#include <cstdint>

#include "game/activation/Generic.h"
#include "game/activation/SensorComponent.h"
#include "world/store/ChunkPresenter.h"

namespace zx {

class InCameraComponent;

class InCameraSensor final : public GenericSensor<InCameraSensor, InCameraComponent> {
public:
    static const PropertiesObjectType objectType;

    float maxDistance = 100;

    const PropertiesObjectType& ObjectType() const override { return objectType; }
    PropertyList Properties() override;
};

class InCameraComponent final : public SensorComponent<InCameraSensor>, public ChunkVisibilityReceiver {
public:
    /// Renderers (or chunks) that are in view now.
    int32_t visible = 0;

    void ChunkVisibilityChanged(bool nowVisible) override { VisibilityChanged(nowVisible); }
    void VisibilityChanged(bool nowVisible);

protected:
    void Start() override;
    void Update() override;
};

}  // namespace zx
