// The controls, as free functions of the current GUI. Each one either takes a rectangle, or asks
// the layout for one (the forms with Options). An untouched control returns exactly what it was
// given; a control that the user changed returns the new value in the event in which it changed.
//
//     gui::Label("Speed");
//     speed = gui::Slider(speed, 0, 10);
//     if (gui::Button(gui::Content("  Play", gui::Icon("play")), skin.button, {.expandWidth = false})) Play();
#pragma once

#include <functional>
#include <span>
#include <string>

#include "engine/gui/Gui.h"

namespace zx::gui {

inline Skin& CurrentSkin() {
    return Gui::Current().skin;
}

// Reserved space.
/// A rectangle of the layout for something of that size; draws nothing.
Rect GetRect(Vec2 size, const Style& style = Style::None(), const Options& options = {});
/// A rectangle of the layout large enough for `content` in `style`.
Rect GetRect(const Content& content, const Style& style, const Options& options = {});
/// The rectangle of the last control or group, in the current coordinates.
Rect LastRect();
/// Fixed space along the current row or column.
void Space(float units);
/// Space that takes what the others leave.
void FlexibleSpace();

// Passive controls.
void Label(const Content& content, const Style& style = CurrentSkin().label, const Options& options = {});
void Label(Rect rect, const Content& content, const Style& style = CurrentSkin().label);
void Box(const Content& content, const Style& style = CurrentSkin().box, const Options& options = {});
void Box(Rect rect, const Content& content, const Style& style = CurrentSkin().box);

// Buttons.
bool Button(const Content& content, const Style& style = CurrentSkin().button, const Options& options = {});
bool Button(Rect rect, const Content& content, const Style& style = CurrentSkin().button);
/// A button whose look follows `value` (the style's on states); returns the value flipped when
/// clicked.
bool Toggle(bool value, const Content& content, const Style& style = CurrentSkin().toggle, const Options& options = {});
bool Toggle(Rect rect, bool value, const Content& content, const Style& style = CurrentSkin().toggle);
/// A square that shows a tick, and a caption beside it. The frame's report names it by its
/// caption, or by `name` when its caption is drawn apart (a label at the start of its row).
bool CheckBox(bool value, const Content& caption, const Options& options = {}, std::string_view name = {});
/// One cell per content, `columns` to a row; the selected one drawn on. Returns the cell clicked.
int SelectionGrid(int selected, std::span<const Content> cells, int columns, const Style& style = CurrentSkin().button,
                  const Options& options = {});
/// Draws `content` laid out as a row (or a column) in `style`, then an invisible button over it.
/// Buttons inside the group take their own presses first. True when the group was clicked.
bool ButtonRow(const std::function<void()>& content, const Style& style = CurrentSkin().button,
               const Options& options = {});
bool ButtonColumn(const std::function<void()>& content, const Style& style = CurrentSkin().button,
                  const Options& options = {});

// Values.
/// A horizontal slider between `low` and `high`; a value outside the range is returned as it
/// is until the thumb is moved.
float Slider(float value, float low, float high, const Options& options = {},
             const Style& track = CurrentSkin().horizontalSlider,
             const Style& thumb = CurrentSkin().horizontalSliderThumb);
/// A track whose normal state has a picture shows the picture whole (a colour ramp); otherwise
/// the part left of the thumb is drawn in the track's on state.
float Slider(Rect rect, float value, float low, float high, const Style& track = CurrentSkin().horizontalSlider,
             const Style& thumb = CurrentSkin().horizontalSliderThumb);
/// A one-line text field: a tap gives it the keyboard and places the caret, a drag selects,
/// a double tap selects everything; typing replaces the selection; Left, Right, Home, End,
/// Delete and Backspace edit; Ctrl with A, C, X, V select all, copy, cut and paste. Return
/// gives the keyboard up.
std::string TextField(const std::string& text, const Style& style = CurrentSkin().textField,
                      const Options& options = {});
std::string TextField(Rect rect, const std::string& text, const Style& style = CurrentSkin().textField);

// Pictures.
void DrawTexture(Rect rect, const TexturePtr& texture, ScaleMode mode = ScaleMode::Stretch,
                 Color tint = Color::White());
/// Draws a texture with a texture coordinate for each corner of the rectangle (top-left,
/// top-right, bottom-right, bottom-left): (0, 0) is the picture's top-left pixel.
void DrawTexture(Rect rect, const TexturePtr& texture, const Vec2 (&uv)[4], Color tint = Color::White());
/// Draws an icon of the icon font centred in a rectangle.
void DrawIcon(Rect rect, std::string_view name, float size, Color tint = Color::White());

}  // namespace zx::gui
