// Counts taps the way a touch screen does: a touch that begins within 0.35 s of the last one's
// end, and within 10 pixels or 4 mm of it, continues the count.
#pragma once

#include "base/Math.h"

namespace zx {

class TapCounter {
public:
    static constexpr double kInterval = 0.35;
    static constexpr float kPixels = 10, kMillimetres = 4;

    /// Screen density, for the 4 mm radius; 0 takes 160.
    void SetDpi(float dpi) { dpi_ = dpi > 0 ? dpi : 160; }

    /// A touch began: its tap count.
    int Began(Vec2 position, double time) {
        float radius = std::max(kPixels, kMillimetres / 25.4f * dpi_);
        bool continues = count_ > 0 && time - lastEnd_ <= kInterval && glm::distance(position, lastPosition_) <= radius;
        count_ = continues ? count_ + 1 : 1;
        lastPosition_ = position;
        return count_;
    }
    /// The touch ended; `moved` says it travelled too far to count as a tap.
    void Ended(Vec2 position, double time, bool moved) {
        lastEnd_ = time;
        lastPosition_ = position;
        if (moved) count_ = 0;
    }
    void Reset() { count_ = 0; }

private:
    float dpi_ = 160;
    int count_ = 0;
    double lastEnd_ = -1e9;
    Vec2 lastPosition_{0};
};

}  // namespace zx
