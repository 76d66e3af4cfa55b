// The first-person controller on the player's body. Once a frame it turns the view and notes a
// jump request; once a physics step it tests the ground, walks the body where the joystick points
// relative to the camera's heading, jumps or swims up, sticks to the ground after small steps
// down, and plays footsteps that match the ground.
//
// The body is a dynamic rigid body with frozen rotation and a frictionless capsule; the camera is
// a child at eye height, drawn where the body is between two steps so that the view glides at any
// frame rate. The controller's outcome depends only on physics steps, so it is the
// same at any frame rate.
#pragma once

#include "base/Math.h"
#include "engine/scene/Component.h"
#include "game/behaviors/ForceBehavior.h"
#include "game/player/MouseLook.h"
#include "world/pack/PackConfigs.h"

namespace zx {

class CapsuleCollider;
class FootstepSounds;
class Rigidbody;
struct RaycastHit;
struct VoxelFace;
namespace render {
class Camera;
class Material;
}  // namespace render

/// The push factor by ground slope in degrees: 1 up to 0°, easing to 0 at 90° with zero slope at
/// each end (0.5 at 45°), and holding its end values beyond ±90°.
float SlopeCurve(float degrees);

class NewRigidbodyController final : public Component, public PushedByForce {
public:
    float walkSpeed = 3.5f;
    float fallMoveSpeed = 1.5f;
    float jumpForce = 55;
    float swimForce = 70;
    float groundCheckDistance = 0.1f;
    float stickToGroundHelperDistance = 0.6f;
    float shellOffset = 0.1f;
    float footstepStride = 1;
    MouseLook mouseLook;
    render::Camera* cam = nullptr;
    /// Set by whatever pushes the player off the ground, so the next step does not stick to it.
    bool disableGroundCheck = false;
    /// The player object's footstep switch.
    bool footstepsOn = true;

    void DisableGroundCheck() override { disableGroundCheck = true; }

    bool Grounded() const { return grounded_; }
    bool Jumping() const { return jumping_; }
    Vec3 GroundContactNormal() const { return groundContactNormal_; }
    pack::MaterialSound FootstepSound() const { return footstepSound_; }
    float FootstepDistance() const { return footstepDistance_; }
    /// The current ground kind's sound for the next foot; nothing while footsteps are off.
    void PlayFootstep();

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;

private:
    void GroundCheck();
    void StickToGround();
    float SphereRadius() const;
    void StartLandingSound();
    pack::MaterialSound SoundOfGround(const RaycastHit& hit) const;

    Rigidbody* rigidBody_ = nullptr;
    CapsuleCollider* capsule_ = nullptr;
    FootstepSounds* footstepSoundPlayer_ = nullptr;
    Vec3 groundContactNormal_{0};
    bool jump_ = false;
    bool previouslyGrounded_ = false;
    bool jumping_ = false;
    bool grounded_ = false;
    bool previouslyUnderWater_ = false;
    pack::MaterialSound footstepSound_ = pack::MaterialSound::GENERIC;
    float footstepDistance_ = 0;
    bool leftFoot_ = false;
    Vec3 eyeLocalPosition_{0};
};

}  // namespace zx
