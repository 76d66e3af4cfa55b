// Reading another entity as a logic input: its play-time component, when the reference names a
// live one. Everything a logic sensor reads of an input (on or off, the activators, those added
// and removed at its last commit) is what that input committed at the end of the previous frame.
#pragma once

#include "game/activation/EntityComponent.h"
#include "world/entities/EntityReference.h"

namespace zx {

/// The input's entity component; none when the reference is empty or its entity is gone.
inline EntityComponent* InputComponent(const EntityReference& input) {
    return dynamic_cast<EntityComponent*>(input.GetComponent());
}

/// Whether the input's entity exists and its sensor is on.
inline bool InputIsOn(const EntityReference& input) {
    EntityComponent* c = InputComponent(input);
    return c && c->IsOn();
}

/// Game time in seconds, as it stood at the start of this frame.
double GameTime();

}  // namespace zx
