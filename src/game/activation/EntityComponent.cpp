/*
 * Runs an entity in play. At start it makes the components of the sensor and the behaviors; each
 * update then compares the sensor's answer with the previous one and switches behaviors only when
 * it changed. Behaviors that act on activators are kept as data and get components when an
 * activator arrives, which are destroyed when it leaves. Components are held by handle because
 * they can sit on other objects and die before this one. Death marks the entity and cuts its
 * contacts at once, but destroys its object a frame later.
 */
#include "game/activation/EntityComponent.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Routine.h"
#include "world/entities/EntityBehavior.h"
#include "world/entities/Sensor.h"

namespace zx {

static const ActivatorSet& NoActivators() {
    static const ActivatorSet empty;
    return empty;
}

ISensorComponent* EntityComponent::GetSensorComponent() const {
    // The raw pointer is a second view of the component behind the handle, so the handle must be
    // checked before it is used.
    return sensorComponent_.Alive() ? sensor_ : nullptr;
}

bool EntityComponent::IsOn() const {
    ISensorComponent* s = GetSensorComponent();
    return s && s->IsOn();
}

const ActivatorSet& EntityComponent::GetActivators() const {
    ISensorComponent* s = GetSensorComponent();
    return s ? s->GetActivators() : NoActivators();
}
const ActivatorSet& EntityComponent::GetNewActivators() const {
    ISensorComponent* s = GetSensorComponent();
    return s ? s->GetNewActivators() : NoActivators();
}
const ActivatorSet& EntityComponent::GetRemovedActivators() const {
    ISensorComponent* s = GetSensorComponent();
    return s ? s->GetRemovedActivators() : NoActivators();
}

EntityComponent* EntityComponent::FindEntityComponent(const SceneObject& object) {
    if (auto* c = object.GetComponent<EntityComponent>()) return c;
    if (object.Parent()) return object.Parent()->GetComponent<EntityComponent>();
    return nullptr;
}

/// The entity component behind a reference, when it lives and its entity is not dying.
static EntityComponent* LiveTarget(const EntityReference& reference) {
    auto* c = dynamic_cast<EntityComponent*>(reference.GetComponent());
    return c && !c->Destroyed() && !c->Dying() ? c : nullptr;
}

void EntityComponent::Start() {
    if (!entity) return;
    if (entity->sensor) {
        Component& c = entity->sensor->MakeComponent(Object());
        sensorComponent_ = Handle<Component>(c);
        sensor_ = dynamic_cast<ISensorComponent*>(&c);
    }
    sensorWasOn_ = false;
    for (const auto& behavior : entity->behaviors) {
        // Nobody has set the sensor off yet, so these wait as data until Update has an activator
        // to put them on.
        if (behavior->targetEntityIsActivator) {
            activatorBehaviors_.push_back(behavior);
            continue;
        }
        Component* c = nullptr;
        if (EntityComponent* target = LiveTarget(behavior->targetEntity)) {
            c = &behavior->MakeComponent(target->Object());
            // A component on another entity's object would outlive this entity, so it is
            // remembered for OnDestroy.
            targetedComponents_.emplace_back(*c);
        } else {
            c = &behavior->MakeComponent(Object());  // an unresolvable target falls back to the entity itself
        }
        switch (behavior->condition) {
            case EntityBehavior::Condition::ON:
                onComponents_.emplace_back(*c);
                // Agrees with sensorWasOn_ starting false: ON behaviors begin disabled and OFF
                // ones stay enabled until the first rising edge.
                c->SetEnabled(false);
                break;
            case EntityBehavior::Condition::OFF: offComponents_.emplace_back(*c); break;
            case EntityBehavior::Condition::BOTH: break;
        }
    }
}

static void SetAll(const std::vector<Handle<Component>>& components, bool enabled) {
    for (const auto& h : components)
        if (Component* c = h.Get(); c && !c->Destroyed()) c->SetEnabled(enabled);
}

void EntityComponent::Update() {
    ISensorComponent* sensor = GetSensorComponent();
    if (!sensor) return;
    bool on = sensor->IsOn();
    if (on && !sensorWasOn_) {
        // The side that ends is disabled first, so its hooks undo their effect before the other
        // side applies its own.
        SetAll(offComponents_, false);
        SetAll(onComponents_, true);
    } else if (!on && sensorWasOn_) {
        SetAll(onComponents_, false);
        SetAll(offComponents_, true);
    }
    sensorWasOn_ = on;
    if (!sensor->Changed()) return;  // as in most frames

    // Snapshots: making and destroying components may run hooks that stage new activators.
    for (const Activator& a : sensor->GetNewActivators().ToVector()) {
        // The empty activator can turn the sensor on, but there is no object to put components on.
        if (a.IsNull()) continue;
        std::vector<Handle<Component>> made;
        EntityComponent* activator = a.Get();
        // A dead activator keeps its identity in the sets but gets no components.
        if (activator && !activator->Destroyed() && !activator->Dying() && activator->entity) {
            for (const auto& behavior : activatorBehaviors_) {
                if (!behavior->BehaviorObjectType().rule(*activator->entity)) continue;
                Component& c = behavior->MakeComponent(activator->Object());
                c.SetEnabled(true);
                made.emplace_back(c);
            }
        }
        // An id enters the order list once, and its map entry is stored even when no component was
        // made.
        if (!activatorComponents_.contains(a.Id())) activatorOrder_.push_back(a.Id());
        activatorComponents_[a.Id()] = std::move(made);
    }
    for (const Activator& a : sensor->GetRemovedActivators().ToVector()) {
        if (a.IsNull()) continue;
        auto it = activatorComponents_.find(a.Id());
        if (it == activatorComponents_.end()) continue;
        // The entry is taken out of the map before anything is destroyed, so hooks run by Destroy
        // find the lists already up to date.
        auto components = std::move(it->second);
        activatorComponents_.erase(it);
        std::erase(activatorOrder_, a.Id());
        for (const auto& h : components)
            if (Component* c = h.Get(); c && !c->Destroyed()) c->Destroy();
    }
}

// Destroys what this entity placed through targets and activators. The walk follows
// activatorOrder_ because the map has no order of its own.
void EntityComponent::OnDestroy() {
    for (const auto& h : targetedComponents_)
        if (Component* c = h.Get(); c && !c->Destroyed()) c->Destroy();
    for (HandleId id : activatorOrder_)
        for (const auto& h : activatorComponents_[id])
            if (Component* c = h.Get(); c && !c->Destroyed()) c->Destroy();
    activatorComponents_.clear();
    activatorOrder_.clear();
}

// Reaching exactly 0 kills too. With 20 left, a hurt of 50 gives -30, which is set to 0 before Die
// runs.
void DynamicEntityComponent::Hurt(float amount) {
    health -= amount;
    if (health <= 0) {
        health = 0;
        Die();
    }
}

// Has no ceiling, so 90 healed by 25 gives 115, and it does not take back the dying mark.
void DynamicEntityComponent::Heal(float amount) {
    health += amount;
}

// Holds a handle rather than a reference, since the object may be gone by the time the wait ends.
static Routine DestroyNextFrame(Handle<SceneObject> object) {
    co_await NextFrame();
    if (SceneObject* o = object.Get()) o->Destroy();
}

/// Switches off the colliders of an object and its children, which ends their contacts now.
static void DisableColliders(SceneObject& object) {
    for (Collider* c : object.GetComponents<Collider>()) c->SetEnabled(false);
    for (SceneObject* child : object.Children()) DisableColliders(*child);
}

void DynamicEntityComponent::Die() {
    // Must be read before MarkDying. Die can be called again before the object is gone, and only
    // the first call may start the destroying routine.
    bool first = !Dying();
    MarkDying();
    Object().SetPosition(KILL_LOCATION);
    // Others' touch and range sensors see it leave in this frame, not when it is freed.
    DisableColliders(Object());
    // This only stages the removals; they show once the sensor commits.
    if (auto* sensor = Object().GetComponent<SensorComponentBase>()) sensor->ClearActivators();
    if (first) StartRoutine(DestroyNextFrame(Handle<SceneObject>(Object())));
}

}  // namespace zx
