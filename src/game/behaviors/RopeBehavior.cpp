/*
 * Draws a rope between two entities and, if physics is on, ties their bodies with a spring joint.
 * The line is made once in Start and refreshed in Update, while the spring is made on enabling and
 * removed on disabling, on destruction or when the far end dies. Both depend on LiveTarget(), and
 * the line's shape follows from comparing the distance with the rope's length.
 */
#include "game/behaviors/RopeBehavior.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Rigidbody.h"
#include "game/activation/EntityComponent.h"
#include "game/behaviors/BehaviorTypes.h"
#include "world/entities/Entity.h"

namespace zx {

const BehaviorType RopeBehavior::objectType = [] {
    BehaviorType t("Rope", ObjectClass::Of<RopeBehavior>());
    t.displayName = &GUIStringSet::RopeName;
    t.description = &GUIStringSet::RopeDesc;
    t.iconName = "lasso";
    t.rule = DynamicRule();
    return t;
}();

PropertyList RopeBehavior::Properties() {
    return Property::JoinProperties(
        EntityBehavior::Properties(),
        {
            Field("obj", &GUIStringSet::PropTarget, &RopeBehavior::target, PropertyGUIs::EntityReference),
            Field("col", &GUIStringSet::PropColor, &RopeBehavior::color, PropertyGUIs::Color),
            Field("wid", &GUIStringSet::PropWidth, &RopeBehavior::width, PropertyGUIs::Slider(0, 1)),
            Field("len", &GUIStringSet::PropLength, &RopeBehavior::length, PropertyGUIs::Float),
            Field("phy", &GUIStringSet::PropPhysicsEnable, &RopeBehavior::physics, PropertyGUIs::Toggle),
        });
}

SceneObject* RopeComponent::LiveTarget() const {
    auto* c = dynamic_cast<EntityComponent*>(behavior->target.GetComponent());
    // The cast gives null for a null component, so a missing target and a dying one are treated
    // alike.
    return c && !c->Destroyed() && !c->Dying() ? &c->Object() : nullptr;
}

bool RopeComponent::HasSpring() const {
    SpringJoint* j = springJoint_.Get();
    return j && !j->Destroyed();
}

void RopeComponent::EndSpring() {
    if (HasSpring()) springJoint_->Destroy();
    springJoint_ = nullptr;
}

render::LineRenderer* RopeComponent::Line() const {
    render::LineRenderer* l = line_.Get();
    return l && !l->Destroyed() ? l : nullptr;
}

void RopeComponent::ShowLine(bool show) const {
    if (render::LineRenderer* l = Line()) l->SetEnabled(show);
}

void RopeComponent::Start() {
    if (behavior->width > 0) {
        auto& line = Object().AddComponent<render::LineRenderer>();
        line.worldSpace = true;
        line.width = behavior->width;
        line.color = Color(behavior->color);
        line.SetEnabled(false);
        line_ = Handle<render::LineRenderer>(line);
    }
    BehaviorComponent::Start();
}

void RopeComponent::OnDestroy() {
    if (render::LineRenderer* l = Line()) l->Destroy();
    EndSpring();
}

void RopeComponent::BehaviorEnabled() {
    // Drops any earlier spring first, so enabling again never leaves two joints pulling.
    EndSpring();
    SceneObject* far = LiveTarget();
    if (!behavior->physics || !far) return;
    Rigidbody* own = Object().GetComponent<Rigidbody>();
    Rigidbody* other = far->GetComponent<Rigidbody>();
    // Both ends can belong to one body, and a joint needs two different ones.
    if (!own || !other || own == other) return;
    SpringJoint& j = Object().AddComponent<SpringJoint>();
    j.autoConfigureConnectedAnchor = false;
    j.SetConnectedBody(other);
    // From 0 to the full length the rope is slack; the spring is there to act beyond that.
    j.minDistance = 0;
    j.maxDistance = behavior->length;
    j.spring = SPRING;
    j.SetEnableCollision(true);
    j.anchor = Vec3(0);
    j.connectedAnchor = Vec3(0);
    springJoint_ = Handle<SpringJoint>(j);
}

void RopeComponent::BehaviorDisabled() {
    ShowLine(false);
    EndSpring();
}

void RopeComponent::FixedUpdate() {
    // Before the step that would see a dying far end at the kill location and pull towards it.
    if (HasSpring() && !LiveTarget()) EndSpring();
}

void RopeComponent::Update() {
    render::LineRenderer* line = Line();
    if (!line) return;
    if (SceneObject* far = LiveTarget()) {
        line->SetEnabled(true);
        // Recomputed each frame, because the points are in world space and either end may have
        // moved.
        line->points = RenderRope(Object().Position(), far->Position());
    } else if (Entity* entity = behavior->target.GetEntity(); entity && Object().tag == "EditorPreview") {
        line->SetEnabled(true);
        line->points = RenderRope(Object().Position(), entity->PositionInEditor());
    } else {
        line->SetEnabled(false);
    }
}

std::vector<Vec3> RopeComponent::RenderRope(Vec3 p1, Vec3 p2) const {
    float length = behavior->length;
    float distance = glm::distance(p1, p2);
    if (distance < EPSILON) return {};
    // Past this check the length exceeds the distance, and so the height difference, as the
    // catenary formulas need.
    if (distance >= length) return {p1, p2};
    if (std::abs(p1.x - p2.x) >= EPSILON || std::abs(p1.z - p2.z) >= EPSILON) return RenderCatenaryCurve(p1, p2);
    Vec3 high = p1.y > p2.y ? p1 : p2, low = p1.y > p2.y ? p2 : p1;
    // With length 5 and ends at heights 10 and 8, the low point is 6.5: 3.5 down and 1.5 back up
    // make 5.
    return {high, Vec3(p1.x, (high.y + low.y - length) / 2, p1.z)};
}

std::vector<Vec3> RopeComponent::RenderCatenaryCurve(Vec3 p1, Vec3 p2) const {
    float h = glm::length(Vec2(p2.x - p1.x, p2.z - p1.z));
    float v = p2.y - p1.y;
    float length = behavior->length;
    float a = CalcCatenaryParameter(h, v, length);
    // Horizontal distance from p1 to the curve's lowest point; with both ends level the logarithm
    // is 0 and it is h / 2.
    float x0 = (h - a * std::log((v + length) / (length - v))) / 2;
    std::vector<Vec3> points;
    for (int i = 0; i < NUM_POINTS; i++) {
        float t = float(i) / float(NUM_POINTS - 1);
        float s = std::clamp(t, 0.0f, 1.0f);
        // The first cosh term shifts the curve vertically so that it passes through p1 at t = 0.
        points.push_back({p1.x + (p2.x - p1.x) * s, p1.y - a * std::cosh(x0 / a) + a * std::cosh((h * t - x0) / a),
                          p1.z + (p2.z - p1.z) * s});
    }
    // Nearly taut, the curve's terms grow past what a float holds: draw it straight instead.
    if (!std::all_of(points.begin(), points.end(), [](Vec3 p) { return IsFinite(p); })) return {p1, p2};
    return points;
}

// Solves sinh(z) = r * z for z = hLen / (2a) by Newton's method. For hLen 4, vLen 0 and ropeLen 5,
// r is 1.25, z starts near 1.69 and settles near 1.18, so a is about 1.69.
float RopeComponent::CalcCatenaryParameter(float hLen, float vLen, float ropeLen) {
    float r = std::sqrt(ropeLen * ropeLen - vLen * vLen) / hLen;
    // acosh(r) is where the function's slope is zero; starting 1 beyond it keeps the divisor
    // positive and leads to the positive root, not to z = 0. The max() absorbs rounding that takes
    // r just below 1.
    float z = std::log(r + std::sqrt(std::max(0.0f, r * r - 1))) + 1;
    float previous = -1;
    for (int i = 0; i < MAX_ITERATIONS && std::abs(z - previous) > EPSILON; i++) {
        previous = z;
        z = z - (std::sinh(z) - r * z) / (std::cosh(z) - r);
    }
    return hLen / (2 * z);
}

}  // namespace zx
