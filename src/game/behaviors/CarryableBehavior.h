// Lets the player pick its entity up, carry it in front of them, drop it and throw it. Carrying
// joins the body to the player's with a fixed joint whose anchor glides into the carrying place
// over a quarter of a second; the joint breaks when the body is held back (walked into a wall),
// and then the body is simply no longer carried.
//
// The player's touch control is the caller of Carry, Throw and Drop: it decides what was tapped
// and how far away it may be.
#pragma once

#include "engine/physics/Joint.h"
#include "game/activation/BehaviorComponent.h"
#include "game/activation/Generic.h"

namespace zx {

class CarryableBehavior;
class EntityComponent;
class Rigidbody;

class CarryableComponent final : public BehaviorComponent<CarryableComponent, CarryableBehavior> {
public:
    /// The carrying place in the player's frame (x right, y up, z forward), before it is moved so
    /// that the body's bottom and near side, rather than its origin, sit there.
    static constexpr Vec3 CARRY_VECTOR{0, 0.1f, 0.85f};
    static constexpr float MASS_SCALE = 400;
    static constexpr float BREAK_FORCE = 40;
    static constexpr float PICK_UP_TIME = 0.25f;

    Handle<Rigidbody> rb;

    /// While the joint lasts; one that broke counts as gone.
    bool IsCarried() const;
    /// Starts carrying: `player`'s object holds the player's body and capsule.
    void Carry(EntityComponent& player);
    /// Drops, then pushes the body along the player's facing, tilted up by the throw angle.
    void Throw(EntityComponent& player);
    void Drop();

    static float EaseInOutSine(float x);
    /// The union of the world bounds of every collider on the body's object and its children.
    static Bounds GetRigidbodyBounds(const Rigidbody& body);
    /// Where the body is carried, in the player's frame.
    Vec3 CarryPlace(const SceneObject& player) const;

protected:
    void Start() override;
    void BehaviorDisabled() override;

private:
    Handle<FixedJoint> joint_;
};

class CarryableBehavior final : public GenericEntityBehavior<CarryableBehavior, CarryableComponent> {
public:
    static const BehaviorType objectType;

    float throwSpeed = 0;
    /// Degrees above the player's facing.
    float throwAngle = 25;

    const BehaviorType& BehaviorObjectType() const override { return objectType; }
    PropertyList Properties() override;
};

}  // namespace zx
