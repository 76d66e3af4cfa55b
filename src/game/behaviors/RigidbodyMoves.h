// The moves that the motion behaviors of one object ask of its rigid body within a physics step,
// summed, so that Move and Spin on one body, or two Moves, act together: each request of a step
// moves the body to where it stood at the step's start plus the sum so far, and the last request
// wins. A sum belongs to one step only, so a body that something blocks never gathers moves that
// would later carry it through.
//
// Non-finite amounts are dropped here, so a stored NaN or infinite speed moves nothing.
#pragma once

#include "base/Math.h"
#include "engine/scene/Component.h"

namespace zx {

class Rigidbody;
class SceneObject;

class RigidbodyMoves final : public Component {
public:
    /// True while a Character behavior drives the body: gravity keeps its vertical motion, and
    /// motion behaviors neither freeze its axes nor stop it.
    bool isCharacter = false;

    /// The object's sums, made on first use.
    static RigidbodyMoves& Of(SceneObject& object);
    static bool IsCharacter(const SceneObject& object);

    /// Adds `amount` (world axes) to this step's translation and asks the body to move there.
    /// With `applyConstraints` the body's rotation is frozen, as is every axis on which the
    /// step's sum is zero, and its centre of mass goes to its origin. Without (a character) the
    /// sum sets the body's horizontal velocity instead, so that gravity and walls still act.
    void Translate(Rigidbody& body, Vec3 amount, bool applyConstraints);
    /// Composes `amount` (in the body's own frame) into this step's turn and asks the body to turn.
    void Rotate(Rigidbody& body, Quat amount);

private:
    double translateStep_ = -1, rotateStep_ = -1;  // the physics step each sum belongs to
    Vec3 translate_{0};
    Quat rotate_{1, 0, 0, 0};
};

}  // namespace zx
