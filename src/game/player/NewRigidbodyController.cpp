/*
 * Splits the player's control between frames and physics steps. Update turns the view and latches
 * a jump, FixedUpdate uses that latch to move the body, and LateUpdate shifts only the camera.
 * Within a step GroundCheck must come first, since walking, jumping, drag and footsteps all read
 * the contact it leaves in grounded_, groundContactNormal_ and footstepSound_. The previous step's
 * ground and water states tell a landing from continued contact.
 */
#include "game/player/NewRigidbodyController.h"

#include <cmath>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/behaviors/CharacterBehavior.h"
#include "game/behaviors/MotionComponent.h"
#include "game/player/FootstepSounds.h"
#include "game/player/GameInput.h"
#include "game/player/PlayPack.h"
#include "world/pack/AssetPack.h"
#include "world/store/ChunkPresenter.h"
#include "world/store/VoxelArray.h"
#include "world/store/VoxelComponent.h"

namespace zx {

using pack::MaterialSound;

float SlopeCurve(float degrees) {
    if (!(degrees > 0)) return 1;  // also NaN: a flat push rather than none
    if (degrees >= 90) return 0;
    float t = degrees / 90;
    // At 30 degrees t is 1/3, so the factor is 1 - 1/9 * 7/3, about 0.74.
    return 1 - t * t * (3 - 2 * t);
}

/// A footstep kind from the asset pack; GENERIC without one.
template <class F>
static MaterialSound PackSound(F&& ask) {
    pack::AssetPack* p = PlayPack();
    return p ? ask(*p) : MaterialSound::GENERIC;
}

/// Degrees about the vertical axis of a rotation's forward direction.
static float Yaw(Quat q) {
    // The vertical part of the direction is ignored, so a camera that looks up or down still gives
    // the heading it faces.
    Vec3 f = q * kForward;
    return std::atan2(f.x, f.z) * kRad2Deg;
}

void NewRigidbodyController::Start() {
    rigidBody_ = Object().GetComponent<Rigidbody>();
    capsule_ = Object().GetComponent<CapsuleCollider>();
    footstepSoundPlayer_ = Object().GetComponent<FootstepSounds>();
    if (!cam) cam = Object().GetComponentInChildren<render::Camera>();
    // The rest position is taken once; LateUpdate adds each frame's lag to it, so the offsets do
    // not pile up.
    if (cam) eyeLocalPosition_ = cam->Object().LocalPosition();
}

void NewRigidbodyController::LateUpdate() {
    // A camera on the body's own object is left alone, because moving it would move the player.
    if (!cam || !rigidBody_ || &cam->Object() == &Object()) return;
    Vec3 lag = rigidBody_->InterpolatedPosition(Time::Current().interpolation) - rigidBody_->Position();
    if (!IsFinite(lag) || glm::length(lag) > 1) lag = Vec3(0);  // a teleport is not smoothed
    // The lag is in world space, and the inverse rotation brings it into the axes of the body that
    // the camera hangs from.
    cam->Object().SetLocalPosition(eyeLocalPosition_ + glm::inverse(Object().Rotation()) * lag);
}

void NewRigidbodyController::Update() {
    if (Time::Current().timeScale != 0 && cam && rigidBody_) {
        float before = Yaw(Object().Rotation());
        mouseLook.LookRotation(Object(), cam->Object());
        // Crossing the half turn is harmless: from 179 to -179 gives -358, which is the same
        // rotation as 2.
        float turned = Yaw(Object().Rotation()) - before;
        // Keep moving the way the player now faces.
        if (turned != 0) rigidBody_->SetVelocity(AngleAxis(turned, kUp) * rigidBody_->Velocity());
    }
    // Only ever set here and cleared at the end of a physics step, so a short press between two
    // steps is not lost.
    if (GameInput::GetJump()) jump_ = true;
}

float NewRigidbodyController::SphereRadius() const {
    return capsule_->Radius() * (1 - shellOffset);
}

void NewRigidbodyController::GroundCheck() {
    previouslyGrounded_ = grounded_;
    // A one-shot request. Setting jumping_ keeps StickToGround from pulling the player back until
    // the next landing.
    if (disableGroundCheck) {
        disableGroundCheck = false;
        jumping_ = true;
        grounded_ = false;
    }
    RaycastHit hit;
    // The reach uses the full radius but the sphere is smaller, so the probe ends below the feet
    // by groundCheckDistance less the shrinkage. With radius 0.5 and the defaults that is 0.1 -
    // 0.05 = 0.05.
    float reach = capsule_->Height() / 2 - capsule_->Radius() + groundCheckDistance;
    Vec3 from = rigidBody_->Position();
    if (PhysicsWorld::Of(GetScene())
            .SphereCast(from, SphereRadius(), -kUp, hit, reach, kAllLayers, TriggerHits::Ignore)) {
        grounded_ = true;
        groundContactNormal_ = hit.normal;
        if (hit.object) {
            // Ride what moves under the player, horizontally: its step's move and turn.
            Vec3 drift{0};
            for (const auto& c : hit.object->Components()) {
                auto* motion = dynamic_cast<IMotionComponent*>(c.get());
                if (!motion || c->Destroyed() || !motion->MotionEnabled()) continue;
                // Turning the offset from the pivot and subtracting it gives the distance this
                // point travels in the step, so a player far from the pivot is carried further
                // than one near it.
                Vec3 offset = from - motion->MotionObject().Position();
                drift += motion->GetTranslateFixed() + (motion->GetRotateFixed() * offset - offset);
            }
            drift.y = 0;
            if (drift != Vec3(0) && IsFinite(drift)) Object().SetPosition(rigidBody_->Position() + drift);
        }
        footstepSound_ = SoundOfGround(hit);
    } else {
        grounded_ = false;
        // With an upward normal, movement in the air stays level and the slope factor is 1.
        groundContactNormal_ = kUp;
    }
    // Cleared only on the change from air to ground. In the first steps of a jump the ground may
    // still be in reach, and that must not count as a landing.
    if (!previouslyGrounded_ && grounded_ && jumping_) jumping_ = false;
}

MaterialSound NewRigidbodyController::SoundOfGround(const RaycastHit& hit) const {
    // A substance's chunks sit below the object of its body, so the tag is the struck collider's.
    SceneObject* struck = hit.collider ? &hit.collider->Object() : hit.object;
    if (struck && struck->tag == "Voxel") {
        auto* chunk = struck->GetComponent<VoxelComponent>();
        VoxelArray* store = chunk ? chunk->GetVoxelArray() : nullptr;
        if (!store) return MaterialSound::GENERIC;
        VoxelFaceLoc loc = VoxelFaceLoc::NONE;
        if (chunk->GetSubstance() && hit.collider) {
            // A substance has a box per voxel, wherever it has moved: its top face is underfoot.
            if (Vec3i cell = ChunkPresenter::GetVoxelForCollider(*chunk, *hit.collider); cell != VoxelArray::NONE)
                loc = {cell, 3};
        } else if (auto* mesh = dynamic_cast<MeshCollider*>(hit.collider);
                   mesh && mesh->Mesh() && hit.triangleIndex >= 0 &&
                   size_t(hit.triangleIndex) * 3 < mesh->Mesh()->indices.size()) {
            // A triangle takes three consecutive indices, so triangle 4 starts at index 12. Its
            // first vertex is enough to find the face.
            loc = chunk->GetVoxelFaceForVertex(int(mesh->Mesh()->indices[size_t(hit.triangleIndex) * 3]));
        }
        if (loc == VoxelFaceLoc::NONE) return MaterialSound::GENERIC;
        VoxelFace face = store->FaceAt(loc);
        return PackSound([&](pack::AssetPack& p) { return p.GetMaterialSound(face); });
    }
    auto* renderer = hit.object ? hit.object->GetComponentInChildren<render::MeshRenderer>() : nullptr;
    if (!renderer) return MaterialSound::GENERIC;
    const render::Material* material = renderer->Materials().empty() ? nullptr : renderer->Materials()[0].get();
    return PackSound([&](pack::AssetPack& p) { return p.GetMaterialSound(material); });
}

// Called when ground contact has just been lost without a jump. It probes further down than
// GroundCheck and removes the part of the velocity along the ground's normal: over flat ground {3,
// 1, 0} becomes {3, 0, 0}, so the body does not fly off the edge of a slope.
void NewRigidbodyController::StickToGround() {
    RaycastHit hit;
    float reach = capsule_->Height() / 2 - capsule_->Radius() + stickToGroundHelperDistance;
    if (!PhysicsWorld::Of(GetScene())
             .SphereCast(rigidBody_->Position(), SphereRadius(), -kUp, hit, reach, kAllLayers, TriggerHits::Ignore))
        return;
    float angle = std::acos(std::clamp(glm::dot(hit.normal, kUp), -1.0f, 1.0f)) * kRad2Deg;
    // Near-vertical surfaces are left out, as following them would cancel movement towards a wall.
    if (angle < 85) {
        Vec3 v = rigidBody_->Velocity();
        rigidBody_->SetVelocity(v - hit.normal * glm::dot(v, hit.normal));
    }
}

void NewRigidbodyController::FixedUpdate() {
    if (!rigidBody_ || !capsule_) return;
    GroundCheck();
    auto* character = Object().GetComponent<CharacterComponent>();
    bool underWater = character && character->underWater;

    Vec2 input = GameInput::GetJoystick();
    if ((input.x != 0 || input.y != 0) && IsFinite(Vec3(input, 0))) {
        float speed = underWater || !grounded_ ? fallMoveSpeed : walkSpeed;
        float heading = cam ? Yaw(cam->Object().Rotation()) : Yaw(Object().Rotation());
        Vec3 desired = AngleAxis(heading, kUp) * Vec3(input.x, 0, input.y);
        // Removes the part that points into or out of the ground, so the push runs along the
        // slope. If almost nothing remains there is no direction to normalize, hence the length
        // test.
        desired -= groundContactNormal_ * glm::dot(desired, groundContactNormal_);
        if (glm::length(desired) > 1e-6f) {
            desired = glm::normalize(desired);
            // The speed is a threshold for pushing, not a cap on velocity. Vertical motion counts,
            // so with the default fallMoveSpeed of 1.5 a body falling at 2 gets no push.
            if (glm::length(rigidBody_->Velocity()) < speed) {
                float slope = std::acos(std::clamp(glm::dot(groundContactNormal_, kUp), -1.0f, 1.0f)) * kRad2Deg;
                // With walkSpeed 3.5 and the stick half pushed, level ground gives 3.5 * 0.5 * 1 =
                // 1.75 and a 45 degree slope half of that.
                float push = speed * glm::length(input) * SlopeCurve(slope);
                rigidBody_->AddForce(desired * push, ForceMode::Impulse);
            }
        }
    }

    if (grounded_ || underWater) {
        rigidBody_->drag = 5;
        if (jump_) {
            rigidBody_->drag = 0;
            Vec3 v = rigidBody_->Velocity();
            // Dropping the vertical speed first makes the jump equally strong whether the body was
            // rising or sinking.
            rigidBody_->SetVelocity({v.x, 0, v.z});
            rigidBody_->AddForce({0, underWater ? swimForce : jumpForce, 0}, ForceMode::Impulse);
            jumping_ = true;
        }
    } else {
        rigidBody_->drag = 0;
        if (previouslyGrounded_ && !jumping_) StickToGround();
    }

    if (grounded_ || underWater) {
        if (underWater) footstepSound_ = MaterialSound::SWIM;
        // Staying in water or staying on the ground adds up distance; entering either one is
        // treated as a landing below.
        bool sameState = (underWater && previouslyUnderWater_) || (grounded_ && !underWater && previouslyGrounded_);
        if (jump_) {
            PlayFootstep();
            footstepDistance_ = 0;
        } else if (sameState) {
            Vec3 v = rigidBody_->Velocity();
            footstepDistance_ += std::sqrt(v.x * v.x + v.z * v.z) * Time::Current().fixedDeltaTime;
            if (footstepDistance_ > footstepStride) {
                // The remainder carries over: with a stride of 1, a distance of 1.04 leaves 0.04
                // towards the next step.
                footstepDistance_ -= footstepStride;
                PlayFootstep();
            }
        } else {
            StartLandingSound();
            footstepDistance_ = 0;
        }
    } else {
        underWater = false;  // out of water and off the ground: the next contact is a landing
    }
    // Dropped even if it could not be used, so a press in mid-air is not saved up for the landing.
    jump_ = false;
    previouslyUnderWater_ = underWater;
}

void NewRigidbodyController::PlayFootstep() {
    if (!footstepSoundPlayer_ || !footstepsOn) return;
    footstepSoundPlayer_->PlayFoot(footstepSound_, leftFoot_);
    leftFoot_ = !leftFoot_;
}

// Two feet touch down 1/30 second apart. The handle is tested again after the wait because the
// controller may have been destroyed meanwhile.
static Routine LandingSound(Handle<NewRigidbodyController> self) {
    self->PlayFootstep();
    co_await Seconds(1.0 / 30);
    if (self.Get()) self->PlayFootstep();
}

void NewRigidbodyController::StartLandingSound() {
    StartRoutine(LandingSound(Handle<NewRigidbodyController>(*this)));
}

}  // namespace zx
