// The base of the behaviors that move or turn their object a little in every physics step (Move,
// Spin, Look At, Move With, Joystick). A concrete component answers GetTranslateFixed (world
// axes) and GetRotateFixed (in the object's own frame) for one step; the base adds them to the
// body's summed moves.
//
// While a non-character body is driven this way it keeps no velocity of its own, cannot be
// turned by physics and cannot drift along an axis on which no motion is asked in that step;
// it loses its velocity at every new collision, also while the behavior is switched off. When
// the last enabled component of one motion class leaves the object the body's axes are freed.
#pragma once

#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody.h"
#include "game/activation/BehaviorComponent.h"
#include "game/activation/EntityComponent.h"
#include "game/behaviors/RigidbodyMoves.h"

namespace zx {

/// How other code (the player riding moving ground) reads a motion component.
class IMotionComponent {
public:
    virtual ~IMotionComponent() = default;
    virtual bool MotionEnabled() const = 0;
    virtual const SceneObject& MotionObject() const = 0;
    virtual Vec3 GetTranslateFixed() = 0;
    virtual Quat GetRotateFixed() = 0;
};

/// The step shared by every motion component; `body` may be null.
void ApplyMotionStep(SceneObject& object, Rigidbody* body, RigidbodyMoves& moves, Vec3 translate, Quat rotate);
/// Frees the axes that motion froze, unless a character drives the body.
void ReleaseMotionConstraints(Rigidbody* body, const RigidbodyMoves* moves);
/// Stops a body driven by motion when it begins a collision.
void StopMotionOnContact(Rigidbody* body, const RigidbodyMoves* moves);

template <class Derived, class T>
class MotionComponent : public BehaviorComponent<Derived, T>, public IMotionComponent, public ContactListener {
public:
    bool MotionEnabled() const override { return this->IsActive(); }
    const SceneObject& MotionObject() const override { return this->Object(); }
    Vec3 GetTranslateFixed() override { return Vec3(0); }
    Quat GetRotateFixed() override { return Quat(1, 0, 0, 0); }

protected:
    Handle<Rigidbody> rigidBody;  // taken at the start; a body added later is not seen
    Handle<DynamicEntityComponent> entityComponent;
    Handle<RigidbodyMoves> moves;  // the object's summed moves

    void Start() override {
        rigidBody = Handle<Rigidbody>(this->Object().template GetComponent<Rigidbody>());
        entityComponent =
            Handle<DynamicEntityComponent>(this->Object().template GetComponent<DynamicEntityComponent>());
        moves = Handle<RigidbodyMoves>(&RigidbodyMoves::Of(this->Object()));
        BehaviorComponent<Derived, T>::Start();
    }
    void FixedUpdate() override {
        // A dying entity keeps the place it died at, whatever its behaviors ask.
        if (DynamicEntityComponent* e = entityComponent.Get(); e && e->Dying()) return;
        RigidbodyMoves* m = moves.Get();
        if (!m) return;
        Vec3 t = GetTranslateFixed();
        Quat r = GetRotateFixed();
        ApplyMotionStep(this->Object(), rigidBody.Get(), *m, t, r);
    }
    void LastBehaviorDisabled() override { ReleaseMotionConstraints(rigidBody.Get(), moves.Get()); }
    void OnCollisionEnter(const Collision&) override {
        if (this->started) StopMotionOnContact(rigidBody.Get(), moves.Get());
    }

private:
    // Only `Derived` derives from it, so that the class test of the last switch-off is exact.
    MotionComponent() = default;
    friend Derived;
};

}  // namespace zx
