#include "game/behaviors/RigidbodyMoves.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace zx {

RigidbodyMoves& RigidbodyMoves::Of(SceneObject& object) {
    if (auto* moves = object.GetComponent<RigidbodyMoves>()) return *moves;
    return object.AddComponent<RigidbodyMoves>();
}

bool RigidbodyMoves::IsCharacter(const SceneObject& object) {
    auto* moves = object.GetComponent<RigidbodyMoves>();
    return moves && moves->isCharacter;
}

void RigidbodyMoves::Translate(Rigidbody& body, Vec3 amount, bool applyConstraints) {
    double step = Time::Current().fixedTime;
    if (step != translateStep_) {
        translateStep_ = step;
        translate_ = Vec3(0);
    }
    if (IsFinite(amount)) translate_ += amount;
    if (!applyConstraints) {
        // A character: a move request would override the velocity that gravity builds up, so
        // the sum becomes its horizontal velocity for the step and the vertical one is its own.
        float dt = Time::Current().fixedDeltaTime;
        Vec3 v = body.Velocity();
        body.SetVelocity({translate_.x / dt, v.y, translate_.z / dt});
        return;
    }
    uint32_t constraints = kFreezeRotation;
    if (translate_.x == 0) constraints |= kFreezePositionX;
    if (translate_.y == 0) constraints |= kFreezePositionY;
    if (translate_.z == 0) constraints |= kFreezePositionZ;
    if (body.Constraints() != constraints) body.SetConstraints(constraints);
    if (body.CenterOfMass() != Vec3(0)) body.SetCenterOfMass(Vec3(0));
    body.MovePosition(body.Position() + translate_);
}

void RigidbodyMoves::Rotate(Rigidbody& body, Quat amount) {
    double step = Time::Current().fixedTime;
    if (step != rotateStep_) {
        rotateStep_ = step;
        rotate_ = Quat(1, 0, 0, 0);
    }
    if (IsFinite(amount) && glm::dot(amount, amount) > 1e-12f) rotate_ = glm::normalize(rotate_ * amount);
    // No turn asks nothing: a request would also stop a dynamic body's own motion for the step.
    if (rotate_ == Quat(1, 0, 0, 0)) return;
    body.MoveRotation(glm::normalize(body.Rotation() * rotate_));
}

}  // namespace zx
