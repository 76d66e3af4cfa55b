/*
 * Turns the drag of a held handle into whole steps for the editor, while the handle itself follows
 * the finger smoothly. TouchDown must come before the drags and TouchUp after them: the moving
 * flag they set stops Update from easing the handle back under the finger. Each subclass's Update
 * first calls the common one, which resizes the handle for the camera's current distance.
 */
#include "editor/input/TransformAxis.h"

#include <cmath>

#include "editor/VoxelArrayEditor.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/SceneObject.h"

namespace zx {

namespace {

/// An angle brought into [-180, 180].
float WrapDegrees(float a) {
    while (a > 180) a -= 360;
    while (a < -180) a += 360;
    // 350 becomes -10, so callers turn the short way round.
    return a;
}

}  // namespace

// The common part.

void TransformAxis::Start() {
    if (!lineRenderer) lineRenderer = Object().GetComponent<render::LineRenderer>();
    UpdateSize();
}

void TransformAxis::OnEnable() {
    // Before Start has found the line there may be nothing to size; Start then does it itself.
    if (lineRenderer) UpdateSize();
}

void TransformAxis::Update() {
    UpdateSize();
}

float TransformAxis::CameraDistance() const {
    render::Camera* camera = mainCamera.Get();
    if (!camera) return 0;
    return glm::distance(Object().Position(), camera->Object().Position());
}

void TransformAxis::UpdateSize() {
    if (!mainCamera) return;
    float d = CameraDistance();
    Object().SetLocalScale(Vec3(1) * scaleFactor * d * 0.25f);
    if (render::LineRenderer* line = lineRenderer.Get()) line->width = d / 40;
}

// Arrows.

float MoveAxis::GetOriginPosition() const {
    SceneObject* root = Object().Parent();
    return glm::dot(root ? root->Position() : Vec3(0), forwardDirection);
}

float MoveAxis::GetAxisPosition() const {
    return glm::dot(Object().Position(), forwardDirection);
}

void MoveAxis::TouchDown(const Touch&) {
    moveCount = 0;
    moving = true;
}

void MoveAxis::TouchUp() {
    moving = false;
}

void MoveAxis::TouchDrag(const Touch& touch) {
    render::Camera* camera = mainCamera.Get();
    VoxelArrayEditor* editor = voxelArray.Get();
    if (!camera || !editor) return;
    SceneObject& arrow = Object();
    float d = CameraDistance();
    Vec3 p = camera->WorldToScreenPoint(arrow.Position());
    // Projecting a point one unit further along shows which way the arrow runs on screen; only
    // motion along that direction counts.
    Vec3 q = camera->WorldToScreenPoint(arrow.Position() + forwardDirection);
    Vec3 s = SafeNormalize(q - p);
    float h = camera->PixelSize().y;
    // Screen y grows downwards in both the motion and the arrow's direction, so their product
    // keeps its sign.
    float a = touch.deltaPosition.x * 1.5f / h * s.x + touch.deltaPosition.y * 1.5f / h * s.y;
    // Distance turns screen motion into world motion: a tenth of the height along the arrow, seen
    // from 10 units, moves it 1.5.
    arrow.SetPosition(arrow.Position() + forwardDirection * (a * d));

    float scale = editor->AllowedAdjustScale();
    float offset = GetAxisPosition() - GetOriginPosition();
    Vec3i direction;
    int count, k;
    if (offset > scale) {
        direction = Vec3i(glm::round(forwardDirection));
        // With scale 1 an offset of 2.3 gives two steps; the remaining 0.3 stays in the arrow's
        // position and counts towards the next.
        count = int(std::floor(offset / scale));
        k = count;
    } else if (offset < -scale) {
        direction = Vec3i(glm::round(-forwardDirection));
        count = int(std::floor(-offset / scale));
        k = -count;
    } else {
        return;
    }
    editor->Adjust(direction, count, scale);
    // The whole set of handles jumps by whole steps; the arrow stays under the finger.
    Vec3 jump = forwardDirection * scale * float(k);
    if (SceneObject* root = arrow.Parent()) root->SetPosition(root->Position() + jump);
    // The arrow is the root's child and was just carried along; without this its offset would stay
    // and the same steps be applied again next frame.
    arrow.SetPosition(arrow.Position() - jump);
    moveCount += scale * float(k);
}

void MoveAxis::Update() {
    TransformAxis::Update();
    if (moving) return;
    SceneObject& arrow = Object();
    // An offset of 1 shrinks to 0.75, then 0.56, and so on.
    arrow.SetPosition(arrow.Position() + forwardDirection * (GetOriginPosition() - GetAxisPosition()) * 0.25f);
}

// The ring.

float RotateAxis::GetAxisAngle() const {
    return QuatToEuler(Object().Rotation()).y;
}

void RotateAxis::SetAxisAngle(float angle) {
    Object().SetRotation(EulerToQuat({0, angle, 0}));
}

float RotateAxis::GetTouchAngle(Vec2 pos) const {
    render::Camera* camera = mainCamera.Get();
    if (!camera) return 0;
    Vec3 centre = camera->WorldToScreenPoint(Object().Position());
    Vec2 v = pos - Vec2(centre);
    // With y growing downwards, the angle from v to the right, anticlockwise on screen, is
    // atan2 of v as it is.
    return std::atan2(v.y, v.x) * kRad2Deg;
}

void RotateAxis::TouchDown(const Touch& touch) {
    // Both start angles are kept so that the drag is relative: the ring does not jump to the
    // finger when touched.
    startTouchAngle = GetTouchAngle(touch.position);
    startAxisAngle = GetAxisAngle();
    moving = true;
}

void RotateAxis::TouchUp() {
    moving = false;
}

void RotateAxis::TouchDrag(const Touch& touch) {
    float angle = GetTouchAngle(touch.position) + startAxisAngle - startTouchAngle;
    SetAxisAngle(angle);
    VoxelArrayEditor* editor = voxelArray.Get();
    if (!editor) return;
    // With value at 30 and the ring at 62, delta is 32: two turns of 15 bring value to 60 and
    // leave 2. Exactly 15 does not turn yet.
    float delta = WrapDegrees(angle - value);
    while (delta > SNAP) {
        editor->RotateObjects(SNAP);
        value += SNAP;
        delta -= SNAP;
    }
    while (delta < -SNAP) {
        editor->RotateObjects(-SNAP);
        value -= SNAP;
        delta += SNAP;
    }
}

void RotateAxis::Update() {
    TransformAxis::Update();
    if (moving) return;
    // value can grow past a full turn, so the difference is wrapped: 375 against a ring at 10
    // eases by 5, not 365.
    float diff = WrapDegrees(value - GetAxisAngle());
    SetAxisAngle(GetAxisAngle() + diff * 0.25f);
}

}  // namespace zx
