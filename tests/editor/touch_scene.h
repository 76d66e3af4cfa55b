// An edit scene as the user sees it: the editor's world with its chunks drawn and solid, the
// camera under its orbit pivot with the touch listener, and the handles, drawn offscreen so that
// screen points and rays are those of a real frame. Fingers are fed as the platform feeds them.
#pragma once

#include <memory>

#include "editor/input/TouchListener.h"
#include "editor/input/TransformAxis.h"
#include "editor/look/EditorLook.h"
#include "editor_world.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "support/OffscreenContext.h"
#include "world/store/ChunkPresenter.h"

namespace zx::test {

class TouchScene {
public:
    static constexpr int kWidth = 640, kHeight = 360;

    explicit TouchScene(Vec3 pivotAt = {2.5f, 1, 2.5f}, Vec3 pivotAngles = {45, 30, 0}) {
        editor().chunkListeners.push_back(std::make_shared<ChunkPresenter>());
        Scene& scene = s.scene();
        pivot = &scene.CreateObject("Pivot");
        pivot->SetPositionAndRotation(pivotAt, EulerToQuat(pivotAngles));
        SceneObject& eye = scene.CreateObject("Camera", pivot);
        eye.SetLocalPosition({0, 0, -10});
        camera = &eye.AddComponent<render::Camera>();
        listener = &eye.AddComponent<TouchListener>();
        listener->voxelArray = &editor();
        handles = SetUpEditorLook(editor(), *camera);
        input().touchSupported = true;
    }

    /// Floor cells with their tops painted; the world's own voxels.
    void Floor(Vec3i min, Vec3i max) { s.Floor(min, max, paint); }

    VoxelArrayEditor& editor() { return s.editor(); }
    Input& input() { return s.engine.input; }
    void Frame() {
        context.Bind();
        s.Frame();
    }
    void Frames(int n) {
        for (int i = 0; i < n; i++) Frame();
    }

    Vec2 Screen(Vec3 world) const { return Vec2(camera->WorldToScreenPoint(world)); }
    void Finger(int id, Vec2 at, TouchPhase phase, int taps = 1) {
        Touch t;
        t.fingerId = id;
        t.position = at;
        t.phase = phase;
        t.tapCount = taps;
        input().FeedTouch(t);
    }
    /// A finger that goes down and lifts, a frame each, and the frame after, in which the
    /// gesture ends.
    void Tap(Vec2 at, int taps = 1) {
        Finger(0, at, TouchPhase::Began, taps);
        Frame();
        Finger(0, at, TouchPhase::Ended, taps);
        Frames(2);
    }
    /// The centre of a face on screen.
    Vec2 FaceOnScreen(Vec3i cell, int faceI) const { return Screen(Voxel::FaceBounds({cell, faceI}).Center()); }

    MoveAxis& Arrow(int axis) { return *handles.arrows[size_t(axis)]; }
    TouchListener::TouchOperation Operation() const { return listener->currentTouchOperation; }

    testing::OffscreenContext context{kWidth, kHeight};  // before the engine, which draws into it
    EditorScene s;
    SceneObject* pivot = nullptr;
    render::Camera* camera = nullptr;
    TouchListener* listener = nullptr;
    EditorHandles handles;
    MaterialRef paint = std::make_shared<render::Material>("Standard", "paint");
};

}  // namespace zx::test
