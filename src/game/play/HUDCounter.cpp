/*
 * Keeps a counter's last value and works out its flash from the game time of the last change, so
 * no timer has to be advanced.
 */
#include "game/play/HUDCounter.h"

#include <cmath>
#include <limits>

#include "engine/gui/Controls.h"
#include "engine/gui/Scopes.h"
#include "engine/scene/Time.h"
#include "ui/ActionBarControls.h"

namespace zx {

void HUDCounter::Update(int value) {
    Record(value);
    Display();
}

void HUDCounter::Record(int value) {
    if (hasUpdated && value != lastValue) {
        changeTime = float(Time::Current().time);
        negativeChange = value < lastValue;
    }
    lastValue = value;
    hasUpdated = true;
}

HUDCounter::Tint HUDCounter::TintAt(float now) const {
    // A drop at time 10 drawn at 10.25 gives t = 0.25 and the tint {1, 0.25, 0.25}. From t = 1 on,
    // or if the clock reads earlier than the change, it is white.
    float t = now - changeTime;
    if (!(t < 1) || t < 0) return {1, 1, 1};
    // From full red or green to white over the second.
    return negativeChange ? Tint{1, t, t} : Tint{t, 1, t};
}

void HUDCounter::Display() const {
    if (!hasUpdated) return;
    gui::Gui& gui = gui::Gui::Current();
    Tint tint = TintAt(float(Time::Current().time));
    gui::Color c = gui.color;
    gui::Scoped flash(gui.color, gui::Color(c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a));
    ActionBarLabel(Caption());
}

int HealthForDisplay(float health) {
    if (!std::isfinite(health)) return 0;
    double t = std::trunc(double(health));
    // The limits are tested before the cast, since converting an out-of-range double to int is
    // undefined.
    if (t >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (t <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return int(t);
}

}  // namespace zx
