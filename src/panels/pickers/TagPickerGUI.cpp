/*
 * Draws eight tag buttons in two rows of four and works in two ways. In single mode a click passes
 * the tag's index to the handler and closes the picker. In multiple mode clicks flip bits in
 * multiSelection, and OnDestroy delivers the set.
 */
#include "panels/pickers/TagPickerGUI.h"

#include "engine/gui/Controls.h"
#include "engine/gui/Scopes.h"
#include "engine/scene/Scene.h"
#include "panels/pickers/PanelPlacement.h"
#include "ui/GUIUtils.h"

namespace zx {

namespace {

/// The skin's button with the tag shape large in it: eight of them fill the panel.
const gui::Style& TagButtonStyle() {
    static const gui::Style style = [] {
        gui::Style s = GUIPanel::guiSkin.button;
        s.iconSize = 96;
        s.alignment = gui::Anchor::MiddleCenter;
        s.margin = gui::Edges::All(6);
        return s;
    }();
    return style;
}

}  // namespace

void TagPickerGUI::Start() {
    // Single mode closes by picking, so the close button appears just where closing is how the
    // choice is confirmed.
    showCloseButton = multiple;
}

void TagPickerGUI::OnDestroy() {
    // A scene that ends takes the picker with it: that is no choice.
    if (!multiple || GetScene().TearingDown()) return;
    if (handler) handler(multiSelection);
}

Rect TagPickerGUI::GetRect(Rect safeRect, Rect) {
    Vec2 corner = BesideDockedBars(safeRect);
    return {corner.x, corner.y, 960, 540};
}

void TagPickerGUI::WindowGUI() {
    for (uint8_t first : {uint8_t(0), uint8_t(4)}) {
        gui::Row row({.expandHeight = true});
        for (uint8_t tag = first; tag < first + 4; tag++) {
            TagButton(tag);
            // In single mode the click may have destroyed the picker, so no further buttons are
            // drawn.
            if (Destroyed()) return;
        }
    }
}

void TagPickerGUI::TagButton(uint8_t tag) {
    const uint8_t bit = uint8_t(1u << tag);
    const GUIIconSet& icons = IconSet();
    if (!GUIUtils::HighlightedButton(icons.tagIcons[tag], TagButtonStyle(), (multiSelection & bit) != 0,
                                     {.expandHeight = true}))
        return;
    if (multiple) {
        // Flips this tag alone: with tags 2 and 5 set (36), clicking tag 5 gives 36 ^ 32 = 4,
        // which leaves tag 2.
        multiSelection ^= bit;
        return;
    }
    // Copied, and the picker reached through a handle afterwards, because the handler may close
    // it.
    auto picked = handler;
    Handle<TagPickerGUI> self(this);
    if (picked) picked(tag);
    if (TagPickerGUI* picker = self.Get()) picker->Destroy();
}

}  // namespace zx
