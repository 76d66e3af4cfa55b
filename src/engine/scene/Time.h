// Game time. `deltaTime` and `time` are scaled by `timeScale`, and stand still while the app is
// paused; the unscaled values go on. Inside a physics step `deltaTime` is the step's length.
#pragma once

namespace zx {

struct Time {
    static constexpr float kFixedDeltaTime = 1.0f / 60.0f;

    float timeScale = 1;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float fixedDeltaTime = kFixedDeltaTime;
    double time = 0;
    double unscaledTime = 0;
    double fixedTime = 0;
    long frameCount = 0;
    bool inFixedStep = false;
    float interpolation = 0;  // how far the frame lies between the last step and the next, 0..1

    static Time& Current();
    static void SetCurrent(Time* time);
};

}  // namespace zx
