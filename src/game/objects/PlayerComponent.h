// The player's play-time component. The one being created becomes `instance`, the player that
// the play input, the pause bar and behaviors act on; it stops being it when destroyed. When the
// player's score is the ScoreCounter on the same object. When the player's body goes during play (death), a camera and
// a listener stay behind at its last eye pose.
#pragma once

#include <memory>

#include "game/activation/EntityComponent.h"

namespace zx {

class PlayerObject;

class PlayerComponent final : public DynamicEntityComponent {
public:
    /// The player in play, or null. Readers test for null: there is none before the world is
    /// built, after the player dies, or in a world without one.
    static inline PlayerComponent* instance = nullptr;

    std::shared_ptr<PlayerObject> obj;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace zx
