// A scene drawn offscreen at 1280 x 720 with the play sun and a camera that moves every frame, on
// one context for the whole run, so that what one benchmark uploads stays valid in the next.
#pragma once

#include <functional>

#include <benchmark/benchmark.h>

#include "engine/scene/Engine.h"
#include "support/OffscreenContext.h"

namespace zx::bench {

constexpr int kWidth = 1280, kHeight = 720;

/// The context every drawing benchmark of the run draws into.
testing::OffscreenContext& Context();

/// A camera high over the hills that sees all of them; `t` turns it round their middle.
void PoseOverHills(SceneObject& camera, float t);

/// An engine whose scene `build` makes, with the sun and a camera that `pose` places for each
/// frame's number.
struct Stage {
    using Pose = std::function<void(SceneObject& camera, float t)>;
    testing::OffscreenContext& context = Context();
    Engine engine;
    SceneObject* camera = nullptr;
    Pose pose;
    float t = 0;

    explicit Stage(std::function<void(Scene&)> build, Pose pose = PoseOverHills);
    /// Runs and draws one frame, and waits for the drawing to end.
    void Frame();
    /// Times a frame an iteration, and reports the last one's draw calls and triangles.
    void Run(benchmark::State& state);
};

}  // namespace zx::bench
