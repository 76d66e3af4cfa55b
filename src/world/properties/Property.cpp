/*
 * Stores a value only when it differs from what the getter returns, and joins lists by moving
 * their elements, keeping the order.
 */
#include "world/properties/Property.h"

namespace zx {

void Property::SetValue(const PropertyValue& value) const {
    PropertyValue current = Value();
    if (!current.IsNone() && current == value) return;
    if (setter) setter(value);
}

PropertyList Property::JoinProperties(PropertyList first, PropertyList second) {
    first.reserve(first.size() + second.size());
    for (Property& p : second) first.push_back(std::move(p));
    return first;
}

}  // namespace zx
