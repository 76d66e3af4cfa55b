// Picks a colour by hue, saturation and value sliders (and alpha when asked), over a swatch.
#pragma once

#include <functional>

#include "engine/gui/Texture.h"
#include "engine/render/Color.h"
#include "ui/GUIPanel.h"

namespace zx {

class ColorPickerGUI final : public GUIPanel {
public:
    static constexpr int PREVIEW_SIZE = 250;

    Color color{1, 1, 1, 1};
    float hue = 0, saturation = 0, value = 1;
    /// Receives the colour after each change; may be empty.
    std::function<void(Color)> handler;
    bool includeAlpha = false;

    /// Sets the colour and its HSV form together.
    void SetColor(Color c);

protected:
    Rect GetRect(Rect safeRect, Rect screenRect) override;
    void WindowGUI() override;
};

}  // namespace zx
