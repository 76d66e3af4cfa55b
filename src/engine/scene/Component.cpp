#include "engine/scene/Component.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace zx {

Component::~Component() {
    if (routinesAlive_) *routinesAlive_ = false;
}

Scene& Component::GetScene() const {
    return object_->GetScene();
}
Engine& Component::GetEngine() const {
    return object_->GetScene().GetEngine();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled || destroyed_) return;
    enabled_ = enabled;
    RefreshActive();
}

void Component::RefreshActive() {
    bool active = enabled_ && !destroyed_ && object_->ActiveInHierarchy();
    if (active == active_) return;
    active_ = active;
    if (active) {
        if (!started_ && !startQueued_) {
            startQueued_ = true;
            GetScene().QueueStart(*this);
        }
        OnEnable();
    } else {
        OnDisable();
    }
}

void Component::RunDestroyHooks() {
    if (destroyed_) return;
    if (active_) {
        active_ = false;
        destroyed_ = true;  // so the component reads as gone inside its own disable hook
        OnDisable();
    }
    destroyed_ = true;
    OnDestroy();
    if (routinesAlive_) *routinesAlive_ = false;  // its routines end now; their frames go with it
    RetireHandles();
    object_->hasDestroyedComponents_ = true;
    GetScene().NoteDestroyed();
}

void Component::Destroy() {
    RunDestroyHooks();
}

void Component::StartRoutine(Routine routine) {
    if (destroyed_ || !routine.Valid()) return;
    if (!routinesAlive_) routinesAlive_ = std::make_shared<bool>(true);
    // Finished routines are dropped here, so a component that starts many keeps few.
    std::erase_if(routines_, [](const Routine& r) { return r.Done(); });
    routines_.push_back(std::move(routine));
    // Start a moved-out copy of the handle: the vector may grow while it runs.
    Routine& r = routines_.back();
    r.Start(routinesAlive_);
}

void Component::StopAllRoutines() {
    if (routinesAlive_) *routinesAlive_ = false;
    routinesAlive_.reset();
    // One of them may be running now (a routine stopping its own component's routines): their
    // frames are freed at the end of the frame, not here.
    for (Routine& r : routines_) GetScene().retiredRoutines_.push_back(std::move(r));
    routines_.clear();
}

}  // namespace zx
