// The picture of a frame in a window that keeps showing the last one until something changes.
// The window starts each frame with Begin. The layers of the picture, the scene and then what
// is drawn over it, each compare what they would draw with what they drew last: the first that
// has something new starts the picture, which clears it and draws the layers below that held
// back; the layers above then draw as well. A frame that started nothing is not presented.
//
// Off, as the driver and the tests run, every frame starts its picture at Begin and draws whole.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace zx::render {

class FramePicture {
public:
    /// On: frames draw only when what they show changed. Off: every frame draws.
    static void SetOnChangeOnly(bool on);
    static bool OnChangeOnly();

    /// A new frame; `clear` prepares the screen once something is drawn.
    static void Begin(std::function<void()> clear);
    /// Whether this frame draws; starts its picture if it has not started yet.
    static void Start();
    static bool Started();
    /// Draws a layer of the picture now, or, while it would draw what it drew last, keeps it for
    /// a layer above that starts the picture. `signature` tells what it would draw; `drawn` holds
    /// the signature of its last drawing.
    static void DrawLayer(uint64_t signature, uint64_t& drawn, std::function<void()> draw);

    /// Grows whenever the last picture can no longer be trusted (the window was uncovered or
    /// resized, input arrived); the scene and the GUI fold it into what they compare.
    static uint64_t Epoch();
    static void Invalidate();
};

/// Folds a value into a running 64-bit hash.
inline void HashInto(uint64_t& h, uint64_t v) {
    h = (h ^ v) * 0x100000001B3ull;
    h ^= h >> 29;
}

}  // namespace zx::render
