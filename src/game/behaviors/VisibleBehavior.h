// Shows its entity. In play every substance and object starts undrawn; while any of its Visible
// behaviors is on, all renderers on its object and below it (voxel chunks, a model, a rope's
// line) are drawn.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/activation/BehaviorComponent.h"
#include "game/activation/Generic.h"

namespace zx {

class VisibleComponent;

class VisibleBehavior final : public GenericEntityBehavior<VisibleBehavior, VisibleComponent> {
public:
    static const BehaviorType objectType;

    const BehaviorType& BehaviorObjectType() const override { return objectType; }
    PropertyList Properties() override;
};

class VisibleComponent final : public BehaviorComponent<VisibleComponent, VisibleBehavior> {
public:
    /// Every mesh and line renderer on the object and its children, parents before children.
    std::vector<Component*> IterateRenderers() const;

protected:
    void BehaviorEnabled() override;
    void LastBehaviorDisabled() override;
};

}  // namespace zx
