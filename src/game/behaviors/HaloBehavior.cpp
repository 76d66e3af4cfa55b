/*
 * Draws a glow by hanging a point light on a child of the entity's object. Start builds the child
 * switched off, copies the size and colour into it and keeps a handle; after that the switches
 * only flip the light, and OnDestroy removes the child.
 */
#include "game/behaviors/HaloBehavior.h"

#include "engine/scene/Scene.h"
#include "game/behaviors/BehaviorTypes.h"

namespace zx {

const BehaviorType HaloBehavior::objectType =
    MakeBehaviorType<HaloBehavior>("Halo", &GUIStringSet::HaloName, &GUIStringSet::HaloDesc,
                                   &GUIStringSet::HaloLongDesc, "blur", BehaviorType::DefaultRule);

PropertyList HaloBehavior::Properties() {
    return Property::JoinProperties(
        EntityBehavior::Properties(),
        {
            Field("siz", &GUIStringSet::PropSize, &HaloBehavior::size, PropertyGUIs::Slider(0.5f, 15)),
            Field("col", &GUIStringSet::PropColor, &HaloBehavior::color, PropertyGUIs::Color),
        });
}

// Static and free of any behavior's settings: the caller sets size, colour and intensity, and
// enables the light when it should show.
render::Light& HaloComponent::MakeHaloObject(SceneObject& parent) {
    SceneObject& holder = parent.GetScene().CreateObject("Halo", &parent);
    holder.SetLocalPosition(Vec3(0));
    holder.SetLocalRotation(Quat(1, 0, 0, 0));
    auto& light = holder.AddComponent<render::Light>();
    light.type = render::LightType::Point;
    // A range of 0 keeps it out of the lighting; only its glow is drawn.
    light.range = 0;
    light.SetEnabled(false);
    return light;
}

void HaloComponent::Start() {
    render::Light& light = MakeHaloObject(Object());
    light.haloSize = behavior->size;
    light.color = behavior->color;
    light.intensity = INTENSITY;
    lightComponent = Handle<render::Light>(light);
    // The light and its handle are ready before the base start runs, so a BehaviorEnabled call
    // from there finds them.
    BehaviorComponent::Start();
}

void HaloComponent::BehaviorEnabled() {
    if (render::Light* l = lightComponent.Get()) l->SetEnabled(true);
}

void HaloComponent::BehaviorDisabled() {
    if (render::Light* l = lightComponent.Get()) l->SetEnabled(false);
}

// An activator's component goes when the activator leaves; what it made goes with it.
void HaloComponent::OnDestroy() {
    if (render::Light* l = lightComponent.Get()) l->Object().Destroy();
}

}  // namespace zx
