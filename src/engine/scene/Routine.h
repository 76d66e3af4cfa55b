// Resumable routines: coroutines that wait a frame, a physics step, a span of game time, the end
// of the frame or another routine. A routine runs at once to its first wait, survives its
// component being disabled and ends with it. One that waits a frame never resumes in the frame
// in which it began waiting.
#pragma once

#include <coroutine>
#include <memory>
#include <utility>
#include <vector>

namespace zx {

class RoutineScheduler;

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        std::coroutine_handle<> continuation;
        std::shared_ptr<bool> alive;  // shared by a routine and those it awaits; false once its owner is gone

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct Final {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(Handle h) noexcept {
                    auto next = h.promise().continuation;
                    return next ? next : std::noop_coroutine();
                }
                void await_resume() noexcept {}
            };
            return Final{};
        }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    bool Done() const { return !handle_ || handle_.done(); }
    bool Valid() const { return bool(handle_); }

    /// Starts a top-level routine under `alive`: runs it to its first wait.
    void Start(std::shared_ptr<bool> alive);

    /// Awaiting a routine runs it now and resumes the awaiter when it ends.
    auto operator co_await() && noexcept {
        struct Awaiter {
            Handle inner;
            bool await_ready() noexcept { return !inner || inner.done(); }
            std::coroutine_handle<> await_suspend(Handle outer) noexcept {
                inner.promise().continuation = outer;
                inner.promise().alive = outer.promise().alive;
                return inner;
            }
            void await_resume() noexcept {}
        };
        return Awaiter{handle_};
    }

private:
    explicit Routine(Handle h) : handle_(h) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

enum class WaitKind { Frame, Step, GameTime, RealTime, EndOfFrame };

/// Where suspended routines wait. The engine owns one and resumes each kind at its point of the frame.
class RoutineScheduler {
public:
    void Wait(WaitKind kind, Routine::Handle h, double until = 0);
    void ResumeFrameWaiters(long frame);
    void ResumeStepWaiters();
    void ResumeTimeWaiters(double gameTime, double realTime);
    void ResumeEndOfFrameWaiters();
    size_t WaitingCount() const;
    void Clear();

    static RoutineScheduler& Current();
    static void SetCurrent(RoutineScheduler* scheduler);

    long frame = 0;  // the frame now running, kept by the engine

private:
    struct Waiter {
        Routine::Handle handle;
        std::weak_ptr<bool> alive;
        double until;
        long frame;
    };
    void ResumeAll(std::vector<Waiter>& list, auto&& ready);
    std::vector<Waiter> frame_, step_, gameTime_, realTime_, endOfFrame_;
};

namespace detail {
struct WaitAwaiter {
    WaitKind kind;
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
}  // namespace detail

/// co_await NextFrame(): resumes after the next frame's updates.
inline detail::WaitAwaiter NextFrame() {
    return {WaitKind::Frame, 0};
}
/// co_await NextStep(): resumes after the next physics step.
inline detail::WaitAwaiter NextStep() {
    return {WaitKind::Step, 0};
}
/// co_await Seconds(t): t seconds of game time, which stands still at time scale 0.
inline detail::WaitAwaiter Seconds(double t) {
    return {WaitKind::GameTime, t};
}
/// co_await RealSeconds(t): t seconds of unscaled time.
inline detail::WaitAwaiter RealSeconds(double t) {
    return {WaitKind::RealTime, t};
}
/// co_await EndOfFrame(): after drawing, before deferred frees.
inline detail::WaitAwaiter EndOfFrame() {
    return {WaitKind::EndOfFrame, 0};
}

}  // namespace zx
