/*
 * Builds entity rules as closures that own copies of what they test, so a rule can outlive the
 * arguments it was made from and be nested in further rules.
 */
#include "world/entities/BehaviorType.h"

#include "world/entities/Entity.h"

namespace zx {

EntityRule BehaviorType::AndRule(EntityRule first, EntityRule second) {
    return [first = std::move(first), second = std::move(second)](const Entity& e) { return first(e) && second(e); };
}

EntityRule BehaviorType::BaseTypeRule(ObjectClass baseType) {
    return [baseType](const Entity& e) { return baseType.Includes(e); };
}

EntityRule BehaviorType::NotBaseTypeRule(ObjectClass baseType) {
    return [baseType](const Entity& e) { return !baseType.Includes(e); };
}

}  // namespace zx
