/*
 * Creates the scene's objects in one pass and joins their components by pointers, so each
 * component is made before those that refer to it. Touch input, the panels and the tutorial bar
 * start disabled and are listed in the editor file's enableOnLoad, which keeps them from acting on
 * a world that is not there yet. Two cameras share field of view and culling mask: one hangs from
 * the pivot and draws the frames, the other draws into a square texture.
 */
#include "screens/EditScene.h"

#include <memory>

#include "editor/VoxelArrayEditor.h"
#include "editor/file/EditorFile.h"
#include "editor/input/TouchListener.h"
#include "editor/look/EditorLook.h"
#include "editor/markers/EntityPreviewManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "files/WorldAssetsOfPack.h"
#include "files/WorldTypes.h"
#include "panels/bars/ActionBarGUI.h"
#include "panels/bars/CameraModeGUI.h"
#include "panels/properties/EntityReferencePropertyManager.h"
#include "panels/properties/PropertiesGUI.h"
#include "platform/Platform.h"
#include "screens/HelpGUI.h"
#include "tutorials/TutorialGUI.h"
#include "ui/GUIManager.h"
#include "ui/LoadingGUI.h"
#include "world/store/ChunkPresenter.h"

namespace zx::screens {

namespace {

/// Pixels of the thumbnail that the menu shows for the world.
constexpr int kThumbnailSize = 256;

MaterialRef Tint(const char* shader, const char* name, Color color) {
    auto m = std::make_shared<render::Material>(shader, name);
    m->SetColor(color);
    return m;
}

// Handed to the editor file as a function, so the asset pack and the app's version are read when
// the file asks for a context, not when the scene is built. The type catalogue is read at the
// first call and shared by later ones. Without a platform the version is empty.
WorldFileContext EditorFileContext() {
    static const WorldTypes types = WorldTypes::FromCatalogue();
    platform::Platform* platform = platform::Platform::CurrentOrNull();
    WorldFileContext context{WorldAssetsOfPack::Current(), types, platform ? platform->info.version : ""};
    context.updateSubstancePreviews = [](Substance& substance) {
        EntityPreviewManager::UpdateEntityPosition(substance);
    };
    return context;
}

}  // namespace

void BuildEditScene(Scene& scene) {
    render::AddSun(scene, EulerToQuat({50, 150, 0}));

    SceneObject& world = scene.CreateObject("VoxelArray");
    auto& editor = world.AddComponent<VoxelArrayEditor>();
    // Registered before the editor file is added below, so the presenter is already listening when
    // a world's chunks come in.
    editor.chunkListeners.push_back(std::make_shared<ChunkPresenter>());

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

    // The selection looks and the handles, which the thumbnail leaves out.
    SetUpEditorLook(editor, camera);
    // Copied only after the look is set up, so the thumbnail camera takes over whatever mask that
    // call leaves on the main camera.
    thumbnailCamera.cullingMask = camera.cullingMask;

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

    auto& cameraMode = gui.AddComponent<CameraModeGUI>();
    cameraMode.SetEnabled(false);
    cameraMode.touchListener = &touch;

    // Added after the panels because it needs pointers to them. The bar in turn needs the file, so
    // that last link is made once both exist.
    auto& file = world.AddComponent<EditorFile>();
    file.loadingGUI = &loading;
    file.voxelArray = &editor;
    file.cameraPivot = &pivot;
    file.cameraTransform = &eye;
    file.thumbnailCamera = &thumbnailCamera;
    file.fileContext = EditorFileContext;
    file.enableOnLoad = {Handle<Component>(touch), Handle<Component>(properties), Handle<Component>(bar),
                         Handle<Component>(cameraMode)};
    bar.editorFile = &file;
    // A tutorial started from the menu shows its bar once the world is there.
    if (TutorialGUI::currentTutorial) {
        auto& tutorial = gui.AddComponent<TutorialGUI>();
        tutorial.SetEnabled(false);
        tutorial.voxelArray = &editor;
        tutorial.touchListener = &touch;
        // Must follow the assignment of enableOnLoad above, which replaces the whole list and
        // would drop an entry added earlier.
        file.enableOnLoad.push_back(Handle<Component>(tutorial));
    }

    // A static hook, set again each time an edit scene is built. The lambda captures nothing and
    // works on the host and handles its caller passes, so it stays usable after this scene is
    // gone.
    ActionBarGUI::openHelp = [](SceneObject& host, Handle<VoxelArrayEditor> voxelArray,
                                Handle<TouchListener> touchListener) {
        auto& help = host.AddComponent<HelpGUI>();
        help.voxelArray = voxelArray;
        help.touchListener = touchListener;
    };
}

}  // namespace zx::screens
