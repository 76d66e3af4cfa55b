// The play scene's loader, on the object that carries the scene's voxel store. When it starts it
// waits for the asset pack, reads the chosen world into the store (the reader builds every
// entity's play object), shows a read failure in a dialog, and removes the loading panel. It also
// leaves the scene in order: game time and sound back on, substances' bodies gone, then the next
// scene. Returning to the app with a shared file waiting leaves for the file-receive screen.
//
// The layer that knows the world file fills in the reader; a play scene whose
// world is built in code leaves `readWorld` empty.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Component.h"

namespace zx {

class LoadingGUI;
class VoxelArray;

class GameLoad final : public Component {
public:
    /// Why a world could not be read: the message for the player, and the error it wraps for the
    /// log (empty when none).
    struct ReadFailure {
        std::string fullMessage;
        std::string innerError;
    };

    /// Reads the chosen world into the store; an answer is a failure. Other errors propagate.
    static inline std::function<std::optional<ReadFailure>(VoxelArray&)> readWorld;
    static inline std::function<bool()> fileWaitingToImport;

    LoadingGUI* loadingGUI = nullptr;
    /// This scene's reader, when it is not the chosen world's (a world built in code).
    std::function<std::optional<ReadFailure>(VoxelArray&)> read;

    /// Leaves for the named scene. A second call while leaving is ignored.
    void Close(const std::string& scene);
    bool Closing() const { return closing_; }
    /// True once the world has been read (or failed to be) and the loading panel is gone.
    bool Loaded() const { return loaded_; }

protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    friend struct GameLoadRoutines;
    friend struct LoadingPanelRemover;
    bool closing_ = false;
    bool loaded_ = false;
};

}  // namespace zx
