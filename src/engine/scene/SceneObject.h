// A node of the scene graph: a transform with a parent, a name, a tag, a layer, an active flag
// and a list of components that it owns. The scene owns every object.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "base/Handle.h"
#include "base/Math.h"
#include "engine/scene/Component.h"

namespace zx {

class Scene;

class SceneObject : public HandleTarget {
    // What the walks of every step read of every object (its parent, pose, version, layer and
    // state) lies together in 64 bytes: a world of thousands of moving entities reads it for each
    // collider, body and sensor of each of them, and a miss per field would dominate the step.
    // (Aligning the objects to whole lines spread the heap and cost more than it saved.)
    SceneObject* parent_ = nullptr;
    uint64_t version_ = 0;
    Vec3 localPosition_{0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1};
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    bool hasDestroyedComponents_ = false;

public:
    SceneObject(Scene& scene, std::string name);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject() override;

    std::string name;
    std::string tag;

    Scene& GetScene() const { return *scene_; }

    // Transform. Local values are relative to the parent; the others are in world space.
    Vec3 LocalPosition() const { return localPosition_; }
    Quat LocalRotation() const { return localRotation_; }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalPosition(Vec3 p);
    void SetLocalRotation(Quat q);
    void SetLocalScale(Vec3 s);
    Vec3 Position() const;
    Quat Rotation() const;
    Vec3 LossyScale() const;
    void SetPosition(Vec3 p);
    void SetRotation(Quat q);
    void SetPositionAndRotation(Vec3 p, Quat q);
    Mat4 LocalToWorld() const;
    Mat4 WorldToLocal() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Right() const { return Rotation() * kRight; }
    /// Grows whenever this object's or an ancestor's transform is set.
    uint64_t TransformVersion() const;

    int Layer() const { return layer_; }
    void SetLayer(int layer);

    /// Has the scene list the object for the watcher of changes (see Scene::AddChangeWatcher)
    /// whenever its transform or layer is set, or an ancestor's transform is: its ancestors are
    /// marked too, now and when it moves under another parent, and stay marked.
    void WatchChanges(int watcher);
    /// Asks for the lines that hold the parent, pose, version, layer and state, ahead of a walk
    /// over many objects that will read them.
    void PrefetchTransform() const {
        __builtin_prefetch(static_cast<const void*>(&parent_));
        __builtin_prefetch(&hasDestroyedComponents_);
    }

    SceneObject* Parent() const { return parent_; }
    /// Re-parents, keeping the world pose unless `keepWorld` is false.
    void SetParent(SceneObject* parent, bool keepWorld = true);
    const std::vector<SceneObject*>& Children() const { return children_; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    template <class T, class... A>
    T& AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T& c = *owned;
        Attach(std::move(owned));
        return c;
    }
    /// The first living component of class T or derived from it.
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (!c->Destroyed())
                if (auto* t = As<T>(*c)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (!c->Destroyed())
                if (auto* t = As<T>(*c)) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren() const {
        if (T* t = GetComponent<T>()) return t;
        for (SceneObject* child : children_)
            if (T* t = child->GetComponentInChildren<T>()) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->parent_)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    /// Runs every component's disable and destroy hooks, children first, and frees later.
    void Destroy();
    bool Destroyed() const { return destroyed_; }

private:
    friend class Scene;
    friend class Component;

    /// A component as a T, or null. A class that nothing derives from is the component's own
    /// class or not at all, which its type tells at once; a cast that fails walks all the bases
    /// of the component's class, and most of the components asked about are not the one sought.
    template <class T>
    static T* As(Component& c) {
        if constexpr (std::is_final_v<T> && std::is_base_of_v<Component, T>)
            return typeid(c) == typeid(T) ? static_cast<T*>(&c) : nullptr;
        else
            return dynamic_cast<T*>(&c);
    }

    void Attach(std::unique_ptr<Component> c);
    void RefreshActiveInHierarchy();
    void Touch();
    /// Lists the object with the scene for each watcher of changes that has not listed it yet.
    void NoteChanged();
    void FreeDestroyedComponents();

    Scene* scene_;
    uint8_t watchedBy_ = 0;  // the watchers of changes that want the object listed
    uint8_t noted_ = 0;      // those whose lists hold it
    std::vector<SceneObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    mutable Mat4 world_{1};
    mutable uint64_t worldVersion_ = ~0ull;  // the TransformVersion that world_ was made at
};

}  // namespace zx
