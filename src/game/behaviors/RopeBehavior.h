// A rope from its entity to another: drawn as a line, hanging as a catenary while slack and
// straight once taut, and, with "Physics?", a spring that keeps the two bodies within its length.
// A rope never joins a body to itself, nor to an entity that is dying; its spring goes when the
// far end dies, so what hung from it falls.
#pragma once

#include <vector>

#include "engine/physics/Joint.h"
#include "game/activation/BehaviorComponent.h"
#include "game/activation/Generic.h"
#include "world/entities/EntityReference.h"

namespace zx {

class RopeBehavior;

class RopeComponent final : public BehaviorComponent<RopeComponent, RopeBehavior> {
public:
    static constexpr int NUM_POINTS = 16;
    static constexpr int MAX_ITERATIONS = 8;
    static constexpr float EPSILON = 1e-6f;
    static constexpr float SPRING = 100;

    /// The line as laid out in the last frame, in world space; shown only while `lineVisible`.
    /// A rope of width 0 has no line at all.
    bool HasLine() const { return hasLine_; }
    bool lineVisible = false;
    std::vector<Vec3> linePoints;

    bool HasSpring() const;

    /// Lays the line out between two world points: nothing when they meet, straight when taut,
    /// doubled over when one hangs right below the other, else a catenary.
    void RenderRope(Vec3 p1, Vec3 p2);
    void RenderCatenaryCurve(Vec3 p1, Vec3 p2);
    /// The parameter a of y = a cosh(x / a) that spans `hLen` across and `vLen` up with an arc
    /// of `ropeLen`; needs ropeLen > |vLen| and hLen > 0.
    static float CalcCatenaryParameter(float hLen, float vLen, float ropeLen);

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void BehaviorEnabled() override;
    void BehaviorDisabled() override;

private:
    /// The far end's object while its entity lives and is not dying.
    SceneObject* LiveTarget() const;
    void EndSpring();

    bool hasLine_ = false;
    Handle<SpringJoint> springJoint_;
};

class RopeBehavior final : public GenericEntityBehavior<RopeBehavior, RopeComponent> {
public:
    static const BehaviorType objectType;

    /// Where the rope leads; apart from "tar", which says what carries it.
    EntityReference target;
    Vec4 color{0, 0, 0, 1};
    float width = 0.1f;
    float length = 5;
    bool physics = true;

    const BehaviorType& BehaviorObjectType() const override { return objectType; }
    PropertyList Properties() override;
};

}  // namespace zx
