// The editor's look: the materials it draws selections, edge highlights and x-ray things with,
// and its handles. The edit scene calls SetUpEditorLook once, right after it has made the
// editor's world and camera.
#pragma once

#include <array>
#include <memory>

#include "base/Handle.h"
#include "world/voxels/VoxelFace.h"

namespace zx {

class MoveAxis;
class RotateAxis;
class SceneObject;
class VoxelArrayEditor;
namespace render {
class Camera;
}

/// The editor's materials, shared by the chunks and the markers.
struct EditorMaterials {
    /// A warm tint in two tones of diagonal bands over selected faces and objects.
    MaterialRef selected;
    /// Pale blue glass instead of the paint of x-ray things.
    MaterialRef xRay;
    /// Entry k outlines the sides of a face that the mask k names, in yellow with a dark rim.
    std::array<MaterialRef, 16> highlights{};

    static EditorMaterials Make();
};

/// What SetUpEditorLook built.
struct EditorHandles {
    /// The root of the handles (the editor's `axes`) and the ring's object (its `rotateAxis`).
    Handle<SceneObject> axes;
    Handle<SceneObject> rotateAxis;
    std::array<Handle<MoveAxis>, 3> arrows;  // X, Y, Z
    Handle<RotateAxis> ring;
    /// Draws the handles over the world; a child of the editor camera.
    Handle<render::Camera> handleCamera;
};

/// The layer of the handles: drawn by their own camera over everything, and hit by every ray.
inline constexpr int HANDLE_LAYER = 11;

/// Gives the editor its materials (also to the chunks' and substances' editor materials), builds
/// the handles (three double-ended arrows, X red, Y green, Z blue, and a yellow ring, tagged
/// "MoveAxis", with colliders wide enough for a finger) and hides them, and connects the
/// editor's marker and preview hooks. `camera` is the editor camera, child of the orbit pivot.
EditorHandles SetUpEditorLook(VoxelArrayEditor& voxelArray, render::Camera& camera);

}  // namespace zx
