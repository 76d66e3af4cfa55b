// Pushes its entity's body toward a target: once each time it turns on (impulse), or in every
// physics step while on (continuous); by strength against the body's mass, or as a change of
// velocity whatever the mass. A kinematic body ignores it, so it moves only entities with an
// active Physics or Character.
#pragma once

#include <array>
#include <string_view>

#include "game/activation/BehaviorComponent.h"
#include "game/activation/Generic.h"
#include "world/entities/Target.h"

namespace zx {

class ForceBehavior;
class Rigidbody;

/// A body's controller that must not pull the body back to the ground while a force lifts it:
/// the player's controller implements it.
class PushedByForce {
public:
    virtual ~PushedByForce() = default;
    virtual void DisableGroundCheck() = 0;
};

class ForceComponent final : public BehaviorComponent<ForceComponent, ForceBehavior> {
public:
    Handle<Rigidbody> rigidBody;

protected:
    void Start() override;
    void BehaviorEnabled() override;
    void FixedUpdate() override;

private:
    void Pushed();
    PushedByForce* player_ = nullptr;  // a component of this object, so it lives as long
};

class ForceBehavior final : public GenericEntityBehavior<ForceBehavior, ForceComponent> {
public:
    enum class ForceBehaviorMode : int { IMPULSE = 0, CONTINUOUS = 1 };

    static const BehaviorType objectType;

    ForceBehaviorMode mode = ForceBehaviorMode::CONTINUOUS;
    bool ignoreMass = false;
    bool stopObjectFirst = false;
    float strength = 10;
    Target target{Target::UP};

    const BehaviorType& BehaviorObjectType() const override { return objectType; }
    PropertyList Properties() override;
};

template <>
struct EnumNames<ForceBehavior::ForceBehaviorMode> {
    static constexpr std::array<std::string_view, 2> names{"IMPULSE", "CONTINUOUS"};
};

}  // namespace zx
