// The highlight protocol between a running tutorial and the panels: the tutorial bar names one
// control by a fixed id, and every panel draws each highlightable control inside a
// `TutorialHighlightScope`, so that the named control pulses red:
//
//     {
//         TutorialHighlightScope highlight("paint");
//         if (ActionBarButton(icons.paint)) OpenPaint();
//     }
//
// The bar lives in a higher layer; these live here so that every panel can reach them.
#pragma once

#include <string>
#include <string_view>

namespace zx {

/// The id of the control the current page points at; empty when none. Set by the tutorial bar
/// at each of its GUI events; outlives scenes.
extern std::string tutorialHighlightID;

/// When `id` is the current highlight id, tints the GUI background from pale red (1, 0.5, 0.5)
/// up to white over each second; otherwise leaves the tint as it was.
void TutorialHighlight(std::string_view id);
/// Puts the GUI background tint back to opaque white.
void ClearHighlight();

/// Highlights the controls drawn within its scope when `id` is the current highlight id, and
/// leaves the background tint opaque white when the scope ends, highlighted or not. A panel
/// that uses a tint of its own sets it again after the scope.
class [[nodiscard]] TutorialHighlightScope {
public:
    explicit TutorialHighlightScope(std::string_view id) { TutorialHighlight(id); }
    ~TutorialHighlightScope() { ClearHighlight(); }
    TutorialHighlightScope(const TutorialHighlightScope&) = delete;
    TutorialHighlightScope& operator=(const TutorialHighlightScope&) = delete;
};

}  // namespace zx
