/*
 * Builds the player's body and turns it into a play entity. BuildBody makes the bare body from
 * components alone, and InitEntitySceneObject adds what depends on this entity: the footstep
 * setting, the character physics and the PlayerComponent. The shared set-up comes last, because it
 * places the body through that component.
 */
#include "game/objects/PlayerObject.h"

#include "engine/audio/AudioListener.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "game/behaviors/CharacterBehavior.h"
#include "game/behaviors/ScoreCounter.h"
#include "game/objects/ObjectPlay.h"
#include "game/objects/PlayerComponent.h"
#include "game/player/FootstepSounds.h"
#include "game/player/NewRigidbodyController.h"
#include "world/pack/AssetPack.h"
#include "world/store/VoxelArray.h"

namespace zx {

const PropertiesObjectType PlayerObject::objectType = [] {
    PropertiesObjectType t("Player", ObjectClass::Of<PlayerObject>());
    t.displayName = &GUIStringSet::PlayerName;
    t.description = &GUIStringSet::PlayerDesc;
    t.iconName = "human-greeting";
    return t;
}();

PlayerObject::PlayerObject() {
    // With no pack open the paint keeps no material from here, so a player can still be
    // constructed.
    if (pack::AssetPack* pack = pack::AssetPack::IfOpen())
        paint.material = pack->ColouredCopy("GLOSSY", Color(0, 1, 0, 1));
}

PropertyList PlayerObject::Properties() {
    return Property::JoinProperties(
        ObjectEntity::Properties(),
        {Field("wlk", &GUIStringSet::PropFootstepSounds, &PlayerObject::footstepSounds, PropertyGUIs::Toggle)});
}

SceneObject& PlayerObject::BuildBody(Scene& scene) {
    SceneObject& body = scene.CreateObject("Player");
    body.SetLayer(kLayer);
    auto& capsule = body.AddComponent<CapsuleCollider>();
    capsule.SetHeight(1.8f);
    capsule.SetRadius(0.4f);
    // Walking is the controller's: friction would only fight it and stick the player to walls.
    capsule.SetFriction(0);
    capsule.SetMinimumFriction(true);
    auto& rigidbody = body.AddComponent<Rigidbody>();
    rigidbody.SetMass(10);
    // Contacts can push the body but not spin it, so the eye on its child does not tumble with
    // collisions.
    rigidbody.SetConstraints(kFreezeRotation);
    body.AddComponent<FootstepSounds>();
    body.AddComponent<ScoreCounter>();
    SceneObject& eye = scene.CreateObject("Camera", &body);
    eye.SetLayer(kLayer);
    eye.SetLocalPosition({0, 0.7f, 0});
    auto& camera = eye.AddComponent<render::Camera>();
    camera.fieldOfView = 60;
    eye.AddComponent<AudioListener>();
    // The controller keeps a plain pointer to the camera, so the eye has to exist first and must
    // live as long as the controller uses it.
    body.AddComponent<NewRigidbodyController>().cam = &camera;
    return body;
}

EntityPlayComponent* PlayerObject::InitEntitySceneObject(VoxelArray& voxelArray, bool storeComponent) {
    SceneObject& body = BuildBody(voxelArray.GetScene());
    body.GetComponent<NewRigidbodyController>()->footstepsOn = footstepSounds;
    auto character = std::make_shared<CharacterBehavior>();
    character->density = 3;
    // The cast is unchecked: it relies on CharacterBehavior making a PhysicsComponent.
    auto& physics = static_cast<PhysicsComponent&>(character->MakeComponent(body));
    // Buoyed as two voxels' worth, but the body keeps the template's mass.
    physics.volume = 2;
    physics.calculateVolumeAndMass = false;
    auto& c = body.AddComponent<PlayerComponent>();
    // Finds the shared pointer the store holds for this entity, so that the component shares
    // ownership; `obj` stays null if the store does not hold it.
    for (const auto& [key, held] : voxelArray.IterateObjects())
        if (held.get() == this) c.obj = std::static_pointer_cast<PlayerObject>(held);
    SetUpObjectForPlay(*this, voxelArray, c, storeComponent);
    return &c;
}

}  // namespace zx
