/*
 * Tints the GUI background for one named control, pulsing with engine time.
 */
#include "ui/TutorialHighlight.h"

#include <cmath>

#include "engine/gui/Gui.h"
#include "engine/scene/Time.h"

namespace zx {

std::string tutorialHighlightID;

void TutorialHighlight(std::string_view id) {
    if (id != tutorialHighlightID) return;
    gui::Gui& g = gui::Gui::Current();
    // Time 12.5 gives a = 0.75; each whole second drops back to 0.5.
    float a = float(std::fmod(Time::Current().time, 1.0)) * 0.5f + 0.5f;
    g.backgroundColor = gui::Color{1, a, a, 1};
}

void ClearHighlight() {
    gui::Gui::Current().backgroundColor = gui::Color{1, 1, 1, 1};
}

}  // namespace zx
