// Makes a copy of the entity it acts on at each switch-on, in place or moved as Teleport would
// move it. The copy is a second play object of the same entity with the same sensor and
// behaviors (this Clone included); references to the entity keep naming the first play object.
// The copy is built in the world whose store sits on the parent of the entity's play object;
// without one, nothing is copied.
//
// A copy starts in the frame after it was made, so an always-on Clone makes one generation a
// frame rather than endlessly many at once; beyond kMaxCopies living copies Clone does nothing.
#pragma once

#include "game/activation/BehaviorComponent.h"
#include "game/behaviors/TeleportBehavior.h"

namespace zx {

class CloneComponent;

class CloneBehavior final : public TeleportBehavior {
public:
    static const BehaviorType objectType;

    const BehaviorType& BehaviorObjectType() const override { return objectType; }
    Component& MakeComponent(SceneObject& object) override;
};

class CloneComponent final : public BehaviorComponent<CloneComponent, CloneBehavior> {
public:
    static constexpr int kMaxCopies = 4096;

    /// Copies made by Clone that still live.
    static int LivingCopies();

protected:
    void BehaviorEnabled() override;
};

}  // namespace zx
