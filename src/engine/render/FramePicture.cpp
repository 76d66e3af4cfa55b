/*
 * Holds back or draws the layers of a frame, from one state shared by all callers. Begin resets
 * it, DrawLayer then runs a layer or queues it, and Start clears the screen and replays the queue
 * in the order it was filled. Layers must therefore be given bottom first, after Begin.
 */
#include "engine/render/FramePicture.h"

#include <utility>

namespace zx::render {

namespace {

struct State {
    bool onChangeOnly = false;
    bool started = false;
    uint64_t epoch = 1;
    std::function<void()> clear;
    std::vector<std::function<void()>> deferred;
};

State& Picture() {
    static State state;
    return state;
}

}  // namespace

void FramePicture::SetOnChangeOnly(bool on) {
    State& s = Picture();
    if (std::exchange(s.onChangeOnly, on) == on) return;
    // What the frames of the other way kept belongs to them.
    s.clear = nullptr;
    s.deferred.clear();
    Invalidate();
}
bool FramePicture::OnChangeOnly() {
    return Picture().onChangeOnly;
}

void FramePicture::Begin(std::function<void()> clear) {
    State& s = Picture();
    s.started = false;
    s.clear = std::move(clear);
    s.deferred.clear();
    if (!s.onChangeOnly) Start();
}

void FramePicture::Start() {
    State& s = Picture();
    if (s.started) return;
    s.started = true;
    if (s.clear) s.clear();
    for (auto& draw : std::exchange(s.deferred, {})) draw();
}

bool FramePicture::Started() {
    return Picture().started;
}

// `drawn` is held by reference and may be written from a later layer's call, so it must live until
// the next Begin.
void FramePicture::DrawLayer(uint64_t signature, uint64_t& drawn, std::function<void()> draw) {
    State& s = Picture();
    // With the epoch folded in, Invalidate makes a layer differ from its stored signature even if
    // its content is the same.
    HashInto(signature, s.epoch);
    auto run = [&drawn, signature, draw = std::move(draw)] {
        drawn = signature;
        draw();
    };
    if (!s.onChangeOnly) {
        run();
    } else if (signature == drawn && !s.started) {
        s.deferred.push_back(std::move(run));
    } else {
        Start();
        run();
    }
}

uint64_t FramePicture::Epoch() {
    return Picture().epoch;
}
void FramePicture::Invalidate() {
    ++Picture().epoch;
}

}  // namespace zx::render
