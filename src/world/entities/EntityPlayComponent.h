// The play-time component of an entity, as the entity model sees it. The game's entity component
// derives from it; entities and references hold a handle to it and treat a destroyed one as gone.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace zx {

class EntityPlayComponent : public Component {
public:
    /// Where the entity stands in play.
    Vec3 PlayPosition() const { return Object().Position(); }
};

/// The component behind `handle` while it lives: not yet destroyed, nor being destroyed.
inline EntityPlayComponent* LiveComponent(const Handle<EntityPlayComponent>& handle) {
    EntityPlayComponent* c = handle.Get();
    return c && !c->Destroyed() ? c : nullptr;
}

}  // namespace zx
