// The play-time side of Physics (and, through CharacterComponent, of Character): while on, the
// object's rigid body is dynamic with a mass of volume × density, and in water each sample point
// (one per voxel, or the origin) is buoyed up by its submerged share and slowed by drag.
//
// A body is in a water while any of its colliders overlaps any collider of that water; the water
// counts only while its own behavior is on.
#pragma once

#include <limits>
#include <vector>

#include "engine/physics/PhysicsTypes.h"
#include "game/activation/BehaviorComponent.h"
#include "game/behaviors/BasePhysicsBehavior.h"

namespace zx {

class Collider;
class Rigidbody;
class WaterComponent;

class PhysicsComponent : public BehaviorComponent<PhysicsComponent, BasePhysicsBehavior>, public ContactListener {
public:
    static constexpr float DAMPFER = 0.1f;
    static constexpr float VOXEL_HALF_HEIGHT = 0.5f;
    static constexpr float NO_WATER = std::numeric_limits<float>::lowest();

    /// In voxels; used for mass and buoyancy.
    float volume = 1;
    /// When set, `volume` is counted from the object's voxels and the body's mass set from it.
    /// A creator may clear it and preset `volume` before the component starts.
    bool calculateVolumeAndMass = true;
    /// Whether a sample point was under the water level in the last physics step.
    bool underWater = false;

    /// The sample points, as offsets from the object's origin; made when the component starts.
    const std::vector<Vec3>& SamplePoints() const { return voxels_; }
    /// The water the body is in now, if its behavior is on.
    WaterComponent* Water() const;
    /// The level of the water the body is in at (x, z); NO_WATER outside water.
    float GetWaterLevel(float x, float z) const;
    /// The buoyancy of one fully submerged sample point, from the current water, volume and
    /// gravity; zero outside water.
    Vec3 LocalArchimedesForce() const;

    void OnTriggerEnter(Collider& other) override { Enter(other); }
    void OnTriggerExit(Collider& other) override { Leave(other); }
    void OnCollisionEnter(const Collision& c) override { Enter(*c.collider); }
    void OnCollisionExit(const Collision& c) override { Leave(*c.collider); }

protected:
    void Start() override;
    void FixedUpdate() override;
    void BehaviorEnabled() override;
    void LastBehaviorDisabled() override;

    Rigidbody* Body() const;

private:
    void Enter(Collider& collider);
    void Leave(Collider& collider);
    void Buoyancy(Rigidbody& rb);

    struct WaterContact {
        Handle<Collider> collider;
        Handle<WaterComponent> water;
    };
    std::vector<Vec3> voxels_;
    std::vector<WaterContact> waterContacts_;  // in order of entry
};

}  // namespace zx
