// The entity references held in a property's value, whatever kind of value holds them.
#pragma once

#include <vector>

#include "world/entities/EntityReference.h"

namespace zx {

struct Property;

class Properties {
public:
    /// The references in the property's current value, read once: the reference itself, a
    /// target's, an entity filter's, a behavior target's, or each threshold input's in order.
    /// Nothing for any other value. References are given as they are, resolved or not.
    static std::vector<EntityReference> EntityReferences(const Property& property);
};

}  // namespace zx
