// The four named styles that panels draw headings and buttons with, looked up once in a skin.
#pragma once

#include "engine/gui/Style.h"

namespace zx {

struct GUIStyleSet {
    gui::Style labelTitle;   // headings inside panels
    gui::Style buttonTab;    // tab buttons
    gui::Style buttonLarge;  // action-bar buttons, menu items
    gui::Style buttonSmall;  // dialog buttons

    /// A skin without one of the names gives the skin's empty style for it.
    explicit GUIStyleSet(const gui::Skin& skin)
        : labelTitle(skin.Find("label_title")),
          buttonTab(skin.Find("button_tab")),
          buttonLarge(skin.Find("button_large")),
          buttonSmall(skin.Find("button_small")) {}
};

}  // namespace zx
