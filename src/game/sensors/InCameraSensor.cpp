/*
 * Combines a running count of visible renderers or chunks with a distance test against the player.
 * Start takes the initial count and hooks the renderers, callbacks keep it current, and Update
 * makes the player the activator while both conditions hold.
 */
#include "game/sensors/InCameraSensor.h"

#include "base/Log.h"
#include "engine/render/MeshRenderer.h"
#include "game/objects/PlayerComponent.h"

namespace zx {

const PropertiesObjectType InCameraSensor::objectType = [] {
    PropertiesObjectType t("In Camera", ObjectClass::Of<InCameraSensor>());
    t.displayName = &GUIStringSet::InCameraName;
    t.description = &GUIStringSet::InCameraDesc;
    t.longDescription = &GUIStringSet::InCameraLongDesc;
    t.iconName = "eye";
    return t;
}();

PropertyList InCameraSensor::Properties() {
    return Property::JoinProperties(
        {Field("dis", &GUIStringSet::PropMaxDistance, &InCameraSensor::maxDistance, PropertyGUIs::Float)},
        Sensor::Properties());
}

void InCameraComponent::VisibilityChanged(bool nowVisible) {
    if (nowVisible) {
        visible++;
    } else if (visible <= 0) {
        LogWarning("Visible count less than zero!");
    } else {
        visible--;
    }
}

void InCameraComponent::Start() {
    SensorComponent::Start();
    // Renderers on the entity's own object report here; any earlier listener still hears them.
    Handle<InCameraComponent> self(this);
    for (render::MeshRenderer* r : Object().GetComponents<render::MeshRenderer>()) {
        if (r->IsVisible()) visible++;
        // The handle lets the callback outlive this component; it then only calls the earlier
        // listener.
        r->onVisibilityChanged = [self, previous = std::move(r->onVisibilityChanged)](bool nowVisible) {
            if (previous) previous(nowVisible);
            if (InCameraComponent* c = self.Get()) c->VisibilityChanged(nowVisible);
        };
    }
}

void InCameraComponent::Update() {
    PlayerComponent* player = PlayerComponent::instance;
    // Without a player there is no activator to name for removal, so all are cleared.
    if (!player) {
        ClearActivators();
        return;
    }
    Activator activator(player);
    float d = glm::distance(player->Object().Position(), Object().Position());
    if (d <= sensor->maxDistance && visible > 0)
        AddActivator(activator);
    else
        RemoveActivator(activator);
}

}  // namespace zx
