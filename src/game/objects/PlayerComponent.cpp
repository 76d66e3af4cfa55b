#include "game/objects/PlayerComponent.h"

#include "engine/audio/AudioListener.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"

namespace zx {

void PlayerComponent::Awake() {
    instance = this;
}

void PlayerComponent::OnDestroy() {
    DynamicEntityComponent::OnDestroy();
    // A second player may have taken over; only the current one clears the record.
    if (instance == this) instance = nullptr;
    Scene& scene = GetScene();
    if (scene.TearingDown()) return;
    auto* eye = Object().GetComponentInChildren<render::Camera>();
    if (!eye) return;
    SceneObject& stay = scene.CreateObject("Death Camera");
    stay.tag = "DeathCamera";
    stay.SetPositionAndRotation(eye->Object().Position(), eye->Object().Rotation());
    auto& camera = stay.AddComponent<render::Camera>();
    camera.fieldOfView = eye->fieldOfView;
    stay.AddComponent<AudioListener>();
}

}  // namespace zx
