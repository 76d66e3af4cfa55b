#include "game/objects/SubstanceComponent.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "world/store/Substance.h"

namespace zx {

EntityPlayComponent& SubstanceComponent::Make(SceneObject& object, Substance& substance) {
    auto& c = object.AddComponent<SubstanceComponent>();
    c.substance = &substance;
    c.health = substance.health;
    return c;
}

void SubstanceComponent::Start() {
    Object().AddComponent<Rigidbody>().SetKinematic(true);
    DynamicEntityComponent::Start();
}

}  // namespace zx
