/*
 * Both switches gather the renderers afresh and set their enabled flag, so any added since the
 * last switch are covered too. Nothing is cached, and the collected pointers are borrowed from
 * their objects.
 */
#include "game/behaviors/VisibleBehavior.h"

#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "game/behaviors/BehaviorTypes.h"

namespace zx {

const BehaviorType VisibleBehavior::objectType = MakeBehaviorType<VisibleBehavior>(
    "Visible", &GUIStringSet::VisibleName, &GUIStringSet::VisibleDesc, Localizer(), "eye", DynamicNotPlayerRule());

PropertyList VisibleBehavior::Properties() {
    return EntityBehavior::Properties();
}

namespace {

void CollectRenderers(const SceneObject& object, std::vector<Component*>& out) {
    // Other components, such as colliders, are passed over, so an undrawn entity can still
    // collide.
    for (const auto& c : object.Components())
        if (dynamic_cast<render::MeshRenderer*>(c.get()) || dynamic_cast<render::LineRenderer*>(c.get()))
            out.push_back(c.get());
    for (SceneObject* child : object.Children()) CollectRenderers(*child, out);
}

}  // namespace

std::vector<Component*> VisibleComponent::IterateRenderers() const {
    std::vector<Component*> out;
    CollectRenderers(Object(), out);
    return out;
}

void VisibleComponent::BehaviorEnabled() {
    for (Component* r : IterateRenderers()) r->SetEnabled(true);
}

// Runs when no Visible of the object is left on, so one turning off cannot hide what another still
// shows.
void VisibleComponent::LastBehaviorDisabled() {
    for (Component* r : IterateRenderers()) r->SetEnabled(false);
}

}  // namespace zx
