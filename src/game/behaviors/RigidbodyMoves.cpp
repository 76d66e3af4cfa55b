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
    if (applyConstraints) {
        uint32_t constraints = kFreezeRotation;
        if (translate_.x == 0) constraints |= kFreezePositionX;
        if (translate_.y == 0) constraints |= kFreezePositionY;
        if (translate_.z == 0) constraints |= kFreezePositionZ;
        if (body.Constraints() != constraints) body.SetConstraints(constraints);
        if (body.CenterOfMass() != Vec3(0)) body.SetCenterOfMass(Vec3(0));
    }
    body.MovePosition(body.Position() + translate_);
}

void RigidbodyMoves::Rotate(Rigidbody& body, Quat amount) {
    double step = Time::Current().fixedTime;
    if (step != rotateStep_) {
        rotateStep_ = step;
        rotate_ = Quat(1, 0, 0, 0);
    }
    if (IsFinite(amount) && glm::dot(amount, amount) > 1e-12f) rotate_ = glm::normalize(rotate_ * amount);
    body.MoveRotation(glm::normalize(body.Rotation() * rotate_));
}

}  // namespace zx
