// The player's score and whether the play screen shows its counter. It lives on the player's
// object; Score behaviors add to it and Check Score sensors read it. A scene without a player
// has none, and then score changes go nowhere.
#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace zx {

class Scene;

class ScoreCounter final : public Component {
public:
    int32_t score = 0;
    /// Set once anything in the world deals in score; the counter is shown from then on.
    bool hasScore = false;

    /// Adds `amount`, saturating at the limits of a 32-bit score rather than wrapping.
    void Add(int32_t amount);

    /// The scene's counter, or none.
    static ScoreCounter* Find(const Scene& scene);

protected:
    void Awake() override;
};

}  // namespace zx
