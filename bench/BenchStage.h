// A scene drawn offscreen at 1280 x 720, lit by the play sun or by nothing, with a camera that
// moves every frame, on one context for the whole run, so that what one benchmark uploads stays
// valid in the next.
#pragma once

#include <functional>

#include <benchmark/benchmark.h>

#include "engine/scene/Engine.h"
#include "support/OffscreenContext.h"

namespace zx::bench {

constexpr int kWidth = 1280, kHeight = 720;

/// The context every drawing benchmark of the run draws into.
testing::OffscreenContext& Context();

/// A camera high over the hills that sees all of them; `t` turns it round their middle, a whole
/// turn in kFramesPerTurn frames.
void PoseOverHills(SceneObject& camera, float t);
constexpr int kFramesPerTurn = 315;  // 0.02 radians a frame

/// Whether the scene is lit by the play sun, with its shadows, or by nothing.
enum class Sun { On, Off };

/// An engine whose scene `build` makes, with the sun and a camera that `pose` places for each
/// frame's number.
struct Stage {
    using Pose = std::function<void(SceneObject& camera, float t)>;
    testing::OffscreenContext& context = Context();
    Engine engine;
    SceneObject* camera = nullptr;
    Pose pose;
    float t = 0;

    explicit Stage(std::function<void(Scene&)> build, Pose pose = PoseOverHills, Sun sun = Sun::On);
    /// The box around everything that the scene's renderers draw.
    Bounds DrawnBounds();
    /// Whether every corner of `box` lies in the camera's view at each of the first `frames` poses.
    bool KeepsInView(const Bounds& box, int frames);
    /// Runs and draws one frame, and waits for the drawing to end.
    void Frame();
    /// Times a frame an iteration, and reports the last one's draw calls and triangles.
    void Run(benchmark::State& state);
};

}  // namespace zx::bench
