/*
 * Stores each transform relative to the parent and derives world values by walking up the parents.
 * Every transform setter ends in Touch, which stamps a new version and lists the object for its
 * watchers; LocalToWorld compares versions to tell whether its kept matrix still holds. Activity
 * and destruction travel down instead, to components and children, whose hooks may change the
 * lists being walked. Destroy only marks and notifies; the memory goes later, when the scene frees
 * what is destroyed.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/Scene.h"

namespace zx {

SceneObject::SceneObject(Scene& scene, std::string n) : name(std::move(n)), scene_(&scene) {}

SceneObject::~SceneObject() = default;

// Stamps come from one counter, so a re-parented object's version still grows.
static uint64_t nextTransformStamp = 1;

// Stamps this object alone; descendants notice through TransformVersion, which looks at their
// ancestors.
void SceneObject::Touch() {
    version_ = nextTransformStamp++;
    NoteChanged();
}

void SceneObject::NoteChanged() {
    // Keeps an object from being listed twice: watched by 0b101 and noted by 0b001 leaves 0b100,
    // so only watcher 2's list gets it. Scene::TakeChanged clears the noted bit again.
    uint8_t missing = watchedBy_ & uint8_t(~noted_);
    if (!missing) return;
    missing &= scene_->changeWatchers_;  // a mark may outlive its watcher
    noted_ |= missing;
    for (int w = 0; missing; w++, missing >>= 1)
        if (missing & 1u) scene_->changed_[w].push_back(this);
}

void SceneObject::WatchChanges(int watcher) {
    auto bit = uint8_t(1u << watcher);
    // Stopping at the first marked object is enough, because a mark is always carried to all
    // ancestors, here and in SetParent.
    for (SceneObject* o = this; o && !(o->watchedBy_ & bit); o = o->parent_) o->watchedBy_ |= bit;
}

void SceneObject::SetLayer(int layer) {
    if (layer == layer_) return;
    layer_ = layer;
    NoteChanged();
}

void SceneObject::SetLocalPosition(Vec3 p) {
    localPosition_ = p, Touch();
}
void SceneObject::SetLocalRotation(Quat q) {
    localRotation_ = q, Touch();
}
void SceneObject::SetLocalScale(Vec3 s) {
    localScale_ = s, Touch();
}

// The newest stamp on the way to the root: 5 under a parent with 9 gives 9, and moving either one
// yields a higher number than before.
uint64_t SceneObject::TransformVersion() const {
    uint64_t v = 0;
    for (const SceneObject* o = this; o; o = o->parent_) v = std::max(v, o->version_);
    return v;
}

Mat4 SceneObject::LocalToWorld() const {
    // Kept until this object or an ancestor is moved: a large world asks for it every frame.
    uint64_t version = TransformVersion();
    // worldVersion_ starts at the largest value, so an object never moved, at version 0, still
    // computes its matrix once.
    if (version == worldVersion_) return world_;
    Mat4 local =
        glm::translate(Mat4(1), localPosition_) * glm::mat4_cast(localRotation_) * glm::scale(Mat4(1), localScale_);
    world_ = parent_ ? parent_->LocalToWorld() * local : local;
    worldVersion_ = version;
    return world_;
}

Mat4 SceneObject::WorldToLocal() const {
    return glm::inverse(LocalToWorld());
}

Vec3 SceneObject::TransformPoint(Vec3 local) const {
    return Vec3(LocalToWorld() * Vec4(local, 1));
}
// Undoes one level at a time, outermost parent first: with position 10, scale 2 and no rotation,
// 16 becomes (16 - 10) / 2 = 3. The conjugate inverts a rotation only if the quaternion has unit
// length.
Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
    // A zero scale collapses the object: points map to its origin rather than to NaN.
    auto unscale = [](Vec3 v, Vec3 s) { return Vec3(s.x ? v.x / s.x : 0, s.y ? v.y / s.y : 0, s.z ? v.z / s.z : 0); };
    Vec3 parentLocal = parent_ ? parent_->InverseTransformPoint(world) : world;
    return unscale(glm::conjugate(localRotation_) * (parentLocal - localPosition_), localScale_);
}

Vec3 SceneObject::Position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

Quat SceneObject::Rotation() const {
    return parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
}

// Multiplies per axis and ignores rotations, so the skew of a rotated child under an unevenly
// scaled parent is not in it.
Vec3 SceneObject::LossyScale() const {
    return parent_ ? parent_->LossyScale() * localScale_ : localScale_;
}

void SceneObject::SetPosition(Vec3 p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    // A NaN or infinite result puts the object at its parent's origin, so that it can't spread to
    // the descendants.
    if (!IsFinite(localPosition_)) localPosition_ = Vec3(0);
    Touch();
}

void SceneObject::SetRotation(Quat q) {
    localRotation_ = parent_ ? glm::inverse(parent_->Rotation()) * q : q;
    Touch();
}

void SceneObject::SetPositionAndRotation(Vec3 p, Quat q) {
    SetPosition(p);
    SetRotation(q);
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorld) {
    if (parent == parent_ || parent == this || destroyed_) return;
    for (SceneObject* a = parent; a; a = a->parent_)
        if (a == this) return;  // would make a cycle
    // Read before parent_ changes, since these walk up through the old parent.
    Vec3 p = Position();
    Quat q = Rotation();
    Vec3 s = LossyScale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    // The new ancestors take over this object's watch marks, up to the first that already has them
    // all.
    for (SceneObject* a = parent_; a && (a->watchedBy_ & watchedBy_) != watchedBy_; a = a->parent_)
        a->watchedBy_ |= watchedBy_;
    if (keepWorld) {
        SetPosition(p);
        SetRotation(q);
        Vec3 ps = parent_ ? parent_->LossyScale() : Vec3(1);
        // A world scale of 6 under a parent of 2 becomes 3; under a parent of 0 it stays 6 instead
        // of dividing by zero.
        localScale_ = Vec3(ps.x ? s.x / ps.x : s.x, ps.y ? s.y / ps.y : s.y, ps.z ? s.z / ps.z : s.z);
    }
    Touch();
    RefreshActiveInHierarchy();
    if (parent_ && parent_->destroyed_) Destroy();  // a child goes with a parent that is going
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActiveInHierarchy();
}

void SceneObject::RefreshActiveInHierarchy() {
    // Relies on the parent's flag being up to date, hence the walk from the top down. A child that
    // is switched off itself sees no change and ends the walk for its branch.
    bool active = activeSelf_ && !destroyed_ && (!parent_ || parent_->activeInHierarchy_);
    if (active == activeInHierarchy_) return;
    activeInHierarchy_ = active;
    // Hooks may add components or children: walk by index and re-check.
    for (size_t i = 0; i < components_.size(); i++) components_[i]->RefreshActive();
    // A copy, because hooks run in a child may add to or remove from children_.
    auto children = children_;
    for (SceneObject* child : children) child->RefreshActiveInHierarchy();
}

void SceneObject::Attach(std::unique_ptr<Component> owned) {
    // Stays valid if Awake adds more components: the vector then moves the pointers, not the
    // components.
    Component& c = *owned;
    c.object_ = this;
    components_.push_back(std::move(owned));
    // Linked and registered before Awake, so that Awake can already use its object and scene.
    scene_->Register(c);
    c.awake_ = true;
    c.Awake();
    if (!c.destroyed_) c.RefreshActive();
    if (destroyed_) c.RunDestroyHooks();  // added to an object that is already going
}

void SceneObject::Destroy() {
    if (destroyed_) return;
    // Set before any hook runs, so a hook that calls Destroy again returns at once.
    destroyed_ = true;
    activeInHierarchy_ = false;  // what its hooks add now never becomes active
    auto children = children_;
    for (SceneObject* child : children) child->Destroy();
    for (size_t i = 0; i < components_.size(); i++) components_[i]->RunDestroyHooks();
    scene_->NoteDestroyed();
    RetireHandles();
}

void SceneObject::FreeDestroyedComponents() {
    // The scene asks every object after a destruction; the flag spares those with nothing to free.
    if (!hasDestroyedComponents_) return;
    hasDestroyedComponents_ = false;
    std::erase_if(components_, [](const std::unique_ptr<Component>& c) { return c->Destroyed(); });
}

}  // namespace zx
