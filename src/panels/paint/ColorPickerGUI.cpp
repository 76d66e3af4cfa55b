/*
 * Holds one colour in two forms, RGB for the handler and the swatch, HSV for the sliders. SetColor
 * derives HSV from RGB; a moved slider goes the other way, then calls the handler and refills the
 * ramps. The HSV form is stored and not worked out again at each draw, because grey has no hue and
 * black has neither hue nor saturation: dragging the value to zero would otherwise throw the other
 * sliders back to zero.
 */
#include "panels/paint/ColorPickerGUI.h"

#include <algorithm>
#include <cmath>

#include "engine/gui/Controls.h"
#include "engine/gui/Scopes.h"

namespace zx {

namespace {

gui::Color ToGui(Color c) {
    return {c.r, c.g, c.b, c.a};
}

gui::Style RampStyle() {
    gui::Style s = GUIPanel::guiSkin.horizontalSlider;
    s.name += "_ramp";
    s.borderWidth = 0;
    s.radius = 0;
    s.normal.border = s.hover.border = s.active.border = gui::Color::Clear();
    return s;
}

// Samples the colour at i / 256, so the last pixel stands for 255/256 and not quite 1. The texture
// is made once and refilled in place afterwards. All three states share the picture, so the ramp
// stays visible while it is touched.
void FillRamp(gui::TexturePtr& texture, gui::Style& style, const std::function<Color(float)>& colorAt) {
    if (!texture) texture = std::make_shared<gui::Texture>(ColorPickerGUI::SLIDER_TEXTURE_WIDTH, 1);
    for (int i = 0; i < ColorPickerGUI::SLIDER_TEXTURE_WIDTH; i++)
        texture->SetPixel(i, 0, ToGui(colorAt(float(i) / ColorPickerGUI::SLIDER_TEXTURE_WIDTH)));
    texture->Apply();
    style.normal.picture = style.hover.picture = style.active.picture = texture;
}

/// Light and dark squares, four to a side.
const gui::TexturePtr& Checker() {
    static const gui::TexturePtr checker = [] {
        auto t = std::make_shared<gui::Texture>(4, 4, gui::Texture::Filter::Point);
        // An odd x + y gives the light grey: (0, 0) is dark and (1, 0) is light. The point filter
        // keeps the squares sharp when they are stretched over the swatch.
        for (int y = 0; y < 4; y++)
            for (int x = 0; x < 4; x++)
                t->SetPixel(x, y, (x + y) % 2 ? gui::Color(0.8f, 0.8f, 0.8f) : gui::Color(0.45f, 0.45f, 0.45f));
        t->Apply();
        return t;
    }();
    return checker;
}

}  // namespace

// The largest channel picks the third of the colour wheel, and the other two give the offset
// within it. For (1, 0, 0.5) the red branch gives -0.5, divided by 6 about -0.083, and adding 1
// makes the hue about 0.917. Grey has no spread and gets hue 0; black also gets saturation 0,
// which avoids a division by zero.
Vec3 ColorPickerGUI::RGBToHSV(Color c) {
    float max = std::max({c.r, c.g, c.b}), min = std::min({c.r, c.g, c.b});
    float delta = max - min;
    float h = 0;
    if (delta > 0) {
        if (max == c.r)
            h = std::fmod((c.g - c.b) / delta, 6.0f);
        else if (max == c.g)
            h = (c.b - c.r) / delta + 2;
        else
            h = (c.r - c.g) / delta + 4;
        h /= 6;
        if (h < 0) h += 1;
    }
    float s = max > 0 ? delta / max : 0;
    return {h, s, max};
}

// The hue wraps, so 1 gives the same red as 0. For hue 0.5 with full saturation and value, the
// sector is 3 and f is 0, so p is 0 and q is 1, and case 3 returns (0, 1, 1).
Color ColorPickerGUI::HSVToRGB(float h, float s, float v, float alpha) {
    h = h - std::floor(h);
    float sector = h * 6;
    // The remainder also covers a tiny negative hue, which the wrap above can round up to exactly
    // 1, making sector 6.
    int i = int(sector) % 6;
    float f = sector - std::floor(sector);
    float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (i) {
        case 0: return {v, t, p, alpha};
        case 1: return {q, v, p, alpha};
        case 2: return {p, v, t, alpha};
        case 3: return {p, q, v, alpha};
        case 4: return {t, p, v, alpha};
        default: return {v, p, q, alpha};
    }
}

void ColorPickerGUI::OnEnable() {
    showCloseButton = true;
    GUIPanel::OnEnable();
}

Rect ColorPickerGUI::GetRect(Rect safeRect, Rect) {
    GUIPanel* left = leftPanel.Get();
    GUIPanel* top = topPanel.Get();
    float x = left ? left->panelRect.XMax() : safeRect.x;
    float y = top ? top->panelRect.YMax() : safeRect.y;
    return {x, y, 1080, 0};
}

void ColorPickerGUI::SetColor(Color c) {
    color = c;
    Vec3 hsv = RGBToHSV(c);
    hue = hsv.x, saturation = hsv.y, value = hsv.z;
    UpdateTexture();
}

void ColorPickerGUI::CallHandler() {
    if (handler) handler(color);
}

// Before the first draw there are no slider styles, so only the swatch is filled. Each ramp varies
// its own component and holds the others at their current values, which is why one moved slider
// means refilling all of them.
void ColorPickerGUI::UpdateTexture() {
    if (!colorTexture) colorTexture = std::make_shared<gui::Texture>(1, 1);
    colorTexture->SetPixel(0, 0, ToGui(color));
    colorTexture->Apply();
    if (hueSliderStyle)
        FillRamp(hueTexture, *hueSliderStyle, [this](float x) { return HSVToRGB(x, saturation, value); });
    if (saturationSliderStyle)
        FillRamp(saturationTexture, *saturationSliderStyle, [this](float x) { return HSVToRGB(hue, x, value); });
    if (valueSliderStyle)
        FillRamp(valueTexture, *valueSliderStyle, [this](float x) { return HSVToRGB(hue, saturation, x); });
    if (alphaSliderStyle)
        FillRamp(alphaTexture, *alphaSliderStyle, [this](float x) { return Color(color.r, color.g, color.b, 1 - x); });
}

void ColorPickerGUI::SlidersMoved(float newHue, float newSaturation, float newValue, float alphaPosition) {
    // An untouched slider gives back exactly what it was given; 1 - (1 - a) need not be a.
    float newAlpha = includeAlpha && alphaPosition != 1 - color.a ? 1 - alphaPosition : color.a;
    // Called after every draw, so this return keeps the handler quiet until something moves.
    if (newHue == hue && newSaturation == saturation && newValue == value && newAlpha == color.a) return;
    hue = newHue, saturation = newSaturation, value = newValue;
    color = HSVToRGB(hue, saturation, value, newAlpha);
    // The ramps are refilled after the handler, so they also show a colour it may have set itself.
    CallHandler();
    UpdateTexture();
}

void ColorPickerGUI::WindowGUI() {
    if (!hueSliderStyle || !saturationSliderStyle || !valueSliderStyle || !alphaSliderStyle) {
        const gui::Style ramp = RampStyle();
        hueSliderStyle = ramp;
        saturationSliderStyle = ramp;
        valueSliderStyle = ramp;
        alphaSliderStyle = ramp;
        // Earlier calls found no styles to fill, so the ramps are filled now, before the sliders
        // are drawn.
        UpdateTexture();
    }
    const gui::Style& thumb = guiSkin.horizontalSliderThumb;
    // Starting from the current values makes an alpha slider that is not drawn count as unmoved.
    float newHue = hue, newSaturation = saturation, newValue = value, alphaPosition = 1 - color.a;
    {
        gui::Row row;
        {
            gui::Column column({.minWidth = 0, .expandWidth = true, .expandHeight = false});
            // The smaller top gap wins back part of the room that the alpha slider takes.
            gui::Space(includeAlpha ? 12 : 40);
            newHue = gui::Slider(hue, 0, 1, {.minWidth = 0}, hueSliderStyle.value(), thumb);
            gui::Space(40);
            newSaturation = gui::Slider(saturation, 0, 1, {.minWidth = 0}, saturationSliderStyle.value(), thumb);
            gui::Space(40);
            newValue = gui::Slider(value, 0, 1, {.minWidth = 0}, valueSliderStyle.value(), thumb);
            if (includeAlpha) {
                gui::Space(40);
                // The ramp runs from opaque on the left to clear on the right.
                alphaPosition = gui::Slider(1 - color.a, 0, 1, {.minWidth = 0}, alphaSliderStyle.value(), thumb);
            }
        }
        gui::Space(24);
        Rect swatch = gui::GetRect(Vec2(PREVIEW_SIZE), gui::Style::None(),
                                   {.width = PREVIEW_SIZE, .height = PREVIEW_SIZE, .expandWidth = false});
        // A checked ground shows through a colour that is not opaque.
        if (includeAlpha) gui::DrawTexture(swatch, Checker());
        gui::DrawTexture(swatch, colorTexture);
        gui::Space(8);
    }
    // Called once the row and column have closed, so the handler does not run in the middle of the
    // layout.
    SlidersMoved(newHue, newSaturation, newValue, alphaPosition);
    gui::Space(30);
}

}  // namespace zx
