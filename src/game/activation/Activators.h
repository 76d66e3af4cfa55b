// Activators: the play-time components of the entities that a sensor names as the cause of its
// being on. A set may also hold the empty activator (a null handle), which turns a sensor on
// without naming anyone. An activator keeps its identity after its entity has died.
#pragma once

#include "base/Handle.h"
#include "base/OrderedSet.h"

namespace zx {

class EntityComponent;

using Activator = Handle<EntityComponent>;
using ActivatorSet = OrderedSet<Activator>;

inline const Activator kEmptyActivator{};

}  // namespace zx
