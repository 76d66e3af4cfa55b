/*
 * Runs whole engine frames and records which GUI events reach a component's OnGUI. A scene with
 * one panel is loaded, a GuiSystem is attached to the same engine, and RunFrame then calls the
 * panel once for each event of the frame. Touches are fed to engine.input before the frame that
 * should deliver them, and the button's place comes from the controls the frame before has
 * recorded.
 */
#include "engine/gui/GuiSystem.h"

#include <gtest/gtest.h>

#include "engine/gui/Controls.h"
#include "engine/gui/Scopes.h"
#include "engine/scene/Engine.h"

namespace zx::gui::testing {
namespace {

// A panel that draws one window with a button and counts what it is asked to do.
class CountingPanel final : public Component {
public:
    std::vector<EventType> events;
    int clicks = 0;

protected:
    void OnGUI() override {
        Gui& gui = Gui::Current();
        events.push_back(gui.OriginalType());
        // The panel's own address serves as the window id, so two live panels cannot share one.
        Window w(reinterpret_cast<uintptr_t>(this), {100, 100, 300, 0}, gui.skin.window);
        clicks += Button("Press") ? 1 : 0;
    }
};

TEST(GuiSystem, DispatchesEveryGuiEventToThePanelsAfterTheSceneDraws) {
    Engine engine;
    CountingPanel* panel = nullptr;
    engine.RegisterScene("panels",
                         [&](Scene& scene) { panel = &scene.CreateObject("gui").AddComponent<CountingPanel>(); });
    engine.LoadSceneNow("panels");
    GuiSystem system(engine, [] { return Vec2i(1280, 720); });

    engine.RunFrame(1.0f / 60);
    EXPECT_EQ(panel->events, (std::vector<EventType>{EventType::Layout, EventType::Repaint}));

    Rect button = system.gui.Controls().at(0).rect;
    EXPECT_TRUE(system.OverWindow(button.Center()));
    EXPECT_FALSE(system.OverWindow({20, 20}));
    panel->events.clear();
    Touch t;
    t.position = button.Center();
    // The touch keeps its default phase, which arrives as TouchDown between Layout and Repaint.
    engine.input.FeedTouch(t);
    engine.RunFrame(1.0f / 60);
    EXPECT_EQ(panel->events, (std::vector<EventType>{EventType::Layout, EventType::TouchDown, EventType::Repaint}));
    t.phase = TouchPhase::Ended;
    engine.input.FeedTouch(t);
    engine.RunFrame(1.0f / 60);
    // The count covers press and release together, so a button that also fired on the press would
    // give 2.
    EXPECT_EQ(panel->clicks, 1);
}

}  // namespace
}  // namespace zx::gui::testing
