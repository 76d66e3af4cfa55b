// A scene: the objects of one screen, the systems that serve them (physics, rendering, GUI) and
// the dispatch of the engine's callbacks to their components.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace zx {

class Engine;

/// A service of one scene, told of the frame's phases. Higher layers add their own.
class SceneSystem {
public:
    virtual ~SceneSystem() = default;
    /// After the components' physics-step callbacks: simulate and report contacts.
    virtual void Step(float /*dt*/) {}
    /// Visibility notifications and drawing, in the order the systems were added.
    virtual void Render() {}
    /// Before the scene's objects are torn down.
    virtual void BeforeTeardown() {}
};

class Scene {
public:
    Scene(Engine& engine, std::string name);
    Scene(const Scene&) = delete;
    ~Scene();

    const std::string& Name() const { return name_; }
    Engine& GetEngine() const { return *engine_; }

    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    SceneObject* Find(std::string_view name) const;
    std::vector<SceneObject*> FindWithTag(std::string_view tag) const;
    /// Every living object, in creation order.
    std::vector<SceneObject*> Objects() const;
    size_t ObjectCount() const { return objects_.size(); }

    template <class T>
    T* FindComponent() const {
        for (Component* c : components_)
            if (!c->Destroyed())
                if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindComponents() const {
        std::vector<T*> out;
        for (Component* c : components_)
            if (!c->Destroyed())
                if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        return out;
    }

    template <class S, class... A>
    S& AddSystem(A&&... args) {
        auto owned = std::make_unique<S>(std::forward<A>(args)...);
        S& s = *owned;
        systemIndex_[typeid(S)] = owned.get();
        systems_.push_back(std::move(owned));
        return s;
    }
    template <class S>
    S* GetSystem() const {
        auto it = systemIndex_.find(typeid(S));
        return it == systemIndex_.end() ? nullptr : static_cast<S*>(it->second);
    }

    /// A watcher of changes is told of each object that it watches (SceneObject::WatchChanges)
    /// whose transform or layer was set since it last took its list, once per object, so that it
    /// visits only those (and their descendants, whose world transforms moved with them). Returns
    /// the watcher's number; there are at most eight.
    int AddChangeWatcher();
    void RemoveChangeWatcher(int watcher);
    /// Moves the watcher's list into `out` (cleared first) and starts a new one.
    void TakeChanged(int watcher, std::vector<SceneObject*>& out);

    bool TearingDown() const { return tearingDown_; }
    /// Destroys everything: panels first, then the world. Runs once; the destructor calls it too.
    void Teardown();

    // Dispatch, called by the engine in the order of a frame.
    void DrainStarts();
    void FixedUpdate();
    void Step(float dt);
    void Update();
    void LateUpdate();
    void Render();
    /// One GUI event: every active, started component's OnGUI.
    void OnGUI();
    void ApplicationPause(bool paused);
    void ApplicationQuit();
    void FreeDestroyed();
    /// Calls `fn` for each active, started component; safe against changes made by `fn`.
    void ForEachActive(const std::function<void(Component&)>& fn);

private:
    friend class SceneObject;
    friend class Component;

    void Register(Component& c);
    void QueueStart(Component& c) { pendingStarts_.push_back(Handle<Component>(c)); }
    void NoteDestroyed() { hasDestroyed_ = true; }
    template <class F>
    void Dispatch(const std::vector<Component*>& list, F&& f);
    void DispatchHook(Component::Hook hook, void (Component::*fn)());

    Engine* engine_;
    std::string name_;
    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<Component*> components_;
    // Per hook, the components that may use it, in the order of components_.
    std::vector<Component*> hooked_[Component::kHookCount];
    bool hooksUnused_ = false;  // some component in hooked_ turned out not to use its hook
    std::deque<Handle<Component>> pendingStarts_;
    std::vector<std::unique_ptr<SceneSystem>> systems_;
    std::unordered_map<std::type_index, SceneSystem*> systemIndex_;
    std::vector<Routine> retiredRoutines_;
    bool hasDestroyed_ = false;
    bool tearingDown_ = false;
    static constexpr int kMaxWatchers = 8;
    uint8_t changeWatchers_ = 0;
    std::vector<SceneObject*> changed_[kMaxWatchers];
};

}  // namespace zx
