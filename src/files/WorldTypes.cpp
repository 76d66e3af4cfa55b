/*
 * Tries Entity's own type, then objects, sensors and behaviors; the first match wins, and null
 * means none.
 */
#include "files/WorldTypes.h"

namespace zx {

const PropertiesObjectType* WorldTypes::FindAny(std::string_view fullName) const {
    if (fullName == Entity::objectType.fullName) return &Entity::objectType;
    if (const auto* t = FindObject(fullName)) return t;
    if (const auto* t = FindSensor(fullName)) return t;
    return FindBehavior(fullName);
}

}  // namespace zx
