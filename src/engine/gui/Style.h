// How a control looks: named, copyable styles with a look for each state, and the skin that holds
// the standard styles and any named ones. All lengths are in GUI units.
#pragma once

#include <map>
#include <string>

#include "engine/gui/Color.h"
#include "engine/gui/Texture.h"

namespace zx::gui {

struct Edges {
    float left = 0, right = 0, top = 0, bottom = 0;

    static constexpr Edges All(float v) { return {v, v, v, v}; }
    static constexpr Edges Symmetric(float horizontal, float vertical) {
        return {horizontal, horizontal, vertical, vertical};
    }
    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
};

/// Where content sits inside its rectangle.
enum class Anchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// How an image and a text share a control.
enum class ImagePosition { ImageLeft, ImageAbove, ImageOnly, TextOnly };

/// The look of one state: a background shape (colour, border) or picture, and the colour of text
/// and icons. A clear background draws nothing.
struct StyleState {
    Color background = Color::Clear();
    Color border = Color::Clear();
    Color text = Color::White();
    TexturePtr picture;  // stretched over the rectangle instead of the background shape
};

struct Style {
    std::string name;
    // States: `on` ones are used while a toggle is on; `active` while pressed; `focused` while a
    // text field has the keyboard. `hover` follows the mouse where there is one.
    StyleState normal, hover, active, focused, onNormal, onHover, onActive;

    Edges margin, padding;
    float radius = 0;       // corner radius of the background
    float borderWidth = 0;  // drawn inside the rectangle in the state's border colour
    float fontSize = 32;
    bool bold = false, italic = false;
    float iconSize = 0;  // 0: 1.25 times the font size
    Anchor alignment = Anchor::UpperLeft;
    ImagePosition imagePosition = ImagePosition::ImageLeft;
    bool wordWrap = false;
    bool clipContent = false;  // cut text that overflows the rectangle
    Vec2 contentOffset{0};
    // Layout defaults, which layout options override. 0 means not fixed.
    float fixedWidth = 0, fixedHeight = 0;
    bool stretchWidth = false, stretchHeight = false;

    /// The look of a state, given whether the control is on, pressed and under the pointer.
    const StyleState& StateFor(bool on, bool pressed, bool hovered, bool focusedNow = false) const;
    float IconSize() const { return iconSize > 0 ? iconSize : fontSize * 1.25f; }

    /// The empty style: no background, no padding, no margin; what a missing name finds.
    static const Style& None();
};

/// The standard styles and any number of named ones. A copy is independent of the original.
struct Skin {
    Style box, button, toggle, checkBox, label, textField, window, horizontalSlider, horizontalSliderThumb,
        scrollIndicator;
    Color selectionColor = Color::Hex(0x4a90e2, 0.45f);
    Color caretColor = Color::White();
    std::map<std::string, Style, std::less<>> custom;

    /// The style of that name among the standard ones and the custom ones; the empty style when
    /// there is none.
    const Style& Find(std::string_view name) const;
    void Add(Style style) { custom[style.name] = std::move(style); }

    /// A dark skin with one accent colour, rounded corners and soft shades. White text reads on
    /// the default accent at better than 4.5:1.
    static Skin Dark(Color accent = Color::Hex(0x2c6ad6));
};

}  // namespace zx::gui
