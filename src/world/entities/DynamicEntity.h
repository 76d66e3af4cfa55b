// An entity that moves and lives in play: every object and every substance. Adds the editor's
// see-through flag and the health it starts play with.
#pragma once

#include "world/entities/Entity.h"

namespace zx {

class DynamicEntity : public Entity {
public:
    /// Shown see-through in the editor.
    bool xRay = false;
    float health = 100;

    PropertyList Properties() override;
    /// Refreshes the entity's look in the editor after a change.
    virtual void UpdateEntityEditor() {}
};

}  // namespace zx
