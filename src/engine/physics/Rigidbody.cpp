/*
 * Gathers what callers ask of a rigid body and leaves it for the physics world to carry out.
 * Settings such as mass are stored here and flagged through ConfigChanged, which World::Sync later
 * picks up; forces, moves and velocities wait in members beside a wake or sleep request.
 * Non-finite input is dropped before it can reach these members, and a kinematic body refuses
 * velocities and forces.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/BulletWorld.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"

namespace zx {

static constexpr float kMinMass = 1e-4f;

Rigidbody::~Rigidbody() {
    if (world_) world_->RemoveBody(*this);
}

void Rigidbody::OnEnable() {
    // Starting both poses equal keeps interpolation from sweeping the body in from a stale place.
    previousPosition_ = Object().Position();
    previousRotation_ = Object().Rotation();
    world_ = &PhysicsWorld::Of(GetScene()).Internal();
    world_->AddBody(*this);
}

void Rigidbody::OnDisable() {
    if (world_) world_->RemoveBody(*this);
}

void Rigidbody::ConfigChanged() {
    // Only marks the proxy: SyncBodyPose compares the settings and centre of mass with those in
    // use, so setting an equal value rebuilds nothing.
    if (proxy_) proxy_->settingsSet = true;
}

void Rigidbody::SetKinematic(bool kinematic) {
    if (kinematic_ == kinematic) return;
    kinematic_ = kinematic;
    if (kinematic) velocity_ = angularVelocity_ = Vec3(0);
    wakeRequested_ = true;
    ConfigChanged();
}

void Rigidbody::SetMass(float mass) {
    // NaN must be stopped here, since std::max would return it unchanged instead of the floor.
    if (!std::isfinite(mass)) return;
    mass_ = std::max(mass, kMinMass);
    ConfigChanged();
}

void Rigidbody::SetConstraints(uint32_t constraints) {
    if (constraints_ == constraints) return;
    constraints_ = constraints;
    ConfigChanged();
}

Vec3 Rigidbody::CenterOfMass() const {
    return centerOfMass_.value_or(autoCenterOfMass_);
}

void Rigidbody::SetCenterOfMass(Vec3 local) {
    if (!IsFinite(local)) return;
    centerOfMass_ = local;
    ConfigChanged();
}

void Rigidbody::ResetCenterOfMass() {
    centerOfMass_.reset();
    ConfigChanged();
}

Vec3 Rigidbody::WorldCenterOfMass() const {
    // Rotated but not scaled: the centre of mass is an offset in world units.
    return Object().Position() + Object().Rotation() * CenterOfMass();
}

Vec3 Rigidbody::Position() const {
    return Object().Position();
}

Quat Rigidbody::Rotation() const {
    return Object().Rotation();
}

void Rigidbody::MovePosition(Vec3 position) {
    if (!IsFinite(position)) return;
    movePosition_ = position;
    wakeRequested_ = true;
}

void Rigidbody::MoveRotation(Quat rotation) {
    // A quaternion of almost no length names no rotation; an earlier request then stands.
    if (!IsFinite(rotation) || glm::length(rotation) < 1e-6f) return;
    moveRotation_ = glm::normalize(rotation);
    wakeRequested_ = true;
}

void Rigidbody::SetVelocity(Vec3 velocity) {
    if (!IsFinite(velocity) || kinematic_) return;
    velocity_ = velocity;
    velocityDirty_ = true;
    // Setting zero velocity leaves a sleeping body asleep.
    if (glm::dot(velocity, velocity) > 0) wakeRequested_ = true;
}

void Rigidbody::SetAngularVelocity(Vec3 angularVelocity) {
    if (!IsFinite(angularVelocity) || kinematic_) return;
    angularVelocity_ = angularVelocity;
    velocityDirty_ = true;
    if (glm::dot(angularVelocity, angularVelocity) > 0) wakeRequested_ = true;
}

Vec3 Rigidbody::PointVelocity(Vec3 worldPoint) const {
    // With a spin of 2 about z, a point 3 along x from the centre of mass gains 6 along y.
    return velocity_ + glm::cross(angularVelocity_, worldPoint - WorldCenterOfMass());
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    if (!IsFinite(force) || kinematic_) return;
    // Mass is applied at the time of the call: at mass 2 an acceleration of 3 adds 6 to the force,
    // and a later SetMass doesn't rescale it.
    switch (mode) {
        case ForceMode::Force: force_ += force; break;
        case ForceMode::Acceleration: force_ += force * mass_; break;
        case ForceMode::Impulse: impulse_ += force; break;
        case ForceMode::VelocityChange: impulse_ += force * mass_; break;
    }
    wakeRequested_ = true;
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
    if (!IsFinite(torque) || kinematic_) return;
    // Acceleration and velocity change act on the torque as on a force: by the body's mass, which
    // is what callers of a mass-independent mode expect for bodies of ordinary shape.
    switch (mode) {
        case ForceMode::Force: torque_ += torque; break;
        case ForceMode::Acceleration: torque_ += torque * mass_; break;
        case ForceMode::Impulse: angularImpulse_ += torque; break;
        case ForceMode::VelocityChange: angularImpulse_ += torque * mass_; break;
    }
    wakeRequested_ = true;
}

void Rigidbody::AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode) {
    if (!IsFinite(force) || !IsFinite(worldPoint) || kinematic_) return;
    AddForce(force, mode);
    // The lever arm runs from the centre of mass, not the pivot: a force of 5 along y, 2 along x
    // from it, gives a torque of 10 about z.
    AddTorque(glm::cross(worldPoint - WorldCenterOfMass(), force), mode);
}

void Rigidbody::WakeUp() {
    // Each of these two calls cancels the other's request, so the later one wins.
    wakeRequested_ = true;
    sleepRequested_ = false;
}

void Rigidbody::Sleep() {
    sleepRequested_ = true;
    wakeRequested_ = false;
}

}  // namespace zx
