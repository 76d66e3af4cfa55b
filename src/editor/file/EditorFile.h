// The life of the world being edited: the edit scene's component that loads the chosen world into
// the editor, then enables the editor's other components; saves it (on close, play, pause and
// quit, and before help opens another world) with its thumbnail; reverts to the saved file; and
// sends a file shared from another app where it belongs while the editor is open.
//
// Nothing is ever written before the world has been read: a failed or unfinished load leaves
// the user's file as it was. The world's file is replaced in one step, so that whenever a save
// stops it holds the whole old world or the whole new one. A save that fails is told to the user
// (when it may show a dialog) and keeps the editor open, and the unsaved flag stays set until the
// world itself is written, so that the work is not lost and Revert stays the way back to the file.
#pragma once

#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "base/Handle.h"
#include "engine/scene/Component.h"
#include "files/FileOperations.h"
#include "files/WorldFileContext.h"

namespace zx {

class LoadingGUI;
class MapReadException;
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
    /// Draws the thumbnail into its target texture; kept disabled, so that it draws only then.
    Handle<render::Camera> thumbnailCamera;
    /// Set by the data-import dialog while it is open: a shared file that arrives goes to it. The
    /// stream lives for the call; the handler reads what it needs before it returns.
    std::function<void(std::istream&)> importWorldHandler;
    /// What world files are read and written with (the pack's materials, the catalogue, the
    /// editor's hooks); set by the scene.
    std::function<WorldFileContext()> fileContext;
    /// What the world and its thumbnail are written with; a test puts a failing one here.
    FileOperations* fileOperations = &FileOperations::System();

    /// True when the world was written or needed no writing; false when writing failed.
    bool Save(bool allowPopups);
    /// Draws and writes the chosen world's thumbnail, the one missing at load. One that cannot be
    /// made is logged; a save reports it as a failed save.
    void SaveThumbnail();
    void Close();
    void Play();
    void Revert();
    /// Turns an app version ("1.4.2", "1.3.2b", "1.5.0-beta") into numbers that compare in
    /// order, a missing part below any present one; false when it is none.
    static bool ParseAppVersion(const std::string& text, std::vector<int>& version);

    /// Whether the world has been read; until then nothing is saved.
    bool Loaded() const { return loaded_; }
    /// Whether the load has run its course: read with its notices shown, or failed.
    bool LoadEnded() const { return loadEnded_; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    friend struct EditorFileLoad;

    void StartLoad();
    /// The message dialog of a load failure; every way out of it returns to the menu.
    void ShowLoadFailure(SceneObject& host, const MapReadException& e);
    void ShowUpdateNotice(SceneObject& host);
    void WriteWorld();
    void WriteThumbnail();
    void TakeReceivedFile();

    bool loaded_ = false;
    bool loadEnded_ = false;
};

}  // namespace zx
