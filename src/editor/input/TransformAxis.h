// The editor's handles: three move arrows and a rotate ring on the selection. A finger that holds
// one turns its drag into whole push/pull steps (an arrow) or 15-degree turns (the ring). The
// touch listener hands each touch of a held handle to it.
//
// Each arrow is a direct child of the editor's `axes` root, whose position is the arrow's
// origin; the ring is a child of the root too. Between drags both ease back to rest, a quarter
// of the way each frame. Every handle keeps one size on screen, whatever its distance.
#pragma once

#include "base/Handle.h"
#include "base/Math.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"

namespace zx {

class VoxelArrayEditor;
namespace render {
class Camera;
class LineRenderer;
}  // namespace render

class TransformAxis : public Component {
public:
    Handle<VoxelArrayEditor> voxelArray;
    Handle<render::Camera> mainCamera;
    /// Size of this handle relative to the standard size.
    float scaleFactor = 1;
    /// The handle's drawn line, from the same object when the component starts.
    Handle<render::LineRenderer> lineRenderer;

    virtual void TouchDown(const Touch& touch) = 0;
    virtual void TouchUp() = 0;
    virtual void TouchDrag(const Touch& touch) = 0;

    /// Keeps the handle the same size on screen: a scale of a quarter of the camera's distance
    /// (times `scaleFactor`), and a line a fortieth of it wide.
    void UpdateSize();

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;
    /// Distance from the handle to the camera; 0 without a camera.
    float CameraDistance() const;
};

class MoveAxis final : public TransformAxis {
public:
    /// The arrow's world direction: +X, +Y or +Z.
    Vec3 forwardDirection{1, 0, 0};
    /// Signed distance the selection has moved during the current drag, in world units.
    float moveCount = 0;
    bool moving = false;

    void TouchDown(const Touch& touch) override;
    void TouchUp() override;
    /// Follows the finger along the arrow's screen direction; each whole step (a cell with faces
    /// selected, half a cell for objects alone) pushes or pulls the selection and moves the root.
    void TouchDrag(const Touch& touch) override;

    /// The root's and the arrow's positions along `forwardDirection`.
    float GetOriginPosition() const;
    float GetAxisPosition() const;

protected:
    void Update() override;
};

class RotateAxis final : public TransformAxis {
public:
    /// Degrees per object turn.
    static constexpr float SNAP = 15;
    float startTouchAngle = 0, startAxisAngle = 0;
    bool moving = false;
    /// The ring's rest angle in degrees: the sum of the turns applied so far.
    float value = 0;

    void TouchDown(const Touch& touch) override;
    void TouchUp() override;
    /// Turns with the finger; each time it passes 15 degrees beyond the last turn, the selected
    /// objects turn by 15.
    void TouchDrag(const Touch& touch) override;

    /// The ring's yaw in degrees, 0 to 360.
    float GetAxisAngle() const;
    void SetAxisAngle(float angle);
    /// Degrees from the finger's direction, seen from the ring's point on screen, to the
    /// screen's right; anticlockwise on screen is positive.
    float GetTouchAngle(Vec2 pos) const;

protected:
    void Update() override;
};

}  // namespace zx
