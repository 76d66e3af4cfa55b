// The entity whose properties the properties panel is drawing: the panel sets it at the start of
// each draw. None outside the panel, and in play.
#pragma once

#include "base/Handle.h"

namespace zx {

class Entity;

class EditedEntity {
public:
    static Entity* Get();
    static void Set(Entity* entity);
};

}  // namespace zx
