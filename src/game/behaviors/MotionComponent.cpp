/*
 * Holds the parts of MotionComponent that do not depend on its template arguments: the step
 * itself, the release and the stop on contact.
 */
#include "game/behaviors/MotionComponent.h"

namespace zx {

void ApplyMotionStep(SceneObject& object, Rigidbody* body, RigidbodyMoves& moves, Vec3 translate, Quat rotate) {
    if (!IsFinite(translate)) translate = Vec3(0);
    if (!IsFinite(rotate) || glm::dot(rotate, rotate) < 1e-12f) rotate = Quat(1, 0, 0, 0);
    bool character = moves.isCharacter;
    if (character) translate.y = 0;  // gravity moves a character vertically
    if (body) {
        if (!character) body->SetVelocity(Vec3(0));
        moves.Rotate(*body, rotate);
        moves.Translate(*body, translate, !character);
        return;
    }
    // Multiplying on the right turns about the object's own axes; normalizing keeps rounding
    // errors from building up.
    object.SetRotation(glm::normalize(object.Rotation() * rotate));
    object.SetPosition(object.Position() + translate);
}

void ReleaseMotionConstraints(Rigidbody* body, const RigidbodyMoves* moves) {
    // A character is skipped because clearing the constraints would also undo its frozen rotation.
    if (body && !(moves && moves->isCharacter)) body->SetConstraints(kConstraintsNone);
}

void StopMotionOnContact(Rigidbody* body, const RigidbodyMoves* moves) {
    if (body && !(moves && moves->isCharacter)) body->SetVelocity(Vec3(0));
}

}  // namespace zx
