// The controls that every top bar draws with: the editor's action bar and its mode bars, the main
// menu's bar, the receive screen, the pause bar and the counters. One look for all of them.
#pragma once

#include <string_view>

#include "engine/gui/Gui.h"

namespace zx {

/// A large button showing the icon (or the text), not expanding in width; true when clicked.
bool ActionBarButton(const gui::Image& icon);
bool ActionBarButton(std::string_view text);
/// The same button drawn pressed, to mark the bar's main action.
bool HighlightedActionBarButton(const gui::Image& icon);
/// A short text in the bar's label look; nothing when the text is empty.
void ActionBarLabel(std::string_view text);

/// The height of a large button: its style's fixed height, or what an icon and the padding need.
float LargeButtonHeight();

/// The large button look with its text centred both ways, on the box's background and border.
const gui::Style& ActionBarLabelStyle();

}  // namespace zx
