/*
 * Checks when coroutines started on a component run, wait and end, and that physics steps keep a
 * fixed rate. Each routine runs inside StartRoutine up to its first wait, and the engine resumes
 * it from later frames, which the fixture runs by hand. Routines take the log, counters and flags
 * by reference, so these must outlive them.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Engine.h"

namespace zx {
namespace {

class Host : public Component {};

class RoutineTest : public ::testing::Test {
protected:
    RoutineTest() {
        engine.RegisterScene("s", [](Scene&) {});
        engine.LoadSceneNow("s");
        host = &engine.CurrentScene()->CreateObject("host").AddComponent<Host>();
    }
    void Frame() { engine.RunFrame(1.0f / 60); }

    std::vector<std::string> log;
    Engine engine;
    Host* host;
};

Routine Steps(std::vector<std::string>& log, Engine& engine) {
    log.push_back("begin " + std::to_string(engine.time.frameCount));
    co_await NextFrame();
    log.push_back("frame " + std::to_string(engine.time.frameCount));
    co_await NextStep();
    log.push_back("step");
    co_await EndOfFrame();
    log.push_back("end of frame " + std::to_string(engine.time.frameCount));
}

// In frame 2 the routine goes on to wait for a step, which it gets only in frame 3; the end of
// that same frame then completes it.
TEST_F(RoutineTest, RunsAtOnceToItsFirstWaitAndNeverResumesInTheFrameItBeganWaiting) {
    Frame();
    host->StartRoutine(Steps(log, engine));
    EXPECT_EQ(log, (std::vector<std::string>{"begin 1"}));
    Frame();
    Frame();
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"begin 1", "frame 2", "step", "end of frame 3"}));
}

Routine Counter(int& n) {
    for (;;) {
        co_await NextFrame();
        ++n;
    }
}

// The loop never ends by itself, so the count staying at 2 shows that destroying the host stopped
// it.
TEST_F(RoutineTest, SurvivesDisablingAndEndsWithItsComponent) {
    int n = 0;
    host->StartRoutine(Counter(n));
    Frame();
    host->SetEnabled(false);
    Frame();
    EXPECT_EQ(n, 2);
    host->Destroy();
    Frame();
    Frame();
    EXPECT_EQ(n, 2);
}

Routine Sleeper(bool& woke, double seconds) {
    co_await Seconds(seconds);
    woke = true;
}

TEST_F(RoutineTest, GameTimeWaitsStandStillAtTimeScaleZero) {
    bool woke = false;
    host->StartRoutine(Sleeper(woke, 0.5));
    engine.time.timeScale = 0;
    // A full second of frames passes, twice the wait, but none of it counts as game time.
    for (int i = 0; i < 60; i++) Frame();
    EXPECT_FALSE(woke);
    engine.time.timeScale = 1;
    // At 60 frames a second, 0.5 seconds is 30 frames: 29 fall short, and the two after them leave
    // room for rounding.
    for (int i = 0; i < 29; i++) Frame();
    EXPECT_FALSE(woke);
    Frame();
    Frame();
    EXPECT_TRUE(woke);
}

Routine Inner(std::vector<std::string>& log) {
    log.push_back("inner begins");
    co_await NextFrame();
    log.push_back("inner ends");
}

Routine Outer(std::vector<std::string>& log) {
    co_await Inner(log);
    log.push_back("outer goes on");
}

TEST_F(RoutineTest, AwaitingARoutineRunsItAndResumesWhenItEnds) {
    host->StartRoutine(Outer(log));
    EXPECT_EQ(log, (std::vector<std::string>{"inner begins"}));
    Frame();
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"inner begins", "inner ends", "outer goes on"}));
}

// Had the inner routine outlived the host, the two frames would have logged "inner ends".
TEST_F(RoutineTest, AnAwaitedRoutineEndsWithTheOwnerOfItsAwaiter) {
    host->StartRoutine(Outer(log));
    host->Destroy();
    Frame();
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"inner begins"}));
}

TEST_F(RoutineTest, PhysicsStepsRunAtAFixedRateWhateverTheFrameRate) {
    int steps = 0;
    struct Stepper : Component {
        int* n;
        explicit Stepper(int* c) : n(c) {}
        void FixedUpdate() override { ++*n; }
    };
    engine.CurrentScene()->CreateObject("s").AddComponent<Stepper>(&steps);
    for (float fps : {30.0f, 60.0f, 240.0f}) {
        steps = 0;
        for (int i = 0; i < int(fps) * 2; i++) engine.RunFrame(1 / fps);
        // Two seconds at 60 steps a second make 120: two steps a frame at 30 frames a second, one
        // every fourth frame at 240. Time left over between runs may shift the count by one.
        EXPECT_NEAR(steps, 120, 1) << fps << " frames a second";
    }
}

}  // namespace
}  // namespace zx
