/*
 * Computes limited, centred rectangles and supplies the label styles, captions and button variants
 * that panels draw with. Each derived style is a function-local static: the first call copies a
 * style from the panels' skin, changes a field or two and keeps the copy for the rest of the run.
 * So guiSkin has to be filled in before that first call, and a skin set later does not reach these
 * styles.
 */
#include "ui/GUIUtils.h"

#include <algorithm>

#include "platform/Platform.h"
#include "ui/GUIPanel.h"

namespace zx::GUIUtils {

// Only exactly -1 means no limit; a maximum of 0 shrinks that side to nothing. A size of 0 passes
// through, which a panel's GetRect uses to fit the content.
static Vec2 Limited(float width, float height, float maxWidth, float maxHeight) {
    if (maxWidth != -1 && width > maxWidth) width = maxWidth;
    if (maxHeight != -1 && height > maxHeight) height = maxHeight;
    return {width, height};
}

// The limit applies before centring, so a shortened box stays centred: at centerX 1000, a width of
// 1500 with a maximum of 1280 gives x = 1000 - 640 = 360.
Rect CenterRect(float centerX, float centerY, float width, float height, float maxWidth, float maxHeight) {
    Vec2 s = Limited(width, height, maxWidth, maxHeight);
    return {centerX - s.x / 2, centerY - s.y / 2, s.x, s.y};
}

Rect HorizCenterRect(float centerX, float y, float width, float height, float maxWidth, float maxHeight) {
    Vec2 s = Limited(width, height, maxWidth, maxHeight);
    return {centerX - s.x / 2, y, s.x, s.y};
}

const gui::Style& LabelWordWrapped() {
    static const gui::Style style = [] {
        gui::Style s = GUIPanel::guiSkin.label;
        s.wordWrap = true;
        return s;
    }();
    return style;
}

const gui::Style& LabelCentered() {
    static const gui::Style style = [] {
        gui::Style s = GUIPanel::guiSkin.label;
        s.alignment = gui::Anchor::MiddleCenter;
        return s;
    }();
    return style;
}

const gui::Style& LabelHorizCentered() {
    static const gui::Style style = [] {
        gui::Style s = GUIPanel::guiSkin.label;
        s.alignment = gui::Anchor::UpperCenter;
        return s;
    }();
    return style;
}

const gui::Style& WorldButtonStyle() {
    static const gui::Style style = [] {
        gui::Style s = GUIPanel::StyleSet().buttonLarge;
        s.alignment = gui::Anchor::MiddleLeft;
        s.clipContent = true;
        return s;
    }();
    return style;
}

gui::Content PadContent(std::string_view text, gui::Image image) {
    return {"  " + std::string(text), std::move(image)};
}

// The gap is made of leading spaces in the text itself, four here against two in PadContent.
gui::Content MenuContent(std::string_view text, gui::Image image) {
    return {"    " + std::string(text), std::move(image)};
}

bool HighlightedButton(const gui::Content& content, const gui::Style& style, bool highlight,
                       const gui::Options& options) {
    if (!highlight) return gui::Button(content, style, options);
    // Drawn as a toggle that is on; the click that would turn it off is the press.
    return !gui::Toggle(true, content, style, options);
}

bool HighlightedButton(const gui::Content& content, bool highlight, const gui::Options& options) {
    return HighlightedButton(content, gui::CurrentSkin().button, highlight, options);
}

bool ButtonHorizontal(const std::function<void()>& content, const gui::Style& style, const gui::Options& options) {
    return gui::ButtonRow(content, style, options);
}

bool ButtonVertical(const std::function<void()>& content, const gui::Style& style, const gui::Options& options) {
    return gui::ButtonColumn(content, style, options);
}

// offset_ is declared before view_ in the class, so it is already zero when the view is built from
// it.
Clipped::Clipped(bool horizontal, const gui::Options& options)
    : view_(offset_, {.horizontal = false, .vertical = false, .indicator = false, .wheel = false, .row = horizontal},
            options) {}

// Nested calls fade by steps: the first only clears `enabled`, the second takes an alpha of 1 to
// 0.5, a third to 0.25. Nothing is restored here, so the caller has to put back both `enabled` and
// the colour.
void ShowDisabled() {
    gui::Gui& gui = gui::Gui::Current();
    if (gui.enabled)
        gui.enabled = false;
    else
        gui.color = gui.color * gui::Color(1, 1, 1, 0.5f);
}

// Works on its own copy and replaces every point, so "3.5" becomes "3,5" where the mark is a
// comma. Without a platform the text comes back unchanged.
std::string DeviceNumber(std::string number) {
    platform::Platform* p = platform::Platform::CurrentOrNull();
    if (p && p->info.decimalMark != '.') std::replace(number.begin(), number.end(), '.', p->info.decimalMark);
    return number;
}

}  // namespace zx::GUIUtils
