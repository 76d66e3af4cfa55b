// A frame of the engine's dispatch with many components, beside the same work done directly.
#include <benchmark/benchmark.h>

#include "engine/scene/Engine.h"

namespace {

// A frame of 1/60 s adds 90 / 60 = 1.5 to the angle, the same step that the direct loop adds.
struct Spinner : zx::Component {
    float angle = 0;
    void Update() override { angle += 90 * zx::Time::Current().deltaTime; }
    void FixedUpdate() override { benchmark::DoNotOptimize(angle); }
};

void FrameOfComponents(benchmark::State& state) {
    zx::Engine engine;
    engine.RegisterScene("s", [](zx::Scene&) {});
    engine.LoadSceneNow("s");
    for (int i = 0; i < state.range(0); i++) engine.CurrentScene()->CreateObject("o").AddComponent<Spinner>();
    // One frame runs untimed, so that work done only in the first stays out of the loop.
    engine.RunFrame(1 / 60.f);
    for (auto _ : state) engine.RunFrame(1 / 60.f);
    // An item is one component's frame, which lets the rates at 200 and 2000 be compared.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FrameOfComponents)->Arg(200)->Arg(2000);

void BaselineDirectLoop(benchmark::State& state) {
    std::vector<float> angles(size_t(state.range(0)));
    for (auto _ : state) {
        for (float& a : angles) a += 1.5f;
        // Keeps the compiler from dropping the sums, which nothing else reads.
        benchmark::DoNotOptimize(angles.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BaselineDirectLoop)->Arg(200)->Arg(2000);

}  // namespace
