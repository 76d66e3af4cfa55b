// Picks a colour by hue, saturation and value sliders (and alpha when asked), over a swatch.
//
// Opened as a panel of its own, the opener sets `title`, calls SetColor and sets `handler`; the
// title row's Done closes it. Embedded in another panel, the owner adds it, disables it at once
// and calls WindowGUI inside its own drawing.
#pragma once

#include <functional>

#include "engine/gui/Texture.h"
#include "engine/render/Color.h"
#include "ui/GUIPanel.h"

namespace zx {

class ColorPickerGUI final : public GUIPanel {
public:
    static constexpr int PREVIEW_SIZE = 250;
    static constexpr int SLIDER_TEXTURE_WIDTH = 256;

    Color color{1, 1, 1, 1};
    float hue = 0, saturation = 0, value = 1;
    gui::TexturePtr colorTexture;
    gui::TexturePtr hueTexture, saturationTexture, valueTexture, alphaTexture;
    /// Copies of the skin's slider track without borders, made on the first draw.
    std::optional<gui::Style> hueSliderStyle, saturationSliderStyle, valueSliderStyle, alphaSliderStyle;
    /// Receives the colour after each change; may be empty.
    std::function<void(Color)> handler;
    bool includeAlpha = false;

    /// Sets the colour and its HSV form together; calls no handler.
    void SetColor(Color c);
    void CallHandler();
    /// Takes the sliders' positions after a draw (the alpha slider's is 1 - alpha, and counts
    /// only with `includeAlpha`): recolours and calls the handler when any of them moved.
    void SlidersMoved(float newHue, float newSaturation, float newValue, float alphaPosition);
    /// Refills the swatch and the slider ramps from the current colour.
    void UpdateTexture();
    void WindowGUI() override;

    /// Hue, saturation and value, each in [0, 1], of an RGB colour; and back. Alpha is kept.
    static Vec3 RGBToHSV(Color c);
    static Color HSVToRGB(float h, float s, float v, float alpha = 1);

protected:
    void OnEnable() override;
    Rect GetRect(Rect safeRect, Rect screenRect) override;
};

}  // namespace zx
