// The life of the world being edited: the edit scene's component that loads the chosen world into
// the editor, then enables the editor's other components; saves it (on close, play, pause and
// quit, and before help opens another world) with its thumbnail; reverts to the saved file; and
// sends a file shared from another app where it belongs while the editor is open.
#pragma once

#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "base/Handle.h"
#include "engine/scene/Component.h"

namespace zx {

class LoadingGUI;
class VoxelArrayEditor;
namespace render {
class Camera;
}

class EditorFile final : public Component {
public:
    /// The component of the open edit scene; none when no edit scene is open.
    static Handle<EditorFile> instance;

    Handle<LoadingGUI> loadingGUI;
    /// Components that start disabled and are enabled, in order, once the world has been read.
    std::vector<Handle<Component>> enableOnLoad;
    Handle<VoxelArrayEditor> voxelArray;
    Handle<SceneObject> cameraPivot;
    Handle<SceneObject> cameraTransform;
    Handle<render::Camera> thumbnailCamera;
    /// Set by the data-import dialog while it is open: a shared file that arrives goes to it.
    std::function<void(std::istream&)> importWorldHandler;

    /// True when the world was written or needed no writing; false when writing failed.
    bool Save(bool allowPopups);
    void SaveThumbnail();
    void Close();
    void Play();
    void Revert();
    /// Turns an app version ("1.4.2") into numbers that compare in order; false when it is none.
    static bool ParseAppVersion(const std::string& text, std::vector<int>& version);

protected:
    void Start() override;
    void OnEnable() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
};

}  // namespace zx
