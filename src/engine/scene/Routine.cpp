/*
 * Parks suspended coroutines in one list per kind of wait and resumes them when the matching
 * Resume call comes. Awaiting a wait leads through WaitAwaiter to the current scheduler, so
 * SetCurrent must have run before a routine reaches its first wait. The lists own nothing: each
 * entry pairs a handle with a weak reference to its owner's flag, which is checked before the
 * handle is used.
 */
#include "engine/scene/Routine.h"

#include <exception>
#include <stdexcept>
#include <vector>

#include "base/Log.h"
#include "engine/scene/Time.h"

namespace zx {

void Routine::promise_type::unhandled_exception() {
    // Rethrowing gives access to the exception's type. As this returns normally, the routine goes
    // on to its final suspend, and one that awaits it resumes as after a normal end.
    try {
        throw;
    } catch (const std::exception& e) {
        LogError("A routine failed: {}", e.what());
    } catch (...) {
        LogError("A routine failed");
    }
}

void Routine::Start(std::shared_ptr<bool> alive) {
    if (!handle_ || handle_.done()) return;
    // Must be set before the resume: Wait copies the flag from the promise as soon as the routine
    // suspends.
    handle_.promise().alive = std::move(alive);
    handle_.resume();
}

static RoutineScheduler*& CurrentScheduler() {
    static RoutineScheduler* current = nullptr;
    return current;
}

RoutineScheduler& RoutineScheduler::Current() {
    if (!CurrentScheduler()) throw std::logic_error("no routine scheduler");
    return *CurrentScheduler();
}
void RoutineScheduler::SetCurrent(RoutineScheduler* s) {
    CurrentScheduler() = s;
}

void detail::WaitAwaiter::await_suspend(Routine::Handle h) const {
    RoutineScheduler& s = RoutineScheduler::Current();
    double until = 0;
    // Seconds(2) awaited at time 10 is due at 12. Kinds without a clock leave 0, which their
    // resume tests don't read.
    if (kind == WaitKind::GameTime) until = Time::Current().time + seconds;
    if (kind == WaitKind::RealTime) until = Time::Current().unscaledTime + seconds;
    s.Wait(kind, h, until);
}

void RoutineScheduler::Wait(WaitKind kind, Routine::Handle h, double until) {
    Waiter w{h, h.promise().alive, until, frame};
    switch (kind) {
        case WaitKind::Frame: frame_.push_back(w); break;
        case WaitKind::Step: step_.push_back(w); break;
        case WaitKind::GameTime: gameTime_.push_back(w); break;
        case WaitKind::RealTime: realTime_.push_back(w); break;
        case WaitKind::EndOfFrame: endOfFrame_.push_back(w); break;
    }
}

void RoutineScheduler::ResumeAll(std::vector<Waiter>& list, auto&& ready) {
    // Routines resumed here may wait again on the same list: take the list first.
    std::vector<Waiter> now;
    now.swap(list);
    for (size_t i = 0; i < now.size(); i++) {
        Waiter& w = now[i];
        // Looked up just before each turn, since a routine resumed earlier in this walk may have
        // ended this one's owner.
        auto alive = w.alive.lock();
        if (!alive || !*alive) continue;  // its owner has gone; the frame is freed with it
        if (!ready(w)) {
            list.push_back(w);
            continue;
        }
        w.handle.resume();
    }
}

void RoutineScheduler::ResumeFrameWaiters(long f) {
    // A wait begun in frame 7 goes back on the list when f is 7 and resumes when f is 8.
    ResumeAll(frame_, [f](const Waiter& w) { return w.frame < f; });
}
void RoutineScheduler::ResumeStepWaiters() {
    ResumeAll(step_, [](const Waiter&) { return true; });
}
void RoutineScheduler::ResumeTimeWaiters(double gameTime, double realTime) {
    ResumeAll(gameTime_, [gameTime](const Waiter& w) { return gameTime >= w.until; });
    ResumeAll(realTime_, [realTime](const Waiter& w) { return realTime >= w.until; });
}
void RoutineScheduler::ResumeEndOfFrameWaiters() {
    ResumeAll(endOfFrame_, [](const Waiter&) { return true; });
}

// Includes waiters whose owner has gone, until their list is next walked.
size_t RoutineScheduler::WaitingCount() const {
    return frame_.size() + step_.size() + gameTime_.size() + realTime_.size() + endOfFrame_.size();
}

// Forgets the handles without destroying the coroutines, which belong to their Routine objects.
void RoutineScheduler::Clear() {
    frame_.clear(), step_.clear(), gameTime_.clear(), realTime_.clear(), endOfFrame_.clear();
}

}  // namespace zx
