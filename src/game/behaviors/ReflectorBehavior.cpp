/*
 * Gives an entity a reflection probe that lives as long as its component and is enabled only while
 * the behavior is on. Start creates the probe switched off, enabling requests the first capture,
 * and Update watches for movement of a preview.
 */
#include "game/behaviors/ReflectorBehavior.h"

#include "game/behaviors/BehaviorTypes.h"

namespace zx {

const BehaviorType ReflectorBehavior::objectType =
    MakeBehaviorType<ReflectorBehavior>("Reflector", &GUIStringSet::ReflectorName, &GUIStringSet::ReflectorDesc,
                                        &GUIStringSet::ReflectorLongDesc, "mirror", BehaviorType::DefaultRule);

PropertyList ReflectorBehavior::Properties() {
    return Property::JoinProperties(
        EntityBehavior::Properties(),
        {
            Field("siz", &GUIStringSet::PropRange, &ReflectorBehavior::size, PropertyGUIs::Slider(1, 100)),
            Field("int", &GUIStringSet::PropIntensity, &ReflectorBehavior::intensity, PropertyGUIs::Slider(0, 1.5f)),
            Field("upd", &GUIStringSet::PropRealTime, &ReflectorBehavior::realtime, PropertyGUIs::Toggle),
        });
}

bool ReflectorComponent::IsPreview() const {
    return Object().tag == "EditorPreview";
}

void ReflectorComponent::Start() {
    auto& p = Object().AddComponent<render::ReflectionProbe>();
    p.size = Vec3(behavior->size);
    p.intensity = behavior->intensity;
    // Previews never capture every frame, even with real-time on; they rely on the requests made
    // in Update().
    p.everyFrame = behavior->realtime && !IsPreview();
    p.SetEnabled(false);
    probe = Handle<render::ReflectionProbe>(p);
    // The probe and its handle are in place before the base class starts, so enabling can find
    // them.
    BehaviorComponent::Start();
}

void ReflectorComponent::Update() {
    render::ReflectionProbe* p = probe.Get();
    if (!p || !p->Enabled()) return;
    Vec3 pos = Object().Position();
    if (pos == prevPos) return;
    prevPos = pos;
    if (IsPreview()) p->RequestRender();
}

void ReflectorComponent::BehaviorEnabled() {
    render::ReflectionProbe* p = probe.Get();
    if (!p) return;
    p->SetEnabled(true);
    if (!p->everyFrame) p->RequestRender();
    // Taking the current position here keeps the next Update() from capturing again when the
    // entity has not moved.
    prevPos = Object().Position();
}

void ReflectorComponent::BehaviorDisabled() {
    if (render::ReflectionProbe* p = probe.Get()) p->SetEnabled(false);
}

// An activator's component goes when the activator leaves; its probe goes with it.
void ReflectorComponent::OnDestroy() {
    // The probe is a separate component on the same object, so it would outlive this one if not
    // destroyed here.
    if (render::ReflectionProbe* p = probe.Get()) p->Destroy();
}

}  // namespace zx
