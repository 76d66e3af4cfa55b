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
    void LateUpdate() override;
    void OnDestroy() override;

private:
    // The eye's pose and field of view as of the last frame before death moved the body away.
    bool hasEye_ = false;
    Vec3 eyePosition_{0};
    Quat eyeRotation_{1, 0, 0, 0};
    float eyeFieldOfView_ = 60;
};

}  // namespace zx
