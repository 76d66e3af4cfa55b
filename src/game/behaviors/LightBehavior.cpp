/*
 * Gives an entity a point light on a child object of its own. Start creates the child and copies
 * the behavior's settings into the light, so later changes to those settings do not reach it. From
 * then on the component works through a handle: the switches flip the light and OnDestroy removes
 * the child.
 */
#include "game/behaviors/LightBehavior.h"

#include "engine/scene/Scene.h"
#include "game/behaviors/BehaviorTypes.h"

namespace zx {

const BehaviorType LightBehavior::objectType =
    MakeBehaviorType<LightBehavior>("Light", &GUIStringSet::LightName, &GUIStringSet::LightDesc,
                                    &GUIStringSet::LightLongDesc, "lightbulb-on", BehaviorType::DefaultRule);

PropertyList LightBehavior::Properties() {
    return Property::JoinProperties(
        EntityBehavior::Properties(),
        {
            Field("siz", &GUIStringSet::PropSize, &LightBehavior::size, PropertyGUIs::Slider(1, 30)),
            Field("col", &GUIStringSet::PropColor, &LightBehavior::color, PropertyGUIs::Color),
            Field("int", &GUIStringSet::PropIntensity, &LightBehavior::intensity, PropertyGUIs::Slider(0, 5)),
            Field("sha", &GUIStringSet::PropShadowsEnable, &LightBehavior::shadows, PropertyGUIs::Toggle),
        });
}

// "hal" is kept apart from Properties so that it can still be read; LightComponent takes no
// account of the value.
PropertyList LightBehavior::DeprecatedProperties() {
    return Property::JoinProperties(EntityBehavior::DeprecatedProperties(),
                                    {Field("hal", Localizer(), &LightBehavior::halo, PropertyGUIs::Toggle)});
}

void LightComponent::Start() {
    // The light gets an object of its own, so OnDestroy can destroy that whole object without
    // touching the entity's.
    SceneObject& holder = GetScene().CreateObject("Light", &Object());
    holder.SetLocalPosition(Vec3(0));
    holder.SetLocalRotation(Quat(1, 0, 0, 0));
    auto& light = holder.AddComponent<render::Light>();
    light.type = render::LightType::Point;
    light.range = behavior->size;
    light.intensity = behavior->intensity;
    light.color = behavior->color;
    light.shadows = behavior->shadows;
    // Stays off until BehaviorEnabled, so a behavior that starts switched off shows no light.
    light.SetEnabled(false);
    lightComponent = Handle<render::Light>(light);
    BehaviorComponent::Start();
}

void LightComponent::BehaviorEnabled() {
    if (render::Light* l = lightComponent.Get()) l->SetEnabled(true);
}

void LightComponent::BehaviorDisabled() {
    if (render::Light* l = lightComponent.Get()) l->SetEnabled(false);
}

// An activator's component goes when the activator leaves; what it made goes with it.
void LightComponent::OnDestroy() {
    // The handle is tested first because the child may be gone already.
    if (render::Light* l = lightComponent.Get()) l->Object().Destroy();
}

}  // namespace zx
