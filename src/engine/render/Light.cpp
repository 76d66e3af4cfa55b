/*
 * Turns a light's colour into linear radiance, sets up a sun, and enters lights in the scene's
 * RenderSystem while they are enabled.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderSystem.h"

namespace zx::render {

Vec3 Light::Radiance() const {
    Color c = color.Linear();
    // A negative intensity counts as 0; an sRGB channel of 0.5 at intensity 2 gives about 0.43.
    float k = std::max(0.0f, intensity);
    return Vec3(c.r, c.g, c.b) * k;
}

Light& AddSun(Scene& scene, Quat rotation) {
    SceneObject& object = scene.CreateObject("Sun");
    object.SetRotation(rotation);
    auto& light = object.AddComponent<Light>();
    light.type = LightType::Directional;
    light.shadows = true;
    RenderSystem::Of(scene).settings.sun = Handle<Light>(light);
    return light;
}

void Light::OnEnable() {
    RenderSystem::Of(GetScene()).Add(*this);
}
void Light::OnDisable() {
    if (auto* s = GetScene().GetSystem<RenderSystem>()) s->Remove(*this);
}

}  // namespace zx::render
