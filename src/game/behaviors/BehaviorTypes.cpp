#include "game/behaviors/BehaviorTypes.h"

namespace zx {

EntityRule DynamicRule() {
    return BehaviorType::BaseTypeRule(ObjectClass::Of<DynamicEntity>());
}

// The player's class is not part of the game yet, so no entity is excluded as a player; the
// rule names it here once the player object exists.
EntityRule DynamicNotPlayerRule() {
    return DynamicRule();
}

}  // namespace zx
