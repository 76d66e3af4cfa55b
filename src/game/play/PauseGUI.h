// The bar across the top of play: the health and score counters and the pause button. Pausing
// stops game time and sound and opens the pause menu (Resume, Restart, Editor, Close) over a
// backdrop; closing the menu in any way resumes. The back key pauses one frame after its release,
// "Pause" toggles, and a click on open ground locks the cursor for mouse look.
#pragma once

#include <optional>

#include "base/Handle.h"
#include "game/play/HUDCounter.h"
#include "ui/GUIPanel.h"

namespace zx {

class FadeGUI;
class GameLoad;
class OverflowMenuGUI;

class PauseGUI final : public GUIPanel {
public:
    Handle<GameLoad> gameLoad;

    bool Paused() const { return paused_; }
    /// The counters, once the bar has started.
    const HUDCounter* HealthDisplay() const { return healthCounter_ ? &*healthCounter_ : nullptr; }
    const HUDCounter* ScoreDisplay() const { return scoreCounter_ ? &*scoreCounter_ : nullptr; }
    /// Whether the bar shows the died text.
    bool ShowsDied() const { return !alive_ && wasAlive_; }

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    Rect GetRect(Rect safeRect, Rect screenRect) override;
    const gui::Style& GetStyle() override;
    void WindowGUI() override;

private:
    friend struct PauseRoutines;
    void PauseGame();
    void Resume();

    Handle<OverflowMenuGUI> pauseMenu_;
    Handle<FadeGUI> fade_;
    bool paused_ = false;
    bool wasAlive_ = false;
    bool alive_ = false;
    std::optional<HUDCounter> healthCounter_, scoreCounter_;
};

}  // namespace zx
