// The main menu's top bar: one overflow button at the top right, whose menu opens help, the about
// box and the app's web pages.
#pragma once

#include <string>

#include "ui/GUIPanel.h"

namespace zx {

class MenuOverflowGUI : public GUIPanel {
public:
    /// The credits of the about box: the fonts the text is drawn in, and the libraries that the
    /// app's own engine is built on, each with its version.
    static std::string FontCredits();
    static std::string LibraryCredits();
    /// The about box's sources: what the asset pack says of itself; empty without a pack.
    static std::string PackInfo();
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
