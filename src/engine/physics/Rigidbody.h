// A rigid body: makes its object and the colliders on it and below it (up to the next body) move
// as one. Dynamic bodies are moved by the simulation; kinematic ones only by move requests, and
// they push what they meet.
//
// What a caller must know:
//  - Position() and Rotation() are the object's pose, the pivot; the simulation turns the body
//    about its centre of mass, which by default lies at the volume-weighted middle of its solid
//    colliders.
//  - MovePosition and MoveRotation apply at the next physics step; the last request wins. A
//    kinematic body's velocity is then its displacement per step.
//  - Setting the object's transform teleports the body: the velocity is kept, no contacts jump.
//  - Forces are gathered until the next step. Non-finite values are ignored everywhere.
//  - Bodies sleep once slower than `sleepThreshold` for a while; forces, moves, teleports and
//    changes to what supports them wake them.
#pragma once

#include <limits>
#include <optional>

#include "base/Math.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/Component.h"

namespace zx {

namespace phys {
struct World;
struct BodyProxy;
}  // namespace phys

class Rigidbody final : public Component {
public:
    ~Rigidbody() override;

    /// Velocity is scaled by max(0, 1 - drag × dt) each step, and angular velocity likewise.
    float drag = 0;
    float angularDrag = 0.05f;
    bool useGravity = true;
    float maxSpeed = 100;        // units per second
    float maxAngularSpeed = 50;  // radians per second
    float sleepThreshold = 0.05f;

    bool IsKinematic() const { return kinematic_; }
    void SetKinematic(bool kinematic);
    float Mass() const { return mass_; }
    /// Floored at a small positive mass.
    void SetMass(float mass);
    uint32_t Constraints() const { return constraints_; }
    void SetConstraints(uint32_t constraints);

    /// The centre of mass in the object's frame.
    Vec3 CenterOfMass() const;
    void SetCenterOfMass(Vec3 local);
    /// Back to the middle of the solid colliders.
    void ResetCenterOfMass();
    Vec3 WorldCenterOfMass() const;

    Vec3 Position() const;
    Quat Rotation() const;
    void MovePosition(Vec3 position);
    void MoveRotation(Quat rotation);

    Vec3 Velocity() const { return velocity_; }
    void SetVelocity(Vec3 velocity);
    /// Radians per second about world axes.
    Vec3 AngularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(Vec3 angularVelocity);
    /// The velocity of the body's material at a world point.
    Vec3 PointVelocity(Vec3 worldPoint) const;

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);

    bool IsSleeping() const { return sleeping_; }
    void WakeUp();
    void Sleep();

    /// The pose before the last step, and the pose a fraction `t` of the way from it to the
    /// present one (the engine's step interpolation), for drawing between steps.
    Vec3 PreviousPosition() const { return previousPosition_; }
    Quat PreviousRotation() const { return previousRotation_; }
    Vec3 InterpolatedPosition(float t) const { return glm::mix(previousPosition_, Position(), Clamp01(t)); }
    Quat InterpolatedRotation(float t) const { return glm::slerp(previousRotation_, Rotation(), Clamp01(t)); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct phys::World;

    void ConfigChanged();

    bool kinematic_ = false;
    float mass_ = 1;
    uint32_t constraints_ = kConstraintsNone;
    std::optional<Vec3> centerOfMass_;  // none: automatic
    Vec3 autoCenterOfMass_{0};

    Vec3 velocity_{0};
    Vec3 angularVelocity_{0};
    bool velocityDirty_ = false;
    Vec3 force_{0}, torque_{0}, impulse_{0}, angularImpulse_{0};
    std::optional<Vec3> movePosition_;
    std::optional<Quat> moveRotation_;
    bool sleeping_ = false;
    bool wakeRequested_ = false;
    bool sleepRequested_ = false;
    Vec3 previousPosition_{0};
    Quat previousRotation_{1, 0, 0, 0};

    phys::World* world_ = nullptr;
    phys::BodyProxy* proxy_ = nullptr;
};

}  // namespace zx
