/*
 * Passes the engine's start, enable and disable calls on as behavior hooks, holding them back
 * until the component has started.
 */
#include "game/activation/BehaviorComponent.h"

namespace zx {

void BehaviorComponentBase::Start() {
    started = true;
    if (IsActive()) BehaviorEnabled();
}

void BehaviorComponentBase::OnEnable() {
    if (started) BehaviorEnabled();
}

void BehaviorComponentBase::OnDisable() {
    if (!started) return;
    BehaviorDisabled();
    for (const auto& c : Object().Components())
        if (IsSameClass(*c) && c->IsActive()) return;
    LastBehaviorDisabled();
}

}  // namespace zx
