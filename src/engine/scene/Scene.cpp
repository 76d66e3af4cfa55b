#include "engine/scene/Scene.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/scene/Engine.h"

namespace zx {

Scene::Scene(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}

Scene::~Scene() {
    Teardown();
}

void Scene::Teardown() {
    if (tearingDown_) return;
    tearingDown_ = true;
    for (auto& s : systems_) s->BeforeTeardown();
    // Components with a negative teardown order (panels) go first, lowest first, then the world.
    std::vector<std::pair<int, size_t>> early;
    for (size_t i = 0; i < components_.size(); i++)
        if (!components_[i]->Destroyed() && components_[i]->TeardownOrder() < 0)
            early.emplace_back(components_[i]->TeardownOrder(), i);
    std::sort(early.begin(), early.end());
    std::vector<Handle<Component>> handles;
    handles.reserve(early.size());
    for (auto [order, i] : early) handles.emplace_back(components_[i]);
    for (auto& h : handles)
        if (Component* c = h.Get()) c->Destroy();
    for (size_t i = 0; i < objects_.size(); i++)
        if (!objects_[i]->Parent()) objects_[i]->Destroy();
    // Free children before parents: destroy the objects in reverse order of creation.
    components_.clear();
    for (auto& list : hooked_) list.clear();
    while (!objects_.empty()) objects_.pop_back();
    systems_.clear();
    systemIndex_.clear();
}

SceneObject& Scene::CreateObject(std::string name, SceneObject* parent) {
    objects_.push_back(std::make_unique<SceneObject>(*this, std::move(name)));
    SceneObject& o = *objects_.back();
    if (parent) o.SetParent(parent, false);
    if (tearingDown_ || (parent && parent->Destroyed())) o.Destroy();
    return o;
}

SceneObject* Scene::Find(std::string_view name) const {
    for (auto& o : objects_)
        if (!o->Destroyed() && o->name == name) return o.get();
    return nullptr;
}

std::vector<SceneObject*> Scene::FindWithTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    for (auto& o : objects_)
        if (!o->Destroyed() && o->tag == tag) out.push_back(o.get());
    return out;
}

std::vector<SceneObject*> Scene::Objects() const {
    std::vector<SceneObject*> out;
    for (auto& o : objects_)
        if (!o->Destroyed()) out.push_back(o.get());
    return out;
}

void Scene::DrainStarts() {
    // First in, first out; starts queued by a start run in the same drain.
    while (!pendingStarts_.empty()) {
        Component* c = pendingStarts_.front().Get();
        pendingStarts_.pop_front();
        if (!c) continue;
        c->startQueued_ = false;
        if (c->started_ || c->destroyed_) continue;
        if (!c->active_) continue;  // queued again when it is next enabled
        c->started_ = true;
        c->Start();
    }
}

void Scene::Register(Component& c) {
    components_.push_back(&c);
    for (auto& list : hooked_) list.push_back(&c);
}

template <class F>
void Scene::Dispatch(const std::vector<Component*>& list, F&& f) {
    // Components added meanwhile are not started yet, so the current size bounds the walk; the
    // list may grow during it, so it is walked by index.
    size_t n = list.size();
    for (size_t i = 0; i < n; i++) {
        // Thousands of components lie far apart: the one a few ahead is fetched meanwhile.
        if (i + 4 < n) __builtin_prefetch(list[i + 4]);
        Component* c = list[i];
        if (c->active_ && c->started_) f(*c);
    }
}

void Scene::DispatchHook(Component::Hook hook, void (Component::*fn)()) {
    // Components are freed only at the end of the frame, so each can be asked after its call
    // whether the hook was its own.
    Dispatch(hooked_[hook], [&](Component& c) {
        (c.*fn)();
        if (c.unusedHooks_ >> hook & 1u) hooksUnused_ = true;
    });
}

void Scene::ForEachActive(const std::function<void(Component&)>& fn) {
    Dispatch(components_, fn);
}

void Scene::FixedUpdate() {
    DispatchHook(Component::kFixedUpdateHook, &Component::FixedUpdate);
    DrainStarts();
}

void Scene::Step(float dt) {
    for (size_t i = 0; i < systems_.size(); i++) systems_[i]->Step(dt);
    DrainStarts();
}

void Scene::Update() {
    DispatchHook(Component::kUpdateHook, &Component::Update);
    DrainStarts();
}

void Scene::LateUpdate() {
    DispatchHook(Component::kLateUpdateHook, &Component::LateUpdate);
    DrainStarts();
}

void Scene::Render() {
    for (size_t i = 0; i < systems_.size(); i++) systems_[i]->Render();
}

void Scene::OnGUI() {
    Dispatch(components_, [](Component& c) { c.OnGUI(); });
}

void Scene::ApplicationPause(bool paused) {
    size_t n = components_.size();
    for (size_t i = 0; i < n; i++)
        if (components_[i]->active_) components_[i]->OnApplicationPause(paused);
}

void Scene::ApplicationQuit() {
    size_t n = components_.size();
    for (size_t i = 0; i < n; i++)
        if (components_[i]->active_) components_[i]->OnApplicationQuit();
}

int Scene::AddChangeWatcher() {
    for (int w = 0; w < kMaxWatchers; w++)
        if (!(changeWatchers_ >> w & 1u)) {
            changeWatchers_ |= uint8_t(1u << w);
            return w;
        }
    throw std::logic_error("too many watchers of changes");
}

void Scene::RemoveChangeWatcher(int watcher) {
    std::vector<SceneObject*> dropped;
    TakeChanged(watcher, dropped);
    changeWatchers_ &= uint8_t(~(1u << watcher));
}

void Scene::TakeChanged(int watcher, std::vector<SceneObject*>& out) {
    out.clear();
    out.swap(changed_[watcher]);
    for (SceneObject* o : out) o->noted_ &= uint8_t(~(1u << watcher));
}

void Scene::FreeDestroyed() {
    retiredRoutines_.clear();
    if (!hasDestroyed_ && !hooksUnused_) return;
    bool destroyed = std::exchange(hasDestroyed_, false);
    hooksUnused_ = false;
    for (int hook = 0; hook < Component::kHookCount; hook++)
        std::erase_if(hooked_[hook], [hook](Component* c) { return c->Destroyed() || (c->unusedHooks_ >> hook & 1u); });
    if (!destroyed) return;
    std::erase_if(components_, [](Component* c) { return c->Destroyed(); });
    for (auto& o : objects_) o->FreeDestroyedComponents();
    for (auto& list : changed_) std::erase_if(list, [](const SceneObject* o) { return o->Destroyed(); });
    // Unlink destroyed objects from living parents, then free them, children before parents. Each
    // such parent drops its destroyed children in one pass: one pass per child would walk all the
    // siblings again for each, as many times as a large world has chunks destroyed by an edit.
    std::vector<SceneObject*> parents;
    for (auto& o : objects_)
        if (o->Destroyed() && o->parent_ && !o->parent_->Destroyed() &&
            (parents.empty() || parents.back() != o->parent_))
            parents.push_back(o->parent_);
    std::sort(parents.begin(), parents.end());
    parents.erase(std::unique(parents.begin(), parents.end()), parents.end());
    for (SceneObject* parent : parents)
        std::erase_if(parent->children_, [](const SceneObject* c) { return c->Destroyed(); });
    for (size_t i = objects_.size(); i-- > 0;) {
        if (!objects_[i]->Destroyed()) continue;
        objects_[i].reset();
    }
    std::erase_if(objects_, [](const std::unique_ptr<SceneObject>& o) { return !o; });
}

}  // namespace zx
