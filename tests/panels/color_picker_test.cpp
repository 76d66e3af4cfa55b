// The colour picker: its HSV form, when it calls its handler, and its alpha slider.
#include <gtest/gtest.h>

#include "paintStage.h"
#include "panels/paint/ColorPickerGUI.h"

namespace zx::testing {
namespace {

TEST(ColorPicker, HsvFollowsTheColourBothWays) {
    struct Case {
        Color rgb;
        Vec3 hsv;
    } cases[] = {{{1, 0, 0}, {0, 1, 1}},
                 {{0, 1, 0}, {1.0f / 3, 1, 1}},
                 {{0, 0, 1}, {2.0f / 3, 1, 1}},
                 {{1, 0, 1}, {5.0f / 6, 1, 1}},
                 {{0.5f, 0.5f, 0.5f}, {0, 0, 0.5f}},
                 {{0, 0, 0}, {0, 0, 0}},
                 {{0.8f, 0.4f, 0.2f}, {1.0f / 18, 0.75f, 0.8f}}};
    for (const Case& c : cases) {
        Vec3 hsv = ColorPickerGUI::RGBToHSV(c.rgb);
        EXPECT_NEAR(hsv.x, c.hsv.x, 1e-5) << c.rgb.r << " " << c.rgb.g << " " << c.rgb.b;
        EXPECT_NEAR(hsv.y, c.hsv.y, 1e-5);
        EXPECT_NEAR(hsv.z, c.hsv.z, 1e-5);
        Color back = ColorPickerGUI::HSVToRGB(hsv.x, hsv.y, hsv.z, 0.25f);
        EXPECT_NEAR(back.r, c.rgb.r, 1e-5);
        EXPECT_NEAR(back.g, c.rgb.g, 1e-5);
        EXPECT_NEAR(back.b, c.rgb.b, 1e-5);
        EXPECT_EQ(back.a, 0.25f);
    }
}

TEST(ColorPicker, CallsItsHandlerOnlyWhenASliderMoves) {
    PaintStage stage("picker");
    std::vector<Color> handed;
    auto& picker = stage.Open<ColorPickerGUI>();
    picker.handler = [&](Color c) { handed.push_back(c); };
    picker.SetColor(Color(0.8f, 0.4f, 0.2f, 0.7f));
    stage.Frame(5);
    EXPECT_TRUE(handed.empty());
    EXPECT_TRUE(picker.showCloseButton);

    // Alpha is left alone without its slider, whatever position is reported.
    picker.SlidersMoved(0.5f, picker.saturation, picker.value, 0.9f);
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].a, 0.7f);
    EXPECT_NEAR(handed[0].b, 0.8f, 1e-5);  // a half turn of hue makes the orange blue

    // With it, the left end is opaque and the right end clear.
    picker.includeAlpha = true;
    stage.Frame(3);
    EXPECT_EQ(handed.size(), 1u);  // merely drawn with alpha, nothing changed
    picker.SlidersMoved(picker.hue, picker.saturation, picker.value, 0);
    EXPECT_EQ(handed.back().a, 1);
    picker.SlidersMoved(picker.hue, picker.saturation, picker.value, 1);
    EXPECT_EQ(handed.back().a, 0);
    EXPECT_EQ(handed.size(), 3u);
    // The swatch shows the colour, transparency included.
    EXPECT_EQ(picker.colorTexture->Pixel(0, 0) >> 24, 0u);
}

}  // namespace
}  // namespace zx::testing
