#include "game/sensors/InRangeUpdate.h"

#include "game/activation/EntityComponent.h"
#include "game/sensors/TouchComponent.h"

namespace zx {

static Routine ClearAtEndOfFrame(Handle<TouchComponent> sensor) {
    co_await EndOfFrame();
    if (TouchComponent* s = sensor.Get(); s && !s->Destroyed()) {
        s->ClearActivators();
        s->NewFrame();
    }
}

EntityComponent* InRangeUpdate::Entity(const SceneObject& p) {
    // The first living entity component of an object stays the first until it goes: components
    // are only ever added after it. One found on the parent is looked for again each time.
    if (EntityComponent* e = entity_.Get(); e && &e->Object() == &p) return e;
    EntityComponent* e = EntityComponent::FindEntityComponent(p);
    entity_ = e && &e->Object() == &p ? Handle<EntityComponent>(e) : Handle<EntityComponent>();
    return e;
}

void InRangeUpdate::LateUpdate() {
    SceneObject* p = parent.Get();
    if (!p || p->Destroyed()) {
        Object().Destroy();
        return;
    }
    // The sphere has no body, so setting it where it already stands would change nothing but
    // make the physics look at it again.
    Vec3 at = p->Position();
    if (Object().Position() != at) Object().SetPosition(at);
    const EntityComponent* entity = Entity(*p);
    if (at == DynamicEntityComponent::KILL_LOCATION || (entity && entity->Dying()))
        StartRoutine(ClearAtEndOfFrame(sensor));
}

}  // namespace zx
