/*
 * Keeps the edited entity in a single static handle, which does not own it and starts out null.
 */
#include "world/entities/EditedEntity.h"

#include "world/entities/Entity.h"

namespace zx {

static Handle<Entity>& Current() {
    static Handle<Entity> current;
    return current;
}

Entity* EditedEntity::Get() {
    return Current().Get();
}

void EditedEntity::Set(Entity* entity) {
    Current() = Handle<Entity>(entity);
}

}  // namespace zx
