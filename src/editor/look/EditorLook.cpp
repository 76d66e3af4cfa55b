/*
 * Builds the editor's materials and its move and turn handles, and connects both to the editor.
 * SetUpEditorLook drives it all: it fills the editor's material fields, sets the hooks for
 * substances, markers and previews, then makes three arrows and a ring under one root object. Each
 * handle pairs a line and colliders with a component that is given the editor and the camera. A
 * second camera draws the layer of the handles, which the main camera gives up.
 */
#include "editor/look/EditorLook.h"

#include <cmath>

#include "editor/VoxelArrayEditor.h"
#include "editor/input/TransformAxis.h"
#include "editor/markers/EntityPreviewManager.h"
#include "editor/markers/ObjectMarker.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/Scene.h"
#include "world/store/Substance.h"
#include "world/store/VoxelComponent.h"

namespace zx {

namespace {

// Sizes in the handles' own units; a handle's scale is a quarter of its distance from the eye.
constexpr float kArrowReach = 0.62f;  // from the centre to the base of each tip
constexpr float kTipLength = 0.28f;
constexpr float kTipRadius = 0.115f;
constexpr float kGrabRadius = 0.22f;  // about a fingertip wide at any distance
constexpr float kRingRadius = 0.5f;
// Enough to leave no gaps: 20 grips on a circle of radius 0.5 stand about 0.157 apart, while each
// is a sphere of radius 0.22 * 0.6 = 0.132, so neighbours overlap.
constexpr int kRingGrips = 20;

const Color kSelection{1.0f, 0.55f, 0.12f, 1};
const Color kEdge{1.0f, 0.9f, 0.25f, 1};

// Gives a new material at each call, so recolouring one handle's material leaves the other handles
// alone.
std::shared_ptr<render::Material> Unlit(Color c, const char* name) {
    auto m = std::make_shared<render::Material>("Unlit", name);
    m->SetColor(c);
    return m;
}

void OnHandleLayer(SceneObject& o) {
    o.SetLayer(HANDLE_LAYER);
    o.tag = "MoveAxis";
}

/// A cone from `base` pointing along `direction`, under `parent`.
void Tip(Scene& scene, SceneObject& parent, Vec3 direction, const std::shared_ptr<render::Material>& material) {
    static const auto cone = render::MakeCylinder(kTipRadius, 0, kTipLength, 20, false);
    SceneObject& tip = scene.CreateObject("tip", &parent);
    OnHandleLayer(tip);
    tip.SetLocalPosition(direction * kArrowReach);
    // The cone is modelled along kUp with its base at the origin, so this turn points it outwards;
    // at 0.62 from the centre its point ends at 0.62 + 0.28 = 0.9.
    tip.SetLocalRotation(FromToRotation(kUp, direction));
    auto& r = tip.AddComponent<render::MeshRenderer>();
    r.SetMesh(cone);
    r.SetMaterial(material);
    r.SetCastShadows(render::ShadowCasting::Off);
    r.SetReceiveShadows(false);
}

MoveAxis& Arrow(Scene& scene, SceneObject& root, VoxelArrayEditor& editor, render::Camera& camera, int axis,
                Color color) {
    Vec3 forward{0};
    forward[axis] = 1;
    static const char* const kNames[] = {"X", "Y", "Z"};
    SceneObject& o = scene.CreateObject(std::string("MoveAxis ") + kNames[axis], &root);
    OnHandleLayer(o);
    auto material = Unlit(color, "handle");
    auto& line = o.AddComponent<render::LineRenderer>();
    // The points are in the handle's own space, so the line moves, turns and scales with it.
    line.worldSpace = false;
    line.points = {-forward * kArrowReach, forward * kArrowReach};
    line.color = color;
    Tip(scene, o, forward, material);
    Tip(scene, o, -forward, material);
    auto& grip = o.AddComponent<CapsuleCollider>();
    grip.SetAxis(axis);
    grip.SetRadius(kGrabRadius);
    // Reaches from point to point of the two tips: 2 * (0.62 + 0.28) = 1.8.
    grip.SetHeight(2 * (kArrowReach + kTipLength));
    auto& arrow = o.AddComponent<MoveAxis>();
    arrow.voxelArray = &editor;
    arrow.mainCamera = &camera;
    arrow.forwardDirection = forward;
    arrow.lineRenderer = &line;
    return arrow;
}

RotateAxis& Ring(Scene& scene, SceneObject& root, VoxelArrayEditor& editor, render::Camera& camera, Color color) {
    SceneObject& o = scene.CreateObject("RotateAxis", &root);
    OnHandleLayer(o);
    auto& line = o.AddComponent<render::LineRenderer>();
    line.worldSpace = false;
    line.color = color;
    constexpr int kSegments = 64;
    // Runs to kSegments inclusive: 65 points for 64 segments, the last one back at the first,
    // which closes the ring.
    for (int i = 0; i <= kSegments; i++) {
        float a = float(i) / kSegments * 2 * kPi;
        line.points.push_back({std::sin(a) * kRingRadius, 0, std::cos(a) * kRingRadius});
    }
    // A knob on the ring shows how far it has turned.
    static const auto knob = render::MakeSphere(0.07f, 2);
    SceneObject& k = scene.CreateObject("knob", &o);
    OnHandleLayer(k);
    // The place of the ring's first point, at angle zero.
    k.SetLocalPosition({0, 0, kRingRadius});
    auto& r = k.AddComponent<render::MeshRenderer>();
    r.SetMesh(knob);
    r.SetMaterial(Unlit(color, "handle"));
    r.SetCastShadows(render::ShadowCasting::Off);
    // A string of small spheres leaves the middle of the ring open: they cover only the band from
    // about 0.37 to 0.63 from the centre, so a ray through the middle misses them.
    for (int i = 0; i < kRingGrips; i++) {
        float a = float(i) / kRingGrips * 2 * kPi;
        SceneObject& g = scene.CreateObject("grip", &o);
        OnHandleLayer(g);
        g.SetLocalPosition({std::sin(a) * kRingRadius, 0, std::cos(a) * kRingRadius});
        g.AddComponent<SphereCollider>().SetRadius(kGrabRadius * 0.6f);
    }
    auto& ring = o.AddComponent<RotateAxis>();
    ring.voxelArray = &editor;
    ring.mainCamera = &camera;
    ring.lineRenderer = &line;
    return ring;
}

}  // namespace

EditorMaterials EditorMaterials::Make() {
    EditorMaterials m;
    auto selected = std::make_shared<render::Material>("Highlight", "selected");
    selected->SetColor(kSelection);
    selected->SetFloat("_Fill", 0.5f);
    selected->SetFloat("_Stripes", 0.7f);
    m.selected = selected;

    auto xRay = std::make_shared<render::Material>("Transparent", "x-ray");
    xRay->SetColor({0.55f, 0.78f, 1.0f, 0.28f});
    m.xRay = xRay;

    // Four sides can be outlined in 2^4 = 16 combinations, each with a material of its own at the
    // index of its mask: entry 5 carries _Edges 5. Mask 0 gets one too, so no entry is null.
    for (int mask = 0; mask < 16; mask++) {
        auto h = std::make_shared<render::Material>("Highlight", "highlight " + std::to_string(mask));
        h->SetColor(kEdge);
        h->SetFloat("_Edges", float(mask));
        h->SetFloat("_EdgeWidth", 0.05f);
        m.highlights[size_t(mask)] = h;
    }
    return m;
}

EditorHandles SetUpEditorLook(VoxelArrayEditor& voxelArray, render::Camera& camera) {
    EditorMaterials materials = EditorMaterials::Make();
    voxelArray.selectedMaterial = materials.selected;
    voxelArray.xRayMaterial = materials.xRay;
    voxelArray.highlightMaterials = materials.highlights;
    // The static materials are shared by all voxel components, so they are overwritten only for
    // the editor that is the current instance.
    if (voxelArray.Started() && VoxelArrayEditor::instance.Get() == &voxelArray) {
        // Too late for the editor to hand them on itself.
        VoxelComponent::selectedMaterial = materials.selected;
        VoxelComponent::xRayMaterial = materials.xRay;
        VoxelComponent::highlightMaterials = materials.highlights;
    }
    // A highlighted substance is outlined in its colour.
    Substance::instantiateMaterial = [](const MaterialRef& base) {
        // A copy, so that colouring it leaves the base material, which others may share, as it
        // was. A null base gives null.
        return base ? std::make_shared<render::Material>(*base) : nullptr;
    };
    Substance::setMaterialColor = [](render::Material& m, Vec4 c) { m.SetColor(Color(c)); };

    voxelArray.initObjectMarker = [](VoxelArrayEditor& e, const std::shared_ptr<ObjectEntity>& obj) {
        InitObjectMarker(e, obj);
    };
    EntityPreviewManager::Install(voxelArray);

    Scene& scene = voxelArray.GetScene();
    EditorHandles handles;
    SceneObject& root = scene.CreateObject("Axes");
    handles.axes = &root;
    const Color colors[] = {{0.95f, 0.22f, 0.2f, 1}, {0.3f, 0.85f, 0.25f, 1}, {0.25f, 0.5f, 1.0f, 1}};
    for (int axis = 0; axis < 3; axis++)
        handles.arrows[size_t(axis)] = &Arrow(scene, root, voxelArray, camera, axis, colors[axis]);
    RotateAxis& ring = Ring(scene, root, voxelArray, camera, {1.0f, 0.82f, 0.15f, 1});
    handles.ring = &ring;
    handles.rotateAxis = &ring.Object();

    // The handles are drawn after the world, over it, so that one inside a wall still shows.
    SceneObject& overlay = scene.CreateObject("Handle camera", &camera.Object());
    auto& handleCamera = overlay.AddComponent<render::Camera>();
    handleCamera.fieldOfView = camera.fieldOfView;
    handleCamera.nearClip = camera.nearClip;
    handleCamera.farClip = camera.farClip;
    handleCamera.depth = camera.depth + 1;
    // Keeps the picture the main camera has drawn but drops its depth, so walls can't hide the
    // handles while the handles still hide one another correctly.
    handleCamera.clear = render::ClearMode::DepthOnly;
    handleCamera.cullingMask = LayerBit(HANDLE_LAYER);
    handleCamera.visibilitySource = false;
    // The counterpart of the mask above: without it the main camera would draw the handles as
    // well, in among the world.
    camera.cullingMask &= ~LayerBit(HANDLE_LAYER);
    handles.handleCamera = &handleCamera;

    voxelArray.axes = &root;
    voxelArray.rotateAxis = &ring.Object();
    // Comes after the two fields above are set, so that the editor has the handles when it decides
    // whether to show them.
    voxelArray.AutoSetMoveAxesEnabled();
    return handles;
}

}  // namespace zx
