// The descriptor of a behavior type: a type descriptor with the rule that says which entities may
// carry the behavior. The panel adds a new behavior only to entities the rule accepts, and play
// starts a behavior on an activator only when the rule accepts the activator's entity.
#pragma once

#include <functional>

#include "world/properties/PropertiesObjectType.h"

namespace zx {

class Entity;

using EntityRule = std::function<bool(const Entity&)>;

class BehaviorType : public PropertiesObjectType {
public:
    EntityRule rule = DefaultRule;

    BehaviorType() = default;
    BehaviorType(std::string fullName, ObjectClass type) : PropertiesObjectType(std::move(fullName), type) {}

    /// Accepts every entity.
    static bool DefaultRule(const Entity&) { return true; }
    /// True when `first` and then `second` are; `second` is not asked when `first` is false.
    static EntityRule AndRule(EntityRule first, EntityRule second);
    /// True for entities of `baseType` or a class derived from it.
    static EntityRule BaseTypeRule(ObjectClass baseType);
    static EntityRule NotBaseTypeRule(ObjectClass baseType);
};

}  // namespace zx
