// The play-time side of behaviors. A behavior component is told when it is switched on
// (BehaviorEnabled) and off (BehaviorDisabled) once it has started, and when the last enabled
// component of its class, or of a class derived from it, leaves its object (LastBehaviorDisabled):
// behaviors whose effect several instances share undo it only then.
#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace zx {

class BehaviorComponentBase : public Component {
public:
    bool started = false;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void BehaviorEnabled() {}
    virtual void BehaviorDisabled() {}
    virtual void LastBehaviorDisabled() {}
    /// Whether `other` is of this component's class or derived from it.
    virtual bool IsSameClass(const Component& other) const = 0;
};

/// A behavior component for the behavior data class T. `Derived` names the component class
/// itself, so that "of this class or derived from it" is answered exactly.
template <class Derived, class T>
class BehaviorComponent : public BehaviorComponentBase {
public:
    std::shared_ptr<T> behavior;
    virtual void Init(std::shared_ptr<T> b) { behavior = std::move(b); }

protected:
    bool IsSameClass(const Component& other) const override { return dynamic_cast<const Derived*>(&other) != nullptr; }

    // Protected rather than private with a friend: MotionComponent stands between this and
    // the component classes of the moving behaviors.
    BehaviorComponent() = default;  // NOLINT(bugprone-crtp-constructor-accessibility)
};

}  // namespace zx
