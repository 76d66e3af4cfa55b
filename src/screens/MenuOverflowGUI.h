// The main menu's top bar: one overflow button at the top right, whose menu opens help, the about
// box and the app's web pages.
#pragma once

#include <string>

#include "ui/GUIPanel.h"

namespace zx {

class MenuOverflowGUI : public GUIPanel {
public:
    std::string creditsText;  // what the app is made with, shown in the about box

    /// The device lines of the about box: build, resolution, density and sound output.
    static std::string SystemInfo();

protected:
    void OnEnable() override;
    void Start() override;
    Rect GetRect(Rect safeRect, Rect screenRect) override;
    const gui::Style& GetStyle() override;
    void WindowGUI() override;

private:
    void OpenMenu();
};

}  // namespace zx
