// A rope from its entity to another: drawn as a line, hanging as a catenary while slack and
// straight once taut, and, with "Physics?", a spring that keeps the two bodies within its length.
// A rope never joins a body to itself, nor to an entity that is dying; its spring goes when the
// far end dies, so what hung from it falls.
#pragma once

#include <vector>

#include "engine/physics/Joint.h"
#include "engine/render/LineRenderer.h"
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

    /// The line, drawn only while the rope leads somewhere; none for a rope of width 0. It goes
    /// with this component.
    render::LineRenderer* Line() const;
    bool HasSpring() const;

    /// The line's points between two world points: none when they meet, two when taut, two when
    /// one hangs right below the other (down to where the rope doubles over), else a catenary.
    std::vector<Vec3> RenderRope(Vec3 p1, Vec3 p2) const;
    std::vector<Vec3> RenderCatenaryCurve(Vec3 p1, Vec3 p2) const;
    /// The parameter a of y = a cosh(x / a) that spans `hLen` across and `vLen` up with an arc
    /// of `ropeLen`; needs ropeLen > |vLen| and hLen > 0.
    static float CalcCatenaryParameter(float hLen, float vLen, float ropeLen);

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void BehaviorEnabled() override;
    void BehaviorDisabled() override;
    void OnDestroy() override;

private:
    /// The far end's object while its entity lives and is not dying.
    SceneObject* LiveTarget() const;
    void EndSpring();

    void ShowLine(bool show) const;

    Handle<render::LineRenderer> line_;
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
