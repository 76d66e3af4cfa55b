#include "game/objects/PlayerComponent.h"

#include "engine/audio/AudioListener.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"

namespace zx {

void PlayerComponent::Awake() {
    instance = this;
}

void PlayerComponent::LateUpdate() {
    if (Dying()) return;
    if (auto* eye = Object().GetComponentInChildren<render::Camera>()) {
        hasEye_ = true;
        eyePosition_ = eye->Object().Position();
        eyeRotation_ = eye->Object().Rotation();
        eyeFieldOfView_ = eye->fieldOfView;
    }
}

void PlayerComponent::OnDestroy() {
    DynamicEntityComponent::OnDestroy();
    // Another player may have taken over; only the current one clears the record, and only its
    // view needs to stay.
    if (instance != this) return;
    instance = nullptr;
    Scene& scene = GetScene();
    if (scene.TearingDown() || !hasEye_) return;
    SceneObject& stay = scene.CreateObject("Death Camera");
    stay.tag = "DeathCamera";
    stay.SetPositionAndRotation(eyePosition_, eyeRotation_);
    stay.AddComponent<render::Camera>().fieldOfView = eyeFieldOfView_;
    stay.AddComponent<AudioListener>();
}

}  // namespace zx
