// The types a world file names by their stored names: object types, sensor types and behavior
// types. The game's catalogue fills one; tests register the few types they use.
#pragma once

#include <string_view>
#include <vector>

#include "world/entities/BehaviorType.h"
#include "world/entities/Entity.h"
#include "world/properties/PropertiesObjectType.h"

namespace zx {

struct WorldTypes {
    std::vector<const PropertiesObjectType*> objects;
    std::vector<const PropertiesObjectType*> sensors;
    std::vector<const BehaviorType*> behaviors;

    /// The first type of that stored name in the list, or null. Names are matched exactly.
    const PropertiesObjectType* FindObject(std::string_view fullName) const { return Find(objects, fullName); }
    const PropertiesObjectType* FindSensor(std::string_view fullName) const { return Find(sensors, fullName); }
    const BehaviorType* FindBehavior(std::string_view fullName) const { return Find(behaviors, fullName); }
    /// Any of the three, objects first: how a stored type descriptor (a filter's) is found.
    const PropertiesObjectType* FindAny(std::string_view fullName) const;

    /// The game's catalogue: every object, sensor and behavior type a world may hold.
    static WorldTypes FromCatalogue();

private:
    template <class T>
    static const T* Find(const std::vector<const T*>& list, std::string_view fullName) {
        for (const T* t : list)
            if (t && t->fullName == fullName) return t;
        return nullptr;
    }
};

}  // namespace zx
