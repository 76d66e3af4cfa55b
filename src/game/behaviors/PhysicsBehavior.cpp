/*
 * Registers Physics with its editable density and gravity, and attaches the component that acts on
 * them during play. The component does the work and reads both values through the behavior it is
 * given.
 */
#include "game/behaviors/PhysicsBehavior.h"

#include "game/behaviors/BehaviorTypes.h"
#include "game/behaviors/PhysicsComponent.h"

namespace zx {

const BehaviorType PhysicsBehavior::objectType = [] {
    BehaviorType t("Physics", ObjectClass::Of<PhysicsBehavior>());
    t.displayName = &GUIStringSet::PhysicsName;
    t.description = &GUIStringSet::PhysicsDesc;
    t.longDescription = &GUIStringSet::PhysicsLongDesc;
    t.iconName = "soccer";
    t.rule = DynamicNotPlayerRule();
    return t;
}();

PropertyList PhysicsBehavior::Properties() {
    return Property::JoinProperties(
        EntityBehavior::Properties(),
        {
            Field("den", &GUIStringSet::PropDensity, &PhysicsBehavior::density, PropertyGUIs::Float),
            Field("gra", &GUIStringSet::PropGravityEnable, &PhysicsBehavior::gravity, PropertyGUIs::Toggle),
        });
}

Component& PhysicsBehavior::MakeComponent(SceneObject& object) {
    auto& c = object.AddComponent<PhysicsComponent>();
    // shared_from_this() needs this behavior to be owned by a shared_ptr already; otherwise it
    // throws std::bad_weak_ptr.
    c.Init(shared_from_this());
    return c;
}

}  // namespace zx
