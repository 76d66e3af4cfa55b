#include "screens/EditScene.h"

#include <array>
#include <cmath>
#include <memory>

#include "editor/VoxelArrayEditor.h"
#include "editor/file/EditorFile.h"
#include "editor/input/TouchListener.h"
#include "editor/input/TransformAxis.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "files/WorldAssetsOfPack.h"
#include "files/WorldTypes.h"
#include "panels/bars/ActionBarGUI.h"
#include "panels/properties/EntityReferencePropertyManager.h"
#include "panels/properties/PropertiesGUI.h"
#include "screens/HelpGUI.h"
#include "ui/CurrentPlatform.h"
#include "ui/GUIManager.h"
#include "ui/LoadingGUI.h"
#include "world/store/ChunkPresenter.h"

namespace zx::screens {

namespace {

/// Pixels of the thumbnail that the menu shows for the world.
constexpr int kThumbnailSize = 256;
/// Half the length of a move arrow and the radius of the rotate ring, at the standard size.
constexpr float kHandleReach = 1.2f;
/// Thickness of the part of a handle that a finger can grab.
constexpr float kGrabWidth = 0.5f;

MaterialRef Tint(const char* shader, const char* name, Color color) {
    auto m = std::make_shared<render::Material>(shader, name);
    m->SetColor(color);
    return m;
}

/// The selection tint, the x-ray look of substances, and the highlights of the properties'
/// references (one for each set of six faces).
void MakeEditorLooks(VoxelArrayEditor& editor) {
    editor.selectedMaterial = Tint("Overlay", "Selected", {1.0f, 0.62f, 0.1f, 0.55f});
    editor.xRayMaterial = Tint("Transparent", "XRay", {0.55f, 0.75f, 1.0f, 0.3f});
    for (size_t i = 0; i < editor.highlightMaterials.size(); i++)
        editor.highlightMaterials[i] = Tint("Overlay", "Highlight", {0.3f, 0.9f, 1.0f, 0.45f});
}

/// A double-ended arrow along one axis, with a collider as wide as a finger.
SceneObject& MoveHandle(Scene& scene, SceneObject& axes, VoxelArrayEditor& editor, render::Camera& camera, Vec3 axis,
                        Color color) {
    SceneObject& o = scene.CreateObject("MoveAxis");
    o.SetParent(&axes, false);
    auto& line = o.AddComponent<render::LineRenderer>();
    line.worldSpace = false;
    line.width = 0.12f;
    line.color = color;
    line.points = {-axis * kHandleReach, axis * kHandleReach};
    auto& collider = o.AddComponent<BoxCollider>();
    collider.SetSize(glm::abs(axis) * (2 * kHandleReach) + (Vec3(1) - glm::abs(axis)) * kGrabWidth);
    auto& handle = o.AddComponent<MoveAxis>();
    handle.forwardDirection = axis;
    handle.voxelArray = &editor;
    handle.mainCamera = &camera;
    handle.lineRenderer = &line;
    return o;
}

/// The yellow ring that turns objects about the vertical.
SceneObject& RotateHandle(Scene& scene, SceneObject& axes, VoxelArrayEditor& editor, render::Camera& camera) {
    SceneObject& o = scene.CreateObject("RotateAxis");
    o.SetParent(&axes, false);
    auto& line = o.AddComponent<render::LineRenderer>();
    line.worldSpace = false;
    line.width = 0.1f;
    line.color = Color{1.0f, 0.88f, 0.15f, 1};
    constexpr int kSegments = 48;
    for (int i = 0; i <= kSegments; i++) {
        float a = float(i) / kSegments * 2 * kPi;
        line.points.emplace_back(std::cos(a) * kHandleReach, 0, std::sin(a) * kHandleReach);
    }
    auto& collider = o.AddComponent<BoxCollider>();
    collider.SetSize({2 * kHandleReach + kGrabWidth, kGrabWidth * 0.5f, 2 * kHandleReach + kGrabWidth});
    auto& handle = o.AddComponent<RotateAxis>();
    handle.voxelArray = &editor;
    handle.mainCamera = &camera;
    handle.lineRenderer = &line;
    return o;
}

WorldFileContext EditorFileContext() {
    static const WorldTypes types = WorldTypes::FromCatalogue();
    platform::Platform* platform = CurrentPlatformOrNull();
    return WorldFileContext{WorldAssetsOfPack::Current(), types, platform ? platform->info.version : ""};
}

}  // namespace

void BuildEditScene(Scene& scene) {
    SceneObject& sun = scene.CreateObject("Sun");
    sun.SetRotation(EulerToQuat({50, 150, 0}));
    auto& light = sun.AddComponent<render::Light>();
    light.type = render::LightType::Directional;
    light.shadows = true;
    render::RenderSystem::Of(scene).settings.sun = Handle<render::Light>(light);

    SceneObject& world = scene.CreateObject("VoxelArray");
    auto& editor = world.AddComponent<VoxelArrayEditor>();
    editor.chunkListeners.push_back(std::make_shared<ChunkPresenter>());
    MakeEditorLooks(editor);

    // The camera orbits its pivot from 10 behind it; the world file moves the pivot.
    SceneObject& pivot = scene.CreateObject("CameraPivot");
    SceneObject& eye = scene.CreateObject("Camera");
    eye.SetParent(&pivot, false);
    eye.SetLocalPosition({0, 0, -10});
    auto& camera = eye.AddComponent<render::Camera>();
    camera.fieldOfView = 60;
    auto& touch = eye.AddComponent<TouchListener>();
    touch.SetEnabled(false);
    touch.voxelArray = &editor;
    touch.pivot = &pivot;
    touch.cam = &camera;

    SceneObject& thumbnail = scene.CreateObject("ThumbnailCamera");
    auto& thumbnailCamera = thumbnail.AddComponent<render::Camera>();
    // Drawn only when a thumbnail is taken, never as part of a frame.
    thumbnailCamera.SetEnabled(false);
    thumbnailCamera.fieldOfView = camera.fieldOfView;
    thumbnailCamera.visibilitySource = false;
    thumbnailCamera.target = std::make_shared<render::RenderTexture>(kThumbnailSize, kThumbnailSize);

    SceneObject& axes = scene.CreateObject("Axes");
    MoveHandle(scene, axes, editor, camera, {1, 0, 0}, Color{0.92f, 0.2f, 0.18f, 1});
    MoveHandle(scene, axes, editor, camera, {0, 1, 0}, Color{0.3f, 0.85f, 0.22f, 1});
    MoveHandle(scene, axes, editor, camera, {0, 0, 1}, Color{0.2f, 0.42f, 0.95f, 1});
    SceneObject& ring = RotateHandle(scene, axes, editor, camera);
    editor.axes = &axes;
    editor.rotateAxis = &ring;
    ring.SetActive(false);
    axes.SetActive(false);

    SceneObject& gui = scene.CreateObject("GUI");
    gui.AddComponent<GUIManager>();
    auto& loading = gui.AddComponent<LoadingGUI>();
    auto& references = gui.AddComponent<EntityReferencePropertyManager>();
    references.lineMaterial = Tint("Unlit", "ReferenceLine", Color::White());
    auto& properties = gui.AddComponent<PropertiesGUI>();
    properties.SetEnabled(false);
    properties.voxelArray = &editor;
    auto& bar = gui.AddComponent<ActionBarGUI>();
    bar.SetEnabled(false);
    bar.voxelArray = &editor;
    bar.touchListener = &touch;

    auto& file = world.AddComponent<EditorFile>();
    file.loadingGUI = &loading;
    file.voxelArray = &editor;
    file.cameraPivot = &pivot;
    file.cameraTransform = &eye;
    file.thumbnailCamera = &thumbnailCamera;
    file.fileContext = EditorFileContext;
    file.enableOnLoad = {Handle<Component>(touch), Handle<Component>(properties), Handle<Component>(bar)};
    bar.editorFile = &file;

    ActionBarGUI::openHelp = [](SceneObject& host, Handle<VoxelArrayEditor> voxelArray,
                                Handle<TouchListener> touchListener) {
        auto& help = host.AddComponent<HelpGUI>();
        help.voxelArray = voxelArray;
        help.touchListener = touchListener;
    };
}

}  // namespace zx::screens
