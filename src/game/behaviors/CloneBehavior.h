// Makes a copy of the entity it acts on at each switch-on, in place or moved as Teleport would
// move it. The copy is a second play object of the same entity with the same sensor and
// behaviors (this Clone included); references to the entity keep naming the first play object.
//
// A copy starts in the frame after it was made, so an always-on Clone makes one generation a
// frame rather than endlessly many at once; beyond kMaxCopies living copies Clone does nothing.
#pragma once

#include <functional>

#include "game/activation/BehaviorComponent.h"
#include "game/behaviors/TeleportBehavior.h"

namespace zx {

class CloneComponent;
class EntityPlayComponent;

class CloneBehavior final : public TeleportBehavior {
public:
    static const BehaviorType objectType;

    const BehaviorType& BehaviorObjectType() const override { return objectType; }
    Component& MakeComponent(SceneObject& object) override;
};

class CloneComponent final : public BehaviorComponent<CloneComponent, CloneBehavior> {
public:
    static constexpr int kMaxCopies = 4096;

    /// Builds a second play object of `entity` beside `original` without recording it in the
    /// entity, and returns its component. The play loader sets it to the world's way of building
    /// play objects; without it Clone makes nothing.
    using CopyBuilder = std::function<EntityPlayComponent*(Entity& entity, SceneObject& original)>;
    static CopyBuilder buildCopy;

    /// Copies made by Clone that still live.
    static int LivingCopies();

protected:
    void BehaviorEnabled() override;
};

}  // namespace zx
