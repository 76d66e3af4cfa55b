// The editor's handles: three move arrows and a rotate ring on the selection. A finger that holds
// one turns its drag into whole push/pull steps (an arrow) or 15-degree turns (the ring). The
// touch listener hands each touch of a held handle to it.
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

protected:
    void Start() override;
    void Update() override;
    /// Keeps the handle the same size on screen, whatever the camera's distance.
    void UpdateSize();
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
    void TouchDrag(const Touch& touch) override;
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
    void TouchDrag(const Touch& touch) override;
};

}  // namespace zx
