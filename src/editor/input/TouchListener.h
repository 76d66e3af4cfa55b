// The editor's touch input: one finger selects (or drags a handle), two fingers orbit or pan the
// camera and pinch to zoom, three fingers do the other of orbit and pan. The mouse arrives as
// touches (the platform maps it); the wheel zooms. Picking sees through x-ray substances and
// objects on a second tap. The component sits on the editor camera, whose parent is the pivot.
#pragma once

#include "base/Handle.h"
#include "base/Math.h"
#include "editor/VoxelArrayEditor.h"
#include "engine/scene/Component.h"

namespace zx {

class TransformAxis;
namespace render {
class Camera;
}

class TouchListener final : public Component {
public:
    static constexpr float MAX_ZOOM = 20, MIN_ZOOM = 0.05f;
    /// Ray-cast layer masks: every layer except 2 and 8; except 2, 8 and 10; except 2.
    static constexpr int NO_XRAY_MASK = -261;
    static constexpr int NO_TRANSPARENT_MASK = -1285;
    static constexpr int XRAY_MASK = -5;

    enum class CameraMode : int { ORBIT = 0, PAN = 1 };
    enum class TouchOperation : int { NONE = 0, SELECT = 1, CAMERA = 2, GUI = 3, MOVE = 4 };

    Handle<VoxelArrayEditor> voxelArray;
    CameraMode cameraMode = CameraMode::ORBIT;
    TouchOperation currentTouchOperation = TouchOperation::NONE;
    VoxelArrayEditor::VoxelElement selectType = VoxelArrayEditor::VoxelElement::FACES;
    /// The handle held by the current MOVE touch.
    Handle<TransformAxis> movingAxis;
    /// The camera's parent, the orbit pivot, and the camera on this object.
    Handle<SceneObject> pivot;
    Handle<render::Camera> cam;
    Vec3i lastHitPosition = VoxelArray::NONE;
    int lastHitElementI = 0;
    bool selectingXRay = true;
    Vec2 lastMousePos{0};

protected:
    void Start() override;
    void Update() override;
};

}  // namespace zx
