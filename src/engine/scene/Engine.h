// The engine: the clock, input, random source and routine scheduler, the registry of scenes by
// name, the current scene and the order of a frame.
//
// A frame: input and pending starts; zero or more physics steps of 1/60 s (component step
// callbacks, the systems' simulation, routines waiting for a step); updates, then routines
// waiting for a frame or a time; late updates; drawing; routines waiting for the end of the
// frame; deferred frees; a requested scene change. Pending starts are drained after every phase.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "base/Random.h"
#include "engine/input/Input.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace zx {

using SceneBuilder = std::function<void(Scene&)>;

class Engine {
public:
    Engine();
    Engine(const Engine&) = delete;
    ~Engine();

    Time time;
    Input input;
    Random random;
    RoutineScheduler scheduler;
    Resources resources;
    /// Most physics steps a frame may run to catch up; the rest of the backlog is dropped.
    int maxStepsPerFrame = 8;

    void RegisterScene(std::string name, SceneBuilder builder);
    bool HasScene(const std::string& name) const { return builders_.contains(name); }
    /// Loads a scene at the end of the current frame; ignored while a scene is being torn down.
    void LoadScene(const std::string& name);
    /// Replaces the current scene now; for start-up and tests.
    void LoadSceneNow(const std::string& name);
    Scene* CurrentScene() const { return scene_.get(); }
    const std::string& PendingScene() const { return pendingScene_; }

    /// Runs one frame that lasted `realDeltaTime` seconds.
    void RunFrame(float realDeltaTime);

    /// The application's life cycle, as the platform reports it.
    void Pause();
    void Resume();
    bool Paused() const { return paused_; }
    void Quit();
    bool QuitRequested() const { return quitRequested_; }
    void RequestQuit() { quitRequested_ = true; }

    /// Hooks around the scene's own drawing, for the layers above (the GUI draws last).
    std::function<void()> onAfterRender;

    /// The engine made last of those alive; when it ends, the one made before it is current again.
    static Engine& Current();
    static Engine* CurrentOrNull();

private:
    /// Points the clock, scheduler and input that components reach statically at `engine`'s.
    static void MakeCurrent(Engine* engine);
    void SwitchScene();

    std::map<std::string, SceneBuilder, std::less<>> builders_;
    std::unique_ptr<Scene> scene_;
    std::string pendingScene_;
    double stepAccumulator_ = 0;
    bool paused_ = false;
    bool quitRequested_ = false;
    bool switching_ = false;
};

}  // namespace zx
