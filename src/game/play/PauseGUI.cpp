/*
 * Draws the play bar and switches the game between paused and running. PauseGame stops time and
 * sound and opens the menu; nothing calls back when the menu closes, so Update watches its handle
 * and calls Resume once it is gone. This relies on Update still running at time scale 0.
 */
#include "game/play/PauseGUI.h"

#include "engine/audio/AudioSystem.h"
#include "engine/gui/Controls.h"
#include "engine/gui/Scopes.h"
#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Routine.h"
#include "game/behaviors/ScoreCounter.h"
#include "game/objects/PlayerComponent.h"
#include "game/play/GameLoad.h"
#include "game/player/GameInput.h"
#include "ui/ActionBarControls.h"
#include "ui/FadeGUI.h"
#include "ui/OverflowMenuGUI.h"

namespace zx {

struct PauseRoutines {
    static Routine PauseNextFrame(Handle<PauseGUI> self) {
        co_await NextFrame();
        // The "Pause" button may have paused the game during the wait, and a second PauseGame
        // would add another menu and backdrop.
        if (PauseGUI* p = self.Get(); p && !p->paused_) p->PauseGame();
    }
};

void PauseGUI::OnEnable() {
    holdOpen = true;
    stealFocus = false;
    GUIPanel::OnEnable();
}

void PauseGUI::Start() {
    topPanel = Handle<GUIPanel>(*this);
    healthCounter_.emplace(std::string(StringSet().HealthCounterPrefix()));
    scoreCounter_.emplace(std::string(StringSet().ScoreCounterPrefix()));
}

Rect PauseGUI::GetRect(Rect safeRect, Rect) {
    return {safeRect.x, safeRect.y, safeRect.width, 0};
}

const gui::Style& PauseGUI::GetStyle() {
    return gui::Style::None();
}

void PauseGUI::WindowGUI() {
    // Repeated on each pass so that the menu stays above the other panels.
    if (OverflowMenuGUI* menu = pauseMenu_.Get(); menu && !menu->Destroyed()) menu->BringToFront();
    if (!healthCounter_ || !scoreCounter_) return;  // made at the start, with the texts
    gui::Row row;
    PlayerComponent* player = PlayerComponent::instance;
    alive_ = player != nullptr;
    if (player) {
        wasAlive_ = true;
        healthCounter_->Update(HealthForDisplay(player->health));
        // The score is recorded only while the player has one. After death Display repeats the
        // last value, or draws nothing if none was recorded.
        if (auto* score = player->Object().GetComponent<ScoreCounter>(); score && score->hasScore)
            scoreCounter_->Update(score->score);
    } else if (wasAlive_) {
        // Needs a player to have been seen first, so the text does not show while the world is
        // still loading.
        ActionBarLabel(StringSet().YouDied());
        scoreCounter_->Display();
    }
    gui::FlexibleSpace();
    if (ActionBarButton(IconSet().pause)) PauseGame();
}

void PauseGUI::PauseGame() {
    GameInput::UnlockCursor();
    GetEngine().time.timeScale = 0;
    AudioSystem::SetPaused(true);
    paused_ = true;
    auto& menu = Object().AddComponent<OverflowMenuGUI>();
    const GUIStringSet& s = StringSet();
    const GUIIconSet& icons = IconSet();
    // Each item holds the loader by handle and leaves through GameLoad::Close, which restores time
    // and sound itself.
    auto close = [load = gameLoad](const char* scene) {
        return [load, scene] {
            if (GameLoad* g = load.Get()) g->Close(scene);
        };
    };
    // Resume needs no action of its own: the menu closing is what makes Update resume.
    menu.items = {
        {std::string(s.ResumeGame()), icons.play, [] {}},
        {std::string(s.RestartGame()), icons.restart, close("playScene")},
        {std::string(s.OpenEditor()), icons.editor, close("editScene")},
        {std::string(s.CloseGame()), icons.x, close("menuScene")},
    };
    pauseMenu_ = Handle<OverflowMenuGUI>(menu);
    fade_ = Handle<FadeGUI>(Object().AddComponent<FadeGUI>());
}

void PauseGUI::Resume() {
    paused_ = false;
    GetEngine().time.timeScale = 1;
    AudioSystem::SetPaused(false);
    if (FadeGUI* f = fade_.Get(); f && !f->Destroyed()) f->Destroy();
    fade_ = nullptr;
}

void PauseGUI::Update() {
    const Input& in = Input::Current();
    if (in.GetButtonUp("Cancel") && !paused_) {
        StartRoutine(PauseRoutines::PauseNextFrame(Handle<PauseGUI>(*this)));
    } else if (in.GetMouseButtonDown(MouseButton::Left) && !paused_ && !PanelContainingPoint(in.MousePosition())) {
        GameInput::LockCursor();
    }
    OverflowMenuGUI* menu = pauseMenu_.Get();
    bool menuOpen = menu && !menu->Destroyed();
    // Comes before the "Pause" test, so that test sees the state after any resume in this frame.
    if (paused_ && !menuOpen) Resume();
    if (in.GetButtonDown("Pause")) {
        if (paused_) {
            // Only the menu is destroyed here; `paused_` stays set until a later Update finds the
            // menu gone and resumes.
            if (menuOpen) menu->Destroy();
            GameInput::LockCursor();
        } else {
            PauseGame();
        }
    }
    GameInput::FixCursorLock();
}

}  // namespace zx
