/*
 * Turns each frame's touches, or the mouse, into one running gesture. Update sends a single finger
 * through SingleTouch, which picks what lies under it and either feeds the gesture in progress or
 * lets StartOperation choose one; two or three fingers go to CameraTouches, and any other count
 * ends the gesture. currentTouchOperation carries that choice from frame to frame, so a finger
 * keeps its role when it slides onto something else. The picks also leave behind selectingXRay and
 * the last element hit, which later picks and multi-taps read.
 */
#include "editor/input/TouchListener.h"

#include <cmath>

#include "editor/input/TransformAxis.h"
#include "editor/markers/ObjectMarker.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "ui/GUIPanel.h"
#include "world/store/Substance.h"
#include "world/store/VoxelComponent.h"

namespace zx {

namespace {

// The conversion keeps the bits of the negative constants: -261 is ~(4 + 256), so as an unsigned
// mask every bit is set but 2 and 8.
uint32_t Mask(int layers) {
    return uint32_t(layers);
}

bool XRayLayer(int layer) {
    return layer == VoxelComponent::XRAY_LAYER || layer == ObjectMarker::NO_MATERIAL_LAYER;
}

}  // namespace

// The camera must already hang under its pivot here, since the parent is looked up once. Taking
// the mouse position now keeps the first emulated touch from reporting a jump from (0, 0).
void TouchListener::Start() {
    pivot = Object().Parent();
    cam = Object().GetComponent<render::Camera>();
    lastMousePos = GetEngine().input.MousePosition();
}

// Gestures divide by this height, so a drag across the same share of the screen has the same
// effect at any resolution.
float TouchListener::ScreenHeight() const {
    render::Camera* camera = cam.Get();
    return camera ? camera->PixelSize().y : float(render::Camera::ScreenSize().y);
}

bool TouchListener::OneTouch(const Input& input, Touch& touch) const {
    if (input.TouchCount() == 1) {
        touch = input.GetTouch(0);
        return true;
    }
    // The mouse stands in only where touch is not supported; otherwise a frame without touches is
    // a frame without a finger.
    if (input.touchSupported || input.TouchCount() != 0) return false;
    // A click that lasts a single frame still reaches the frame in which it ends.
    bool down = input.GetMouseButtonDown(MouseButton::Left), up = input.GetMouseButtonUp(MouseButton::Left);
    if (!input.GetMouseButton(MouseButton::Left) && !up) return false;
    touch = Touch{};
    touch.position = input.MousePosition();
    // Relies on Update storing lastMousePos only after this has run; stored earlier, the motion
    // would come out as zero.
    touch.deltaPosition = touch.position - lastMousePos;
    touch.phase = down ? TouchPhase::Began : up ? TouchPhase::Ended : TouchPhase::Moved;
    touch.tapCount = 1;
    return true;
}

void TouchListener::Update() {
    const Input& input = GetEngine().input;
    fingers_.clear();
    for (const Touch& t : input.Touches()) fingers_.push_back(t.position);
    Touch touch;
    if (OneTouch(input, touch)) {
        // A mouse touch is not in the touch list, so its position is added here; without it
        // UpdateZoomDepth would aim at the screen's centre instead of the pointer.
        if (fingers_.empty()) fingers_.push_back(touch.position);
        SingleTouch(touch);
    } else if (input.TouchCount() == 2 || input.TouchCount() == 3) {
        // A lone finger that has not yet started anything leaves NONE, so a second finger can
        // still claim the gesture. The depth is set once, here, and not again while the fingers
        // move.
        if (currentTouchOperation == TouchOperation::NONE) {
            currentTouchOperation = TouchOperation::CAMERA;
            UpdateZoomDepth();
        }
        // A finger added to a selection, a handle's drag or a panel's touch is ignored.
        if (currentTouchOperation != TouchOperation::CAMERA) return;
        CameraTouches(input.Touches());
    } else {
        EndOperation();
    }
    lastMousePos = input.MousePosition();
}

// Gives the editor or the held handle the TouchUp that matches its TouchDown. Camera and panel
// gestures told nobody of their start, so for them resetting the state is enough.
void TouchListener::EndOperation() {
    if (currentTouchOperation == TouchOperation::SELECT) {
        if (VoxelArrayEditor* editor = voxelArray.Get()) editor->TouchUp();
    } else if (currentTouchOperation == TouchOperation::MOVE) {
        if (TransformAxis* axis = movingAxis.Get()) axis->TouchUp();
    }
    currentTouchOperation = TouchOperation::NONE;
}

// Finds what a finger points at without changing any state. A hit that yields no element, marker
// or handle still returns hit = true, which is how StartOperation tells an unselectable surface
// from empty space.
TouchListener::Pick TouchListener::PickAt(Vec2 screenPoint) const {
    Pick pick;
    render::Camera* camera = cam.Get();
    if (!camera) return pick;
    render::Ray ray = camera->ScreenPointToRay(screenPoint);
    PhysicsWorld& physics = PhysicsWorld::Of(GetScene());
    RaycastHit hit;
    if (!physics.Raycast(ray.origin, ray.direction, hit, PhysicsWorld::kInfinity,
                         Mask(selectingXRay ? XRAY_MASK : NO_XRAY_MASK)) ||
        !hit.collider)
        return pick;
    pick.hit = true;
    SceneObject& hitObject = hit.collider->Object();
    if (hitObject.tag == "Voxel") {
        auto* chunk = hitObject.GetComponent<VoxelComponent>();
        VoxelArrayEditor* editor = voxelArray.Get();
        if (chunk && editor) {
            VoxelFaceLoc face = chunk->GetVoxelFaceForVertex(GetRaycastHitVertexIndex(hit));
            if (face.faceI != -1) {
                int elementI =
                    selectType == VoxelArrayEditor::VoxelElement::FACES
                        ? face.faceI
                        : ClosestEdgeToUV(editor->FindVoxel(face.position), ChunkTextureCoord(*chunk, hit), face.faceI);
                // Position and element are set together or not at all, so a position other than
                // NONE implies a usable elementI.
                if (elementI != -1) {
                    pick.position = face.position;
                    pick.elementI = elementI;
                }
            }
        }
    } else if (hitObject.tag == "ObjectMarker") {
        // In edge mode a marker is not picked, yet it still counts as a hit and blocks what is
        // behind it.
        if (selectType != VoxelArrayEditor::VoxelElement::EDGES)
            pick.marker = hitObject.GetComponentInParent<ObjectMarker>();
    } else if (hitObject.tag == "MoveAxis") {
        pick.handle = hitObject.GetComponentInParent<TransformAxis>();
    }

    // See-through things never hide a handle inside or behind them.
    bool seeThrough = false;
    // voxelArray needs no check: a position was set above only when the editor was there.
    if (pick.position != VoxelArray::NONE)
        if (Substance* s = voxelArray->SubstanceAt(pick.position); s && s->xRay) seeThrough = true;
    if (pick.marker && XRayLayer(pick.marker->Object().Layer())) seeThrough = true;
    if (seeThrough &&
        physics.Raycast(ray.origin, ray.direction, hit, PhysicsWorld::kInfinity, Mask(NO_TRANSPARENT_MASK)) &&
        hit.collider && hit.collider->Object().tag == "MoveAxis") {
        // The old pick is cleared whole because StartOperation tests voxel and marker before the
        // handle; a leftover position would win over it.
        pick = Pick{};
        pick.hit = true;
        pick.handle = hit.collider->Object().GetComponentInParent<TransformAxis>();
    }
    return pick;
}

void TouchListener::SingleTouch(const Touch& touch) {
    VoxelArrayEditor* editor = voxelArray.Get();
    if (!editor) return;
    // Must precede PickAt, which reads the flag. A touch that is not yet selecting may hit x-ray
    // things; during a selection the value chosen by StartOperation stays.
    if (currentTouchOperation != TouchOperation::SELECT) selectingXRay = true;
    Pick pick = PickAt(touch.position);

    // Remembers the last element for multi-taps on a handle. A marker clears the memory, while a
    // handle or a miss leaves it alone, so tapping the handle does not lose the element.
    if (pick.position != VoxelArray::NONE) {
        lastHitPosition = pick.position;
        lastHitElementI = pick.elementI;
        lastHitElementType = selectType;
    } else if (pick.marker) {
        lastHitPosition = VoxelArray::NONE;
        lastHitElementI = -1;
    }

    if (touch.phase != TouchPhase::Began) {
        switch (currentTouchOperation) {
            case TouchOperation::MOVE:
                if (TransformAxis* axis = movingAxis.Get()) axis->TouchDrag(touch);
                return;
            case TouchOperation::SELECT:
                if (pick.position != VoxelArray::NONE) editor->TouchDrag(pick.position, pick.elementI, selectType);
                if (pick.marker)
                    if (auto obj = pick.marker->objectEntity.lock()) editor->TouchDrag(EditorSelectable::Marker(obj));
                return;
            // When one of two camera fingers lifts, the other arrives here and does nothing until
            // it lifts too.
            case TouchOperation::CAMERA:
            case TouchOperation::GUI: return;
            case TouchOperation::NONE: break;
        }
    } else {
        // A new touch can begin before a frame without fingers was seen; the old gesture gets its
        // TouchUp first.
        EndOperation();
    }
    StartOperation(touch, pick);
}

// The order of the tests is the priority: panel, voxel, marker, handle, empty space. SingleTouch
// has already made sure that the editor exists.
void TouchListener::StartOperation(const Touch& touch, const Pick& pick) {
    VoxelArrayEditor& editor = *voxelArray;
    if (GUIPanel::PanelContainingPoint(touch.position)) {
        currentTouchOperation = TouchOperation::GUI;
        return;
    }
    // A touch that has neither moved nor lifted may still become a camera gesture.
    if (touch.tapCount == 1 && touch.phase != TouchPhase::Moved && touch.phase != TouchPhase::Ended) return;
    // Double and triple taps leave the operation at NONE, so later frames of the same tap come
    // back here; this flag makes the editor's call happen once per tap.
    bool began = touch.phase == TouchPhase::Began;
    if (pick.position != VoxelArray::NONE) {
        if (touch.tapCount == 1) {
            currentTouchOperation = TouchOperation::SELECT;
            editor.TouchDown(pick.position, pick.elementI, selectType);
            Substance* s = editor.SubstanceAt(pick.position);
            // Sets the mask for the rest of the drag: after an ordinary substance, the following
            // picks look through x-ray layers.
            selectingXRay = s && s->xRay;
        } else if (touch.tapCount == 2 && began) {
            editor.DoubleTouch(pick.position, pick.elementI, selectType);
        } else if (touch.tapCount == 3 && began) {
            editor.TripleTouch(pick.position, pick.elementI, selectType);
        }
        UpdateZoomDepth();
    } else if (pick.marker && !pick.marker->objectEntity.expired()) {
        std::shared_ptr<ObjectEntity> obj = pick.marker->objectEntity.lock();
        currentTouchOperation = TouchOperation::SELECT;
        editor.TouchDown(EditorSelectable::Marker(obj));
        selectingXRay = obj && obj->xRay;
        UpdateZoomDepth();
    } else if (pick.handle) {
        // The handle sits on the selection: a multi-tap on it acts on the element last touched,
        // which must be of the kind now picked (an edge index is no face index).
        bool lastFits = lastHitPosition != VoxelArray::NONE && lastHitElementType == selectType;
        if (touch.tapCount == 1) {
            currentTouchOperation = TouchOperation::MOVE;
            movingAxis = pick.handle;
            pick.handle->TouchDown(touch);
        } else if (touch.tapCount == 2 && began && lastFits) {
            editor.DoubleTouch(lastHitPosition, lastHitElementI, selectType);
        } else if (touch.tapCount == 3 && began && lastFits) {
            editor.TripleTouch(lastHitPosition, lastHitElementI, selectType);
        }
        UpdateZoomDepth();
    } else if (!pick.hit) {
        // The operation stays NONE, so a finger that slides from empty space onto a voxel starts
        // selecting there.
        editor.TouchDown(std::nullopt);
    }
}

void TouchListener::CameraTouches(std::span<const Touch> touches) {
    auto n = touches.size();
    Vec2 move{0};
    for (const Touch& t : touches) move += t.deltaPosition;
    move /= float(n);
    if (n == 2) {
        Vec2 p0 = touches[0].position, p1 = touches[1].position;
        // Subtracting each finger's motion restores last frame's positions, so no finger distance
        // has to be stored between frames.
        float previous = glm::length((p0 - touches[0].deltaPosition) - (p1 - touches[1].deltaPosition));
        float current = glm::length(p0 - p1);
        // On a screen 700 pixels high, fingers spreading by 100 pixels give 1.005^-100, about
        // 0.61: the pivot shrinks and the camera comes closer.
        float factor = std::pow(1.005f, (previous - current) / ScreenHeight() * 700);
        SceneObject* p = pivot.Get();
        if (p && factor != 1 && std::isfinite(factor)) {
            Vec3 s = p->LocalScale() * factor;
            // x stands for all three axes, and the limit is written to all of them.
            if (s.x > MAX_ZOOM) s = Vec3(MAX_ZOOM);
            if (s.x < MIN_ZOOM) s = Vec3(MIN_ZOOM);
            p->SetLocalScale(s);
        }
        if (cameraMode == CameraMode::ORBIT)
            Orbit(move);
        else
            Pan(move);
    } else {
        if (cameraMode == CameraMode::PAN)
            Orbit(move);
        else
            Pan(move);
    }
}

void TouchListener::UpdateZoomDepth() {
    render::Camera* camera = cam.Get();
    SceneObject* p = pivot.Get();
    if (!camera || !p) return;
    Vec2 centre{0};
    if (fingers_.empty()) {
        Vec2 size = camera->PixelSize();
        centre = Vec2(std::floor(size.x / 2), std::floor(size.y / 2));
    } else {
        for (Vec2 f : fingers_) centre += f;
        centre /= float(fingers_.size());
    }
    render::Ray ray = camera->ScreenPointToRay(centre);
    RaycastHit hit;
    // X-ray layers are left out, so the depth comes from what lies behind them. With no hit the
    // pivot stays where it is.
    if (!PhysicsWorld::Of(GetScene())
             .Raycast(ray.origin, ray.direction, hit, PhysicsWorld::kInfinity, Mask(NO_XRAY_MASK)))
        return;
    Vec3 c = camera->Object().Position();
    float oldDistance = glm::distance(p->Position(), c);
    float newDistance = glm::distance(hit.point, c);
    // A pivot at the eye, or a surface touching it, would give a scale of 0 or NaN, which the
    // world file would then keep.
    if (!(oldDistance > 0) || !(newDistance > 0) || !std::isfinite(oldDistance) || !std::isfinite(newDistance)) return;
    // With the pivot 10 units away and the surface at 4, the scale is multiplied by 0.4 and the
    // pivot placed at 4 on the same line. The camera's offset shrinks equally, so the view does
    // not jump.
    Vec3 scale = p->LocalScale() * (newDistance / oldDistance);
    if (!IsFinite(scale) || scale.x <= 0) return;
    // c was read before this, because moving the pivot carries the camera along.
    p->SetPosition(c + SafeNormalize(p->Position() - c) * newDistance);
    p->SetLocalScale(scale);
}

void TouchListener::Orbit(Vec2 move) {
    SceneObject* p = pivot.Get();
    if (!p) return;
    float h = ScreenHeight();
    Vec3 euler = QuatToEuler(p->Rotation());
    // Finger motion upwards is negative on screen.
    float pitch = euler.x + move.y * 300 / h;
    float yaw = euler.y + move.x * 300 / h;
    // Pitch may be counted as negative or as just under 360, so both forms are limited: 85 + 10
    // becomes 90, and 275 - 10 = 265 becomes -90. Past these limits the view would tip over.
    if (pitch > 90 && pitch < 180) pitch = 90;
    if (pitch < -90) pitch = -90;
    if (pitch > 180 && pitch < 270) pitch = -90;
    p->SetRotation(EulerToQuat({pitch, yaw, euler.z}));
}

void TouchListener::Pan(Vec2 move) {
    SceneObject* p = pivot.Get();
    if (!p) return;
    float h = ScreenHeight();
    // The scale makes panning match the zoom: at scale 2, a tenth of the screen's height moves the
    // pivot 12 * 0.1 * 2 = 2.4 units.
    float s = p->LocalScale().z;
    p->SetPosition(p->Position() - p->Right() * (move.x * 12 / h * s));
    p->SetPosition(p->Position() + p->Up() * (move.y * 12 / h * s));
}

int TouchListener::GetRaycastHitVertexIndex(const RaycastHit& hit) {
    auto* collider = dynamic_cast<const MeshCollider*>(hit.collider);
    if (!collider || !collider->Mesh() || hit.triangleIndex < 0) return -1;
    const auto& indices = collider->Mesh()->indices;
    // Three indices make a triangle, so triangle 5 starts at index 15.
    auto at = size_t(hit.triangleIndex) * 3;
    return at < indices.size() ? int(indices[at]) : -1;
}

Vec2 TouchListener::ChunkTextureCoord(const VoxelComponent& chunk, const RaycastHit& hit) {
    auto* collider = dynamic_cast<const MeshCollider*>(hit.collider);
    const std::vector<Vec2>& uvs = chunk.Mesh().Uvs();
    if (!collider || !collider->Mesh() || hit.triangleIndex < 0) return Vec2(0);
    const auto& indices = collider->Mesh()->indices;
    auto at = size_t(hit.triangleIndex) * 3;
    if (at + 2 >= indices.size()) return Vec2(0);
    Vec2 uv(0);
    for (size_t k = 0; k < 3; k++) {
        // The indices belong to the collider's mesh and the texture points to the chunk's, so each
        // index is checked against the other list.
        if (indices[at + k] >= uvs.size()) return Vec2(0);
        uv += uvs[indices[at + k]] * hit.barycentric[int(k)];
    }
    return uv;
}

// Measures within one texture tile, since coordinates may run past 1. For uv (2.1, 0.4) the
// distances are 0.4, 0.9, 0.6 and 0.1 for cases 0 to 3, so the side mapped to case 3 wins. On a
// tie the lower k stays.
int TouchListener::ClosestEdgeToUV(const Voxel* voxel, Vec2 uv, int faceI) {
    if (!voxel) return -1;
    std::array<int, 4> edges = Voxel::FaceSurroundingEdges(faceI);
    int best = -1;
    float bestDistance = 1;
    for (int k = 0; k < 4; k++) {
        float distance;
        switch (voxel->FaceTransformedEdgeNum(faceI, k)) {
            case 0: distance = uv.y - std::floor(uv.y); break;
            case 1: distance = std::ceil(uv.x) - uv.x; break;
            case 2: distance = std::ceil(uv.y) - uv.y; break;
            case 3: distance = uv.x - std::floor(uv.x); break;
            // 2 can never beat the starting best of 1, so an unknown side is not chosen.
            default: distance = 2; break;
        }
        if (distance < bestDistance) {
            bestDistance = distance;
            best = edges[size_t(k)];
        }
    }
    return best;
}

}  // namespace zx
