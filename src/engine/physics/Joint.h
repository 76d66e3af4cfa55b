// Joints tie the body on their object to another body (`connectedBody`) or, without one, to the
// world. Anchors are points in each body's frame. A joint acts only while both bodies exist;
// once its connected body is gone it destroys itself, so joints always go before their bodies.
#pragma once

#include <limits>

#include "base/Handle.h"
#include "base/Math.h"
#include "engine/scene/Component.h"

namespace zx {

class Rigidbody;
namespace phys {
struct World;
}

class Joint : public Component {
public:
    ~Joint() override;

    Rigidbody* ConnectedBody() const { return connectedBody_.Get(); }
    void SetConnectedBody(Rigidbody* body);
    /// In this body's frame.
    Vec3 anchor{0};
    /// In the connected body's frame (the world's without one).
    Vec3 connectedAnchor{0};
    /// Sets `connectedAnchor` at the next step so that the anchors meet where the body is now.
    bool autoConfigureConnectedAnchor = true;
    /// Whether the two bodies still collide with each other.
    bool EnableCollision() const { return enableCollision_; }
    void SetEnableCollision(bool enable);
    float breakForce = std::numeric_limits<float>::infinity();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct phys::World;

    Handle<Rigidbody> connectedBody_;
    bool hadConnectedBody_ = false;
    bool enableCollision_ = true;
    phys::World* world_ = nullptr;
};

/// Holds the body at its anchor and turned as it was when joined. It drives the body's velocity
/// towards that pose each step without loading the connected body, so a carried thing cannot
/// push its carrier about. With a finite break force it breaks, destroying itself, once the body
/// lags `breakDistance` behind its anchor: a drive of velocities has no force of its own to
/// compare, and the lag is what grows when something holds the body back.
class FixedJoint final : public Joint {
public:
    float breakDistance = 0.5f;

    /// The force with which the drive changed the body's velocity in the last step.
    float CurrentForce() const { return currentForce_; }

private:
    friend struct phys::World;
    friend class Joint;
    bool hasRelativeRotation_ = false;
    Quat relativeRotation_{1, 0, 0, 0};
    float currentForce_ = 0;
};

/// Pulls the two anchors together once they are more than `maxDistance` apart and pushes them
/// apart below `minDistance`, as a spring with `spring` newtons per unit and `damper` per unit of
/// speed, integrated implicitly so that stiff springs on light bodies stay calm.
class SpringJoint final : public Joint {
public:
    float spring = 10;
    float damper = 0.2f;
    float minDistance = 0;
    float maxDistance = 0;
};

}  // namespace zx
