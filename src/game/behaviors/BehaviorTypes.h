// Making the descriptor of a behavior type in one statement, and the rules of the catalogue.
#pragma once

#include <string>

#include "world/entities/BehaviorType.h"
#include "world/entities/DynamicEntity.h"

namespace zx {

template <class B>
BehaviorType MakeBehaviorType(std::string name, Localizer displayName, Localizer description, Localizer longDescription,
                              std::string icon, EntityRule rule) {
    BehaviorType t(std::move(name), ObjectClass::Of<B>());
    t.displayName = std::move(displayName);
    t.description = std::move(description);
    t.longDescription = std::move(longDescription);
    t.iconName = std::move(icon);
    t.rule = std::move(rule);
    return t;
}

/// Accepts every dynamic entity: every substance and object.
EntityRule DynamicRule();
/// Accepts dynamic entities other than the player.
EntityRule DynamicNotPlayerRule();

}  // namespace zx
