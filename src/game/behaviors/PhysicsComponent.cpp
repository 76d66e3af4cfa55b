/*
 * Turns an object's rigid body dynamic while a behavior is on and floats it in water. Start lays
 * out the sample points, enabling sets mass and gravity, and contact callbacks keep the list of
 * overlapped waters. FixedUpdate reads that list and applies lift and drag point by point.
 */
#include "game/behaviors/PhysicsComponent.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Engine.h"
#include "game/behaviors/PhysicsVoxels.h"
#include "game/behaviors/WaterBehavior.h"

namespace zx {

Rigidbody* PhysicsComponent::Body() const {
    return Object().GetComponent<Rigidbody>();
}

void PhysicsComponent::Start() {
    voxels_.clear();
    if (const PhysicsVoxels* shape = PhysicsVoxels::Of(Object())) {
        // From the pivot at rest: the object may have moved before this component started.
        Vec3 pivot = shape->RestPivot();
        // Adding a half gives the cell's centre: cell (2, 0, 0) with its pivot at (1, 0, 0) yields
        // (1.5, 0.5, 0.5).
        for (Vec3i p : shape->VoxelPositions()) voxels_.push_back(Vec3(p) + Vec3(0.5f) - pivot);
    } else {
        voxels_.push_back(Vec3(0));
    }
    BehaviorComponent::Start();
}

void PhysicsComponent::BehaviorEnabled() {
    if (calculateVolumeAndMass)
        if (const PhysicsVoxels* shape = PhysicsVoxels::Of(Object())) {
            size_t count = shape->VoxelPositions().size();
            // A shape without cells counts as one voxel, so the volume never makes the mass zero.
            volume = count == 0 ? 1.0f : float(count);
        }
    Rigidbody* rb = Body();
    if (!rb) return;
    rb->SetKinematic(false);
    if (calculateVolumeAndMass) rb->SetMass(volume * behavior->density);
    rb->useGravity = behavior->gravity;
    rb->WakeUp();
}

void PhysicsComponent::LastBehaviorDisabled() {
    if (Rigidbody* rb = Body()) rb->SetKinematic(true);
}

void PhysicsComponent::Enter(Collider& collider) {
    WaterComponent* water = collider.Object().GetComponent<WaterComponent>();
    // The collider may sit on a child of the water's object, so its direct parent is tried too.
    if (!water && collider.Object().Parent()) water = collider.Object().Parent()->GetComponent<WaterComponent>();
    if (!water) return;
    waterContacts_.push_back({Handle<Collider>(collider), Handle<WaterComponent>(water)});
}

void PhysicsComponent::Leave(Collider& collider) {
    Handle<Collider> handle(collider);
    auto it = std::find_if(waterContacts_.begin(), waterContacts_.end(),
                           [&](const WaterContact& w) { return w.collider == handle; });
    // Removes a single entry, so the body stays in a water while another of its colliders still
    // has one.
    if (it != waterContacts_.end()) waterContacts_.erase(it);
}

WaterComponent* PhysicsComponent::Water() const {
    // The most recently entered water that the body still overlaps.
    for (auto it = waterContacts_.rbegin(); it != waterContacts_.rend(); ++it)
        if (WaterComponent* w = it->water.Get(); w && !w->Destroyed()) return w->IsActive() ? w : nullptr;
    return nullptr;
}

float PhysicsComponent::GetWaterLevel(float x, float z) const {
    WaterComponent* w = Water();
    return w ? w->GetWaterLevel(x, z) : NO_WATER;
}

Vec3 PhysicsComponent::LocalArchimedesForce() const {
    WaterComponent* w = Water();
    if (!w || voxels_.empty()) return Vec3(0);
    float g = std::abs(PhysicsWorld::Of(GetScene()).Gravity().y);
    // The lift of the whole volume is shared equally among the points, so their number does not
    // change the total.
    return {0, w->Density() * g * volume / float(voxels_.size()), 0};
}

void PhysicsComponent::FixedUpdate() {
    // After the last contact ends, a set underWater lets one more pass through, in which
    // Buoyancy() clears it.
    if (waterContacts_.empty() && !underWater) return;  // nothing to float, nothing to clear
    // With Physics and Character both on, the body floats once, not twice.
    for (PhysicsComponent* c : Object().GetComponents<PhysicsComponent>())
        if (c->IsActive()) {
            if (c != this) return;
            break;
        }
    if (Rigidbody* rb = Body(); rb && !rb->IsKinematic()) Buoyancy(*rb);
}

void PhysicsComponent::Buoyancy(Rigidbody& rb) {
    underWater = false;
    if (!Water()) return;
    Vec3 archimedes = LocalArchimedesForce();
    float mass = rb.Mass();
    float dt = GetEngine().time.fixedDeltaTime;
    // Drag of DAMPFER × mass per point, but never more than stops the whole body in one step:
    // summed over many points the plain figure would overshoot and grow without bound.
    float drag = std::min(DAMPFER * mass, mass / (dt * float(voxels_.size())));
    const Mat4 toWorld = Object().LocalToWorld();
    for (Vec3 sample : voxels_) {
        Vec3 p = Vec3(toWorld * Vec4(sample, 1));
        float level = GetWaterLevel(p.x, p.z);
        if (!(p.y - VOXEL_HALF_HEIGHT < level)) continue;
        underWater = true;
        // The submerged share of a voxel one unit high: a centre 0.25 above the level gives k =
        // 0.25, and its root gives half the full lift.
        float k = std::clamp(level - p.y + VOXEL_HALF_HEIGHT, 0.0f, 1.0f);
        Vec3 force = -drag * rb.PointVelocity(p) + std::sqrt(k) * archimedes;
        rb.AddForceAtPosition(force, p, ForceMode::Force);
    }
}

}  // namespace zx
