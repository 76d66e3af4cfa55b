// A backdrop over the whole screen, with an optional picture in its middle. It is held open and
// takes no focus, so the panels below it stay usable and undimmed; a tap on it closes nothing.
#pragma once

#include "engine/gui/Texture.h"
#include "ui/GUIPanel.h"

namespace zx {

class FadeGUI : public GUIPanel {
public:
    gui::TexturePtr background;
    float backgroundWidth = 0, backgroundHeight = 0;  // GUI units

protected:
    void OnEnable() override;
    Rect GetRect(Rect safeRect, Rect screenRect) override;
    const gui::Style& GetStyle() override;
    void WindowGUI() override;
};

}  // namespace zx
