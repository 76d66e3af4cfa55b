// Layout functions and derived label styles shared by every panel. All rectangles are GUI units.
#pragma once

#include <functional>
#include <string>

#include "engine/gui/Controls.h"
#include "engine/gui/Scopes.h"

namespace zx::GUIUtils {

/// A rectangle of that size centred on a point; a maximum of -1 does not limit.
Rect CenterRect(float centerX, float centerY, float width, float height, float maxWidth = -1, float maxHeight = -1);
/// The same limits, centred horizontally on `centerX` with its top at `y`.
Rect HorizCenterRect(float centerX, float y, float width, float height, float maxWidth = -1, float maxHeight = -1);

/// The label styles derived from the panels' skin, made the first time they are asked for.
const gui::Style& LabelWordWrapped();
const gui::Style& LabelCentered();
const gui::Style& LabelHorizCentered();
/// A world's name on a button, as lists of worlds show it: the large button, its content
/// middle-left and cut where it runs out.
const gui::Style& WorldButtonStyle();

/// The caption of an icon button, set apart from its icon; and of a menu item.
gui::Content PadContent(std::string_view text, gui::Image image);
gui::Content MenuContent(std::string_view text, gui::Image image);

/// A layout button; when `highlight` is set it is drawn on, and still returns true when clicked.
bool HighlightedButton(const gui::Content& content, const gui::Style& style, bool highlight = true,
                       const gui::Options& options = {});
bool HighlightedButton(const gui::Content& content, bool highlight = true, const gui::Options& options = {});

/// Lays out `content` as a row (or a column) drawn in `style` that is clicked as one button.
bool ButtonHorizontal(const std::function<void()>& content, const gui::Style& style, const gui::Options& options = {});
bool ButtonVertical(const std::function<void()>& content, const gui::Style& style, const gui::Options& options = {});

/// A column (or a row) that cuts off what does not fit instead of growing: a scroll view that
/// never scrolls, with no bar and no background.
class [[nodiscard]] Clipped {
public:
    explicit Clipped(bool horizontal = false, const gui::Options& options = {});

private:
    Vec2 offset_{0};
    gui::ScrollView view_;
};

/// A number written with a point, as the device shows numbers: with its own decimal mark.
std::string DeviceNumber(std::string number);

/// Draws what follows faded: disables the GUI, or when it is already disabled halves the alpha
/// of its colour, so that disabled content within disabled content is fainter still.
void ShowDisabled();

}  // namespace zx::GUIUtils
