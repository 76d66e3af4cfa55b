// The editor's touch input: one finger selects (or drags a handle), two fingers orbit or pan the
// camera and pinch to zoom, three fingers do the other of orbit and pan. The mouse arrives as
// touches (the platform maps it); without touch support a held left button also counts as one
// finger. The component sits on the editor camera, whose parent is the orbit pivot: orbiting
// turns the pivot, panning moves it, zooming scales it, and each gesture that starts on the world
// first moves the pivot to the depth of the surface under the fingers, so that the camera turns
// and zooms about what the user looks at.
//
// Picking casts a ray through the finger. While a selection drag runs that began on the world or
// an ordinary substance, x-ray things are looked through; a drag begun on an x-ray thing can hit
// them. A handle inside or behind something see-through is grabbed before it.
#pragma once

#include <span>
#include <vector>

#include "base/Handle.h"
#include "base/Math.h"
#include "editor/VoxelArrayEditor.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"

namespace zx {

class TransformAxis;
class ObjectMarker;
struct RaycastHit;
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
    /// What `lastHitElementI` counts: a face or an edge, as `selectType` was then.
    VoxelArrayEditor::VoxelElement lastHitElementType = VoxelArrayEditor::VoxelElement::FACES;
    bool selectingXRay = true;
    Vec2 lastMousePos{0};

    /// Moves the pivot along the line of sight to the surface under the fingers (the screen's
    /// centre without a finger), scaling it so that the camera keeps its place.
    void UpdateZoomDepth();
    /// Camera moves by a finger motion on the screen, in pixels (y grows downwards).
    void Orbit(Vec2 move);
    void Pan(Vec2 move);

    /// The first vertex of the mesh-collider triangle that a ray hit; -1 for other shapes.
    static int GetRaycastHitVertexIndex(const RaycastHit& hit);
    /// Where a ray hit a chunk's collider lies in the texture of the chunk's mesh: the collider
    /// keeps the mesh's vertices in the same order, and no texture points of its own.
    static Vec2 ChunkTextureCoord(const VoxelComponent& chunk, const RaycastHit& hit);
    /// The edge of face `faceI` nearest to the texture point `uv`, or -1 (also without a voxel).
    static int ClosestEdgeToUV(const Voxel* voxel, Vec2 uv, int faceI);

protected:
    void Start() override;
    void Update() override;

private:
    struct Pick {
        bool hit = false;  // the ray met something
        Vec3i position = VoxelArray::NONE;
        int elementI = -1;
        ObjectMarker* marker = nullptr;
        TransformAxis* handle = nullptr;
    };

    /// The one finger of this frame: the first touch, or the left mouse button without touch
    /// support. False when there is none.
    bool OneTouch(const Input& input, Touch& touch) const;
    void SingleTouch(const Touch& touch);
    Pick PickAt(Vec2 screenPoint) const;
    void StartOperation(const Touch& touch, const Pick& pick);
    void CameraTouches(std::span<const Touch> touches);
    void EndOperation();
    float ScreenHeight() const;

    std::vector<Vec2> fingers_;  // this frame's finger positions, for the zoom depth
};

}  // namespace zx
