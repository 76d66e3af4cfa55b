// The play-time counterpart of an entity. When it starts it makes its sensor's component and its
// behaviors' components; once a frame it switches the behaviors on the sensor's rising and
// falling edges, and makes and destroys the components of behaviors that act on activators.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "game/activation/Activators.h"
#include "game/activation/SensorComponent.h"
#include "world/entities/Entity.h"
#include "world/entities/EntityPlayComponent.h"

namespace zx {

class EntityBehavior;

class EntityComponent : public EntityPlayComponent {
    // What the look at the sensor in every frame reads comes first, away from the lists.
    Handle<Component> sensorComponent_;
    ISensorComponent* sensor_ = nullptr;  // valid while sensorComponent_ lives
    bool sensorWasOn_ = false;
    bool dying_ = false;

public:
    std::shared_ptr<Entity> entity;

    /// The sensor's answer; false without a sensor.
    bool IsOn() const;
    const ActivatorSet& GetActivators() const;
    const ActivatorSet& GetNewActivators() const;
    const ActivatorSet& GetRemovedActivators() const;
    ISensorComponent* GetSensorComponent() const;

    /// The entity component on `object`, or else on its direct parent; none beyond that.
    static EntityComponent* FindEntityComponent(const SceneObject& object);
    static EntityComponent* FindEntityComponent(const Component& component) {
        return FindEntityComponent(component.Object());
    }

    /// True from the moment the entity begins to die; it is gone a frame later.
    bool Dying() const { return dying_; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void MarkDying() { dying_ = true; }

private:
    std::vector<Handle<Component>> offComponents_, onComponents_, targetedComponents_;
    std::vector<std::shared_ptr<EntityBehavior>> activatorBehaviors_;
    std::unordered_map<HandleId, std::vector<Handle<Component>>> activatorComponents_;
    std::vector<HandleId> activatorOrder_;  // the keys in order of arrival
};

/// An entity component with health, hurting, healing and death.
class DynamicEntityComponent : public EntityComponent {
public:
    /// Where a dying entity is moved one frame before it is destroyed.
    static constexpr Vec3 KILL_LOCATION{9999, 9999, 9999};

    float health = 100;

    void Hurt(float amount);
    void Heal(float amount);
    void Die();
};

/// An empty component on which code that is not itself a component runs a routine; the routine
/// ends when the component's object is destroyed.
class RoutineHost final : public Component {};

}  // namespace zx
