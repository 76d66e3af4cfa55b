// The catalogue of every type a world can hold or the editor can create: sensors and behaviors
// with their picker tabs, objects, the templates offered for new substances and objects, and the
// entity types that a sensor's filter can name. A type's descriptor gives the name under which
// world files store it; readers map names back with FindTypeWithName.
//
// The catalogue is built from the tables in GameScripts.cpp on first use and never changes. A
// new type costs one line in its table; the order of a table is the order the pickers show.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "world/entities/BehaviorType.h"
#include "world/properties/PropertiesObjectType.h"

namespace zx {

class GameScripts {
public:
    using Types = std::vector<const PropertiesObjectType*>;
    using Behaviors = std::vector<const BehaviorType*>;

    /// The templates of new substances.
    static const Types& EntityTemplates();
    /// Every sensor type, led by the descriptor of no sensor (which is never stored).
    static const Types& Sensors();
    /// Detect, then Logic.
    static const std::vector<Types>& SensorTabs();
    static const Behaviors& AllBehaviors();
    /// Motion, Graphics, Life, Physics, Sound. Some types are in none: worlds may hold them and
    /// they act in play, but no picker offers them.
    static const std::vector<Behaviors>& BehaviorTabs();
    /// The object types that world files store.
    static const Types& Objects();
    static const Types& ObjectTemplates();
    static const Types& EntityFilterTypes();

    /// The first descriptor in `types` whose stored name is exactly `name`; none without one.
    template <class T>
    static const T* FindTypeWithName(const std::vector<const T*>& types, std::string_view name) {
        for (const T* t : types)
            if (t->fullName == name) return t;
        return nullptr;
    }

    /// The names of the behavior tabs, in tab order, in `strings`.
    static std::vector<std::string> BehaviorTabNames(const GUIStringSet& strings);
    /// The names of the sensor tabs.
    static std::vector<std::string> SensorTabNames(const GUIStringSet& strings);
};

}  // namespace zx
