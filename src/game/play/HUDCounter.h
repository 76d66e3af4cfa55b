// One labelled number of the play bar, such as "Health: 99". It flashes for a second of game
// time when its value changes: red for a drop, green for a rise. The first value never flashes.
#pragma once

#include <string>

namespace zx {

class HUDCounter {
public:
    explicit HUDCounter(std::string text) : text(std::move(text)) {}

    const std::string text;
    int lastValue = -1;
    float changeTime = -10;
    bool negativeChange = false;
    bool hasUpdated = false;

    /// Records a value and draws the counter.
    void Update(int value);
    /// Records a value without drawing: a change from an earlier value starts the flash.
    void Record(int value);
    /// Draws the counter with its last value; nothing before the first update.
    void Display() const;
    /// The caption as drawn, and the tint that multiplies it at game time `now` (white when
    /// the flash is over). For the bar and its tests.
    std::string Caption() const { return text + std::to_string(lastValue); }
    struct Tint {
        float r, g, b;
    };
    Tint TintAt(float now) const;
};

/// Health as the counter shows it: truncated toward zero, 0 when it is not a finite number,
/// and held within the range of an int.
int HealthForDisplay(float health);

}  // namespace zx
