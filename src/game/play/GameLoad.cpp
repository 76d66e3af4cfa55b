/*
 * Runs the loading and leaving of a play scene as two routines that span frames. Both hold the
 * loader by handle and test it again after each wait, since the component may be destroyed in
 * between. Loading ends through LoadingPanelRemover on every path once the pack wait is over,
 * while leaving goes through Close, which lets only the first request start.
 */
#include "game/play/GameLoad.h"

#include "base/Log.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Routine.h"
#include "game/objects/SubstanceComponent.h"
#include "game/player/GameInput.h"
#include "platform/Platform.h"
#include "ui/DialogGUI.h"
#include "ui/LoadingGUI.h"
#include "world/pack/AssetPack.h"
#include "world/store/VoxelArray.h"

namespace zx {

struct GameLoadRoutines {
    static Routine Load(Handle<GameLoad> self);
    static Routine Close(Handle<GameLoad> self, std::string scene);
};

/// Destroys the loading panel however the read ends.
struct LoadingPanelRemover {
    Handle<GameLoad> self;
    // Also runs when there is no reader or the read fails, so `loaded_` means that loading has
    // ended, not that it succeeded.
    ~LoadingPanelRemover() {
        if (GameLoad* g = self.Get()) {
            if (g->loadingGUI && !g->loadingGUI->Destroyed()) g->loadingGUI->Destroy();
            g->loadingGUI = nullptr;
            g->loaded_ = true;
        }
    }
};

Routine GameLoadRoutines::Load(Handle<GameLoad> self) {
    // The pack is found through the platform; a scene played without one (a test) goes on.
    if (platform::Platform::CurrentOrNull()) co_await pack::AssetPack::LoadAsync();
    if (!self.Get()) co_return;
    LoadingPanelRemover remover{self};
    auto* store = self->Object().GetComponent<VoxelArray>();
    // A reader set on this loader takes precedence over the one shared by all scenes.
    auto& read = self->read ? self->read : GameLoad::readWorld;
    if (!store || !read) co_return;
    std::optional<GameLoad::ReadFailure> failure = read(*store);
    if (!failure) co_return;
    SceneObject& host = self->loadingGUI ? self->loadingGUI->Object() : self->Object();
    auto& dialog = host.AddComponent<DialogGUI>();
    dialog.message = failure->fullMessage;
    dialog.yesButtonText = std::string(GUIPanel::StringSet().Close());
    // The button is pressed long after this routine has ended, so the handler keeps a handle and
    // does nothing if the loader is gone.
    dialog.yesButtonHandler = [self] {
        if (GameLoad* g = self.Get()) g->Close("menuScene");
    };
    if (!failure->innerError.empty()) LogError("{}", failure->innerError);
}

// `scene` is taken by value because the routine outlives the caller's string.
Routine GameLoadRoutines::Close(Handle<GameLoad> self, std::string scene) {
    Engine& engine = self->GetEngine();
    // A pause leaves the time scale at 0 and the sound paused; both belong to the engine, not the
    // scene, so they are put back before the next scene loads.
    engine.time.timeScale = 1;
    AudioSystem::SetPaused(false);
    co_await NextFrame();
    if (!self.Get()) co_return;
    for (SubstanceComponent* s : self->GetScene().FindComponents<SubstanceComponent>())
        if (auto* body = s->Object().GetComponent<Rigidbody>()) body->Destroy();
    co_await NextFrame();
    if (!self.Get()) co_return;
    engine.LoadScene(scene);
}

void GameLoad::Start() {
    GameInput::Reset();
    StartRoutine(GameLoadRoutines::Load(Handle<GameLoad>(*this)));
}

void GameLoad::Close(const std::string& scene) {
    if (closing_) return;
    closing_ = true;
    StartRoutine(GameLoadRoutines::Close(Handle<GameLoad>(*this), scene));
}

void GameLoad::OnApplicationPause(bool paused) {
    if (!paused && fileWaitingToImport && fileWaitingToImport()) Close("fileReceiveScene");
}

}  // namespace zx
