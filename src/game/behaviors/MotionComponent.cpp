#include "game/behaviors/MotionComponent.h"

#include "game/behaviors/RigidbodyMoves.h"

namespace zx {

void ApplyMotionStep(SceneObject& object, Rigidbody* body, Vec3 translate, Quat rotate) {
    if (!IsFinite(translate)) translate = Vec3(0);
    if (!IsFinite(rotate) || glm::dot(rotate, rotate) < 1e-12f) rotate = Quat(1, 0, 0, 0);
    bool character = RigidbodyMoves::IsCharacter(object);
    if (character) translate.y = 0;  // gravity moves a character vertically
    if (body) {
        if (!character) body->SetVelocity(Vec3(0));
        RigidbodyMoves& moves = RigidbodyMoves::Of(object);
        moves.Rotate(*body, rotate);
        moves.Translate(*body, translate, !character);
        return;
    }
    object.SetRotation(glm::normalize(object.Rotation() * rotate));
    object.SetPosition(object.Position() + translate);
}

void ReleaseMotionConstraints(SceneObject& object, Rigidbody* body) {
    if (body && !RigidbodyMoves::IsCharacter(object)) body->SetConstraints(kConstraintsNone);
}

void StopMotionOnContact(SceneObject& object, Rigidbody* body) {
    if (body && !RigidbodyMoves::IsCharacter(object)) body->SetVelocity(Vec3(0));
}

}  // namespace zx
