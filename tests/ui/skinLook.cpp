// The skin's promises: legible text in every state, the named styles panels ask for, and an icon
// for every field of the icon set.
#include <cmath>
#include <map>

#include <gtest/gtest.h>

#include "engine/gui/Fonts.h"
#include "ui/GUIIconSet.h"
#include "ui/GUISkin.h"
#include "ui/GUIStyleSet.h"

namespace zx {
namespace {

// Undoes the screen's colour curve before weighting the channels, so a channel of 0.5 counts as
// about 0.21. Alpha is ignored, so a translucent colour has to go through Over first.
float Luminance(gui::Color c) {
    auto channel = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
}

// The order of the two colours does not matter. Equal colours give 1, and white on black gives
// 1.05 / 0.05 = 21; the added 0.05 also keeps the divisor above zero for black.
float Contrast(gui::Color a, gui::Color b) {
    float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

/// A colour laid over another, as the painter blends it.
gui::Color Over(gui::Color top, gui::Color below) {
    // An alpha of 0 leaves the lower colour and 1 the upper one; white at 0.25 over black becomes
    // a grey of 0.25. The result is made opaque, as Luminance expects.
    return below.Lerp(top, top.a).WithAlpha(1);
}

// The app's skin, and the engine's plain one, which the on-screen keyboard's entry box draws with.
TEST(Skin, TextReadsAtLeastFourAndAHalfToOneInEveryStateOfEveryStyle) {
    gui::Skin skin = MakeZumbrixSkin(), plain = gui::Skin::Dark();
    // The window's background stands for what lies beneath every style, those of the plain skin
    // included.
    gui::Color surface = skin.window.normal.background;
    // Holds pointers into the two skins, which must therefore stay alive and in place until the
    // loop ends.
    std::vector<const gui::Style*> styles = {&skin.button,     &skin.toggle, &skin.label,    &skin.textField,
                                             &skin.box,        &skin.window, &skin.checkBox, &plain.button,
                                             &plain.textField, &plain.label, &plain.checkBox};
    for (const char* name : {"label_title", "button_tab", "button_large", "button_small"})
        styles.push_back(&skin.Find(name));
    for (const gui::Style* style : styles) {
        // Eight combinations for each of the 15 styles, also those a user seldom meets, such as
        // on, pressed and hovered together.
        for (bool on : {false, true})
            for (bool pressed : {false, true})
                for (bool hovered : {false, true}) {
                    const gui::StyleState& s = style->StateFor(on, pressed, hovered);
                    // A background may be partly or wholly clear, so the text is measured against
                    // what shows through and not against the style's own colour.
                    gui::Color background = Over(s.background, surface);
                    EXPECT_GE(Contrast(s.text, background), 4.5f)
                        << style->name << (on ? " on" : "") << (pressed ? " pressed" : "")
                        << (hovered ? " hovered" : "");
                }
        // The fourth argument is the focus, tried here with the other three off.
        const gui::StyleState& focused = style->StateFor(false, false, false, true);
        EXPECT_GE(Contrast(focused.text, Over(focused.background, surface)), 4.5f) << style->name << " focused";
    }
}

TEST(Skin, StatesDifferSoThatHoverPressAndOnShow) {
    gui::Skin skin = MakeZumbrixSkin();
    for (const gui::Style* b :
         std::vector<const gui::Style*>{&skin.button, &skin.Find("button_large"), &skin.Find("button_small")}) {
        // Compares backgrounds alone: a state that changed just its text colour would fail here.
        EXPECT_NE(b->normal.background, b->hover.background) << b->name;
        EXPECT_NE(b->normal.background, b->active.background) << b->name;
        EXPECT_NE(b->normal.background, b->onNormal.background) << b->name;
        EXPECT_GT(b->radius, 0) << b->name;
    }
}

TEST(Skin, ProvidesTheFourNamedStylesOfTheStyleSet) {
    GUIStyleSet set(MakeZumbrixSkin());
    EXPECT_EQ(set.labelTitle.name, "label_title");
    EXPECT_EQ(set.buttonTab.name, "button_tab");
    EXPECT_EQ(set.buttonLarge.name, "button_large");
    EXPECT_EQ(set.buttonSmall.name, "button_small");
    // A skin without named styles still yields a style called "none", so asking for a missing one
    // does not fail.
    GUIStyleSet bare{gui::Skin{}};
    EXPECT_EQ(bare.buttonLarge.name, "none");
}

TEST(IconSet, EveryFieldHasAnIconThatDrawsAndTheEmptySetHasNone) {
    const char* fields[] = {"close",
                            "x",
                            "next",
                            "create",
                            "applySelection",
                            "clearSelection",
                            "paint",
                            "play",
                            "overflow",
                            "world",
                            "help",
                            "helpCircle",
                            "done",
                            "rotateLeft",
                            "rotateRight",
                            "flipHorizontal",
                            "flipVertical",
                            "about",
                            "select",
                            "entityTag",
                            "target",
                            "rename",
                            "copy",
                            "delete",
                            "share",
                            "bevel",
                            "no",
                            "pause",
                            "restart",
                            "editor",
                            "playAudio",
                            "reddit",
                            "youTube",
                            "undo",
                            "import",
                            "fill",
                            "draw",
                            "singleObject",
                            "objectType",
                            "behavior",
                            "newTexture",
                            "worldImport",
                            "newItem",
                            "website",
                            "donate",
                            "pan",
                            "orbit",
                            "sensor",
                            "random",
                            "baseLayer",
                            "overlayLayer",
                            "plusOne",
                            "minusOne",
                            "color",
                            "camera",
                            "language",
                            "outgoing",
                            "incoming",
                            "model",
                            "alignBottom",
                            "alignCenter",
                            "alignTop",
                            "origin",
                            "greaterEqual",
                            "lessEqual",
                            "openFile",
                            "desktop",
                            "indoorLarge",
                            "floatingLarge",
                            "newWorldLarge",
                            "helpLarge",
                            "compassLarge",
                            "tag0",
                            "tag7",
                            "bevelQuarter",
                            "bevelHalf",
                            "bevelFull",
                            "bevelSquare",
                            "bevelFlat",
                            "bevelCurve",
                            "bevelStair2",
                            "bevelStair4"};
    // Guards the list above, which is kept by hand: 72 single icons, two of the tags and eight
    // bevels, 82 in all. A field added to the icon set is not tested until it is listed here and
    // counted.
    EXPECT_EQ(std::size(fields), 72u + 2 + 8);
    gui::FontSet& fonts = gui::FontSet::Shared();
    const GUIIconSet& icons = GUIIconSet::Standard();
    std::map<std::string, std::string> fieldOfIcon;  // two meanings must never share a picture
    for (const char* field : fields) {
        const gui::Image* image = icons.Find(field);
        // Ends the test on an unknown field, since the pointer is followed right after.
        ASSERT_NE(image, nullptr) << field;
        EXPECT_FALSE(image->icon.empty()) << field << " has no name";
        // emplace keeps the earlier entry when the icon is already there, so "it" points to the
        // field that had it first and the message can name both.
        auto [it, fresh] = fieldOfIcon.emplace(image->icon, field);
        EXPECT_TRUE(fresh) << field << " and " << it->second << " both show " << image->icon;
        // An icon is either a texture of its own or a name looked up in the icon font, and each
        // kind has its own check.
        if (image->texture) {
            // A drawn icon has ink and clear space both.
            bool ink = false, clear = false;
            // Every fourth pixel each way, a sixteenth of the picture, is enough to find both
            // kinds.
            for (int y = 0; y < image->texture->Height(); y += 4)
                for (int x = 0; x < image->texture->Width(); x += 4) {
                    // Alpha is the top byte of the packed pixel.
                    uint32_t alpha = image->texture->Pixel(x, y) >> 24;
                    // Soft edges, with an alpha from 1 to 200, count as neither, so a picture of
                    // faint haze alone would fail.
                    ink |= alpha > 200, clear |= alpha == 0;
                }
            EXPECT_TRUE(ink && clear) << field;
        } else if (fonts.HasIcons()) {
            // Glyph 0 means that the font lacks the icon. Where no icon font is loaded the lookup
            // is skipped, and the checks on names and duplicates still run.
            EXPECT_NE(fonts.IconGlyph(image->icon), 0u) << field << ": " << image->icon;
        }
    }
    // An unknown name gives null rather than an empty image, which is what makes the assertion in
    // the loop meaningful.
    EXPECT_EQ(icons.Find("nothing"), nullptr);
    EXPECT_TRUE(GUIIconSet().play.Empty());
}

}  // namespace
}  // namespace zx
