/*
 * Builds the catalogue's two shared rules; the narrower one joins the dynamic test with an
 * exclusion of the player.
 */
#include "game/behaviors/BehaviorTypes.h"

#include "game/objects/PlayerObject.h"

namespace zx {

EntityRule DynamicRule() {
    return BehaviorType::BaseTypeRule(ObjectClass::Of<DynamicEntity>());
}

EntityRule DynamicNotPlayerRule() {
    return BehaviorType::AndRule(DynamicRule(), BehaviorType::NotBaseTypeRule(ObjectClass::Of<PlayerObject>()));
}

}  // namespace zx
