// Base of everything that lives on a scene object. The object owns its components; everyone
// else holds a Handle.
//
// Life cycle, as the engine guarantees it:
//  - Awake, then OnEnable when active, run inside AddComponent, before the caller sets fields.
//  - Start runs once, later, before the first Update, and only while the component is active.
//  - OnEnable and OnDisable are synchronous and fire only on a change; in OnDisable the flag is
//    already clear.
//  - Destroy runs OnDisable (when active) and OnDestroy once, and frees the component at the end
//    of the frame. Adding or destroying during any dispatch is safe.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Handle.h"
#include "base/Math.h"
#include "engine/scene/Routine.h"

namespace zx {

class SceneObject;
class Scene;
class Engine;

class Component : public HandleTarget {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    ~Component() override;

    SceneObject& Object() const { return *object_; }
    Scene& GetScene() const;
    Engine& GetEngine() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on an active object, and not destroyed.
    bool IsActive() const { return active_; }
    bool Started() const { return started_; }
    bool Destroyed() const { return destroyed_; }
    void Destroy();

    /// Runs a routine on this component, at once to its first wait. It ends with the component.
    void StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Panels are torn down before the world when a scene ends: lower orders go first.
    virtual int TeardownOrder() const { return 0; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void OnDestroy() {}
    /// Draws this component's GUI; called once for each GUI event of a frame (the layout, each
    /// input event, the repaint), after the scene has been drawn.
    virtual void OnGUI() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class SceneObject;
    friend class Scene;

    /// The hooks that run for every component in every frame or step. A default here tells the
    /// scene that its component has no use for the hook, and the scene stops calling it there, so
    /// a frame visits only the components that do something in it. They are private so that no
    /// override can call a default and be taken for one without the hook.
    enum Hook : uint8_t { kFixedUpdateHook, kUpdateHook, kLateUpdateHook, kHookCount };
    virtual void FixedUpdate() { unusedHooks_ |= 1u << kFixedUpdateHook; }
    virtual void Update() { unusedHooks_ |= 1u << kUpdateHook; }
    virtual void LateUpdate() { unusedHooks_ |= 1u << kLateUpdateHook; }

    void RefreshActive();
    void RunDestroyHooks();

    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool active_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyed_ = false;
    bool awake_ = false;
    uint8_t unusedHooks_ = 0;  // bits of Hook
    std::vector<Routine> routines_;
    std::shared_ptr<bool> routinesAlive_;
};

}  // namespace zx
