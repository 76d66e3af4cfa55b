// Keeps an In Range sphere on its entity: moves it there in each late update, clears the sensor
// once the entity is dying, and destroys the sphere's object once the entity's object is gone.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace zx {

class EntityComponent;
class TouchComponent;

class InRangeUpdate final : public Component {
public:
    Handle<SceneObject> parent;
    Handle<TouchComponent> sensor;

protected:
    void LateUpdate() override;

private:
    /// The entity component of the sphere's entity, as EntityComponent::FindEntityComponent finds it.
    EntityComponent* Entity(const SceneObject& p);

    Handle<EntityComponent> entity_;
};

}  // namespace zx
