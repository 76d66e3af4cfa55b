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

void InRangeUpdate::LateUpdate() {
    SceneObject* p = parent.Get();
    if (!p || p->Destroyed()) {
        Object().Destroy();
        return;
    }
    Object().SetPosition(p->Position());
    const EntityComponent* entity = EntityComponent::FindEntityComponent(*p);
    if (p->Position() == DynamicEntityComponent::KILL_LOCATION || (entity && entity->Dying()))
        StartRoutine(ClearAtEndOfFrame(sensor));
}

}  // namespace zx
