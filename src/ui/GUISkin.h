// The app's skin: one dark theme with one accent colour, rounded corners and even spacing. Every
// scene's GUI manager starts from it. Besides the engine's standard styles it holds the named
// styles that panels ask for: "label_title", "button_tab", "button_large", "button_small" and
// "fade" (the backdrop of full-screen pages).
#pragma once

#include "engine/gui/Style.h"

namespace zx {

/// Builds the skin, on the engine's dark theme and its accent; cheap enough to call once a scene.
gui::Skin MakeZumbrixSkin();

}  // namespace zx
