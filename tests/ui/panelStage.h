// A scene with a GUI manager and the GUI running, on a screen of a chosen size, driven by
// made-up touches and keys: what the panel tests stand on.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/gui/GuiSystem.h"
#include "engine/scene/Engine.h"
#include "ui/GUIManager.h"
#include "ui/GUIPanel.h"

namespace zx::testing {

class PanelStage {
public:
    explicit PanelStage(Vec2i size = {1280, 720}, bool touch = true, float dpi = 160) {
        screen.width = size.x, screen.height = size.y, screen.dpi = dpi;
        screen.safeArea = {0, 0, float(size.x), float(size.y)};
        engine.input.touchSupported = touch;
        engine.RegisterScene("panels", [this](Scene& scene) {
            manager = &scene.CreateObject("gui").AddComponent<GUIManager>();
            manager->screen = [this] { return screen; };
        });
        engine.LoadSceneNow("panels");
        Frame();
    }

    Engine engine;
    gui::GuiSystem system{engine, [this] { return Vec2i(screen.width, screen.height); }};
    platform::ScreenMetrics screen;
    GUIManager* manager = nullptr;

    template <class T>
    T& Open() {
        return GUIPanel::GUIObject()->AddComponent<T>();
    }

    void Frame(int n = 1) {
        for (int i = 0; i < n; i++) engine.RunFrame(1.0f / 60);
    }
    void Feed(Vec2 p, TouchPhase phase, int finger = 1) {
        Touch t;
        t.fingerId = finger;
        t.position = p;
        t.phase = phase;
        engine.input.FeedTouch(t);
        Frame();
    }
    void Down(Vec2 p) { Feed(p, TouchPhase::Began); }
    void Move(Vec2 p) { Feed(p, TouchPhase::Moved); }
    void Up(Vec2 p) { Feed(p, TouchPhase::Ended); }
    void Tap(Vec2 p) {
        Down(p);
        Up(p);
        Frame();
    }
    /// A one-finger drag in `steps` frames of equal movement, then the release.
    void Drag(Vec2 from, Vec2 to, int steps = 10) {
        Down(from);
        for (int i = 1; i <= steps; i++) Move(glm::mix(from, to, float(i) / float(steps)));
        Up(to);
    }
    void PressKey(const std::string& key) {
        engine.input.FeedKey(key, true);
        Frame();
        engine.input.FeedKey(key, false);
        Frame();
    }

    /// The topmost control of that name on screen, in pixels; fails the test when there is none.
    Rect Control(const std::string& name) const {
        const auto& controls = system.gui.Controls();
        for (auto it = controls.rbegin(); it != controls.rend(); ++it)
            if (it->name == name) return it->rect;
        ADD_FAILURE() << "no control named " << name;
        return {};
    }
    bool Shows(const std::string& name) const {
        for (const auto& c : system.gui.Controls())
            if (c.name == name) return true;
        return false;
    }
    bool ShowsText(const std::string& text) const {
        for (const auto& t : system.gui.Texts())
            if (t.text == text) return true;
        return false;
    }
    void TapControl(const std::string& name) { Tap(Control(name).Center()); }
};

}  // namespace zx::testing
