#include "engine/scene/Engine.h"

#include <stdexcept>
#include <vector>

#include "base/Log.h"

namespace zx {

// The engines alive, oldest first. The newest is current; when it ends, the one made before it
// is current again, whatever order the others end in.
static std::vector<Engine*>& LiveEngines() {
    static std::vector<Engine*> engines;
    return engines;
}

static Engine* CurrentEngine() {
    return LiveEngines().empty() ? nullptr : LiveEngines().back();
}

void Engine::MakeCurrent(Engine* engine) {
    Time::SetCurrent(engine ? &engine->time : nullptr);
    RoutineScheduler::SetCurrent(engine ? &engine->scheduler : nullptr);
    Input::SetCurrent(engine ? &engine->input : nullptr);
}

Engine::Engine() {
    LiveEngines().push_back(this);
    MakeCurrent(this);
}

Engine::~Engine() {
    switching_ = true;
    if (scene_) scene_->Teardown();
    scene_.reset();
    scheduler.Clear();
    bool wasCurrent = CurrentEngine() == this;
    std::erase(LiveEngines(), this);
    if (wasCurrent) MakeCurrent(CurrentEngine());
}

Engine& Engine::Current() {
    if (!CurrentEngine()) throw std::logic_error("no engine");
    return *CurrentEngine();
}
Engine* Engine::CurrentOrNull() {
    return CurrentEngine();
}

void Engine::RegisterScene(std::string name, SceneBuilder builder) {
    builders_[std::move(name)] = std::move(builder);
}

void Engine::LoadScene(const std::string& name) {
    if (switching_ || (scene_ && scene_->TearingDown())) return;
    if (!builders_.contains(name)) {
        LogError("No scene named {}", name);
        return;
    }
    pendingScene_ = name;
}

void Engine::LoadSceneNow(const std::string& name) {
    if (!builders_.contains(name)) throw std::invalid_argument("no scene named " + name);
    pendingScene_ = name;
    SwitchScene();
}

void Engine::SwitchScene() {
    std::string name = std::move(pendingScene_);
    pendingScene_.clear();
    switching_ = true;
    // The old scene stays current while it is torn down; scenes it requests meanwhile are ignored.
    if (scene_) scene_->Teardown();
    // The next scene is made before the old one is freed, so that it never takes the old one's
    // address and a pointer kept from the old scene cannot be taken for the new one.
    auto next = std::make_unique<Scene>(*this, name);
    scene_.reset();
    scheduler.Clear();
    stepAccumulator_ = 0;
    scene_ = std::move(next);
    switching_ = false;
    builders_.at(name)(*scene_);
    scene_->DrainStarts();
}

void Engine::RunFrame(float realDeltaTime) {
    if (!(realDeltaTime >= 0) || realDeltaTime > 1) realDeltaTime = realDeltaTime > 1 ? 1 : 0;
    scheduler.frame = ++time.frameCount;
    time.unscaledDeltaTime = realDeltaTime;
    time.deltaTime = paused_ ? 0 : realDeltaTime * time.timeScale;  // game time stands still while paused
    time.unscaledTime += realDeltaTime;
    time.time += time.deltaTime;
    input.BeginFrame(paused_ ? 0 : realDeltaTime, paused_);

    Scene* scene = scene_.get();
    if (!scene) return;
    scene->DrainStarts();

    // Physics steps at a fixed rate; at time scale 0 they stand still.
    stepAccumulator_ += double(time.deltaTime);
    int steps = 0;
    float frameDelta = time.deltaTime;
    while (stepAccumulator_ >= time.fixedDeltaTime && steps < maxStepsPerFrame) {
        stepAccumulator_ -= time.fixedDeltaTime;
        ++steps;
        time.inFixedStep = true;
        time.deltaTime = time.fixedDeltaTime;
        time.fixedTime += time.fixedDeltaTime;
        scene->FixedUpdate();
        scene->Step(time.fixedDeltaTime);
        scheduler.ResumeStepWaiters();
        scene->DrainStarts();
        time.inFixedStep = false;
    }
    if (steps == maxStepsPerFrame && stepAccumulator_ > time.fixedDeltaTime) stepAccumulator_ = time.fixedDeltaTime;
    time.deltaTime = frameDelta;
    time.interpolation = float(stepAccumulator_ / time.fixedDeltaTime);

    scene->Update();
    scheduler.ResumeFrameWaiters(time.frameCount);
    scheduler.ResumeTimeWaiters(time.time, time.unscaledTime);
    scene->DrainStarts();
    scene->LateUpdate();

    scene->Render();
    if (onAfterRender) onAfterRender();
    scene->DrainStarts();

    scheduler.ResumeEndOfFrameWaiters();
    scene->DrainStarts();
    scene->FreeDestroyed();
    if (!pendingScene_.empty()) SwitchScene();
}

void Engine::Pause() {
    if (paused_) return;
    paused_ = true;
    if (scene_) scene_->ApplicationPause(true);
}

void Engine::Resume() {
    if (!paused_) return;
    paused_ = false;
    if (scene_) scene_->ApplicationPause(false);
}

void Engine::Quit() {
    if (scene_) scene_->ApplicationQuit();
    quitRequested_ = true;
}

}  // namespace zx
