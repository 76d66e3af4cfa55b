/*
 * Puts the object into its hidden, non-solid starting state before the base Start runs, so
 * whatever that sets going finds the renderer, trigger and body ready.
 */
#include "game/objects/PropComponent.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace zx {

void PropComponent::Start() {
    if (auto* renderer = Object().GetComponentInChildren<render::MeshRenderer>()) renderer->SetEnabled(false);
    if (auto* collider = Object().GetComponentInChildren<Collider>()) collider->SetTrigger(true);
    Object().AddComponent<Rigidbody>().SetKinematic(true);
    DynamicEntityComponent::Start();
}

}  // namespace zx
