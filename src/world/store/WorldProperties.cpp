/*
 * Presents a scene's world-wide settings as keyed properties, whose getters and setters reach the
 * live objects through Settings, Sun and Probe or the physics world. These helpers look their
 * object up on each call, so no light or probe pointer is kept between edits. A new sky or sun yaw
 * goes through UpdateSkyRotation, which turns the sky picture and then calls UpdateEnvironment; a
 * new pitch goes to UpdateEnvironment directly.
 */
#include "world/store/WorldProperties.h"

#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/KeptAngles.h"
#include "engine/scene/SceneObject.h"
#include "ui/texts/GUIStringSet.h"
#include "world/pack/PackConfigs.h"
#include "world/properties/PropertyGUI.h"

namespace zx {

// UpdateSkyRotation looks these up by the name of the scene's sky material; a sky that is not
// listed keeps the rotation its material came with.
const std::map<std::string, float, std::less<>> WorldProperties::skyRotations = {
    {"sky5X1", 102},
    {"sky5X2", 143},
    {"sky5X3", 7},
    {"sky5X4", 177},
    {"sky5X5", 196},
    // The pack's other skies, drawn with their sun (or moon) at a yaw of 0.
    {"SkyNoon", 0},
    {"SkyDusk", 0},
    {"SkyStorm", 0},
    {"SkyStarry", 0},
};

const PropertiesObjectType WorldProperties::objectType = [] {
    PropertiesObjectType t("World", ObjectClass::Of<WorldProperties>());
    t.displayName = &GUIStringSet::WorldName;
    t.description = &GUIStringSet::WorldDesc;
    t.iconName = "earth";
    return t;
}();

namespace {

render::RenderSettings& Settings(Scene& scene) {
    return render::RenderSystem::Of(scene).settings;
}

/// The scene's sun light; a scene without one gets a plain directional light, so that the
/// properties always have something to edit.
render::Light& Sun(Scene& scene) {
    render::RenderSettings& s = Settings(scene);
    if (render::Light* sun = s.sun.Get()) return *sun;
    SceneObject& o = scene.CreateObject("Sun");
    auto& light = o.AddComponent<render::Light>();
    light.type = render::LightType::Directional;
    // Keeping the handle lets the next call find this light; without it each read of a sun
    // property would add another object.
    s.sun = Handle<render::Light>(light);
    return light;
}

render::ReflectionProbe* Probe(Scene& scene) {
    SceneObject* o = scene.Find("ReflectionProbe");
    return o ? o->GetComponent<render::ReflectionProbe>() : nullptr;
}

}  // namespace

PropertyList WorldProperties::Properties() {
    using W = WorldProperties;
    namespace G = PropertyGUIs;
    // Fog density is shown as its square root, which gives thin fog more of the slider: 0.2 stores
    // 0.04. Sky and yaw may be applied in either order, since each setter turns the sky again from
    // the current state of both.
    return {
        Computed<W>(
            "sky", &GUIStringSet::PropSky, [](W& w) { return MaterialRef(Settings(*w.scene_).sky); },
            [](W& w, const MaterialRef& sky) { w.SetSky(sky); }, G::Material(MaterialType::Sky, false, false)),
        Computed<W>(
            "amb", &GUIStringSet::PropAmbientLightIntensity, [](W& w) { return Settings(*w.scene_).ambientIntensity; },
            [](W& w, float v) { Settings(*w.scene_).ambientIntensity = v; }, G::Slider(0, 3)),
        Computed<W>(
            "sin", &GUIStringSet::PropSunIntensity, [](W& w) { return Sun(*w.scene_).intensity; },
            [](W& w, float v) { Sun(*w.scene_).intensity = v; }, G::Slider(0, 3)),
        Computed<W>(
            "sco", &GUIStringSet::PropSunColor, [](W& w) { return Sun(*w.scene_).color; },
            [](W& w, Color c) { Sun(*w.scene_).color = c; }, G::Color),
        Computed<W>(
            "spi", &GUIStringSet::PropSunPitch, [](W& w) { return w.SunPitch(); },
            [](W& w, float v) { w.SetSunPitch(v); }, G::Slider(-90, 90)),
        Computed<W>(
            "sya", &GUIStringSet::PropSunYaw, [](W& w) { return w.SunYaw(); }, [](W& w, float v) { w.SetSunYaw(v); },
            G::Slider(0, 360)),
        Computed<W>(
            "sha", &GUIStringSet::PropShadows, [](W& w) { return Sun(*w.scene_).shadowStrength; },
            [](W& w, float v) { Sun(*w.scene_).shadowStrength = v; }, G::Slider(0, 1)),
        Computed<W>(
            "ref", &GUIStringSet::PropReflections,
            [](W& w) {
                // Getter and setter choose alike: with a probe, its own intensity is the value and
                // the render setting stays untouched.
                render::ReflectionProbe* p = Probe(*w.scene_);
                return p ? p->intensity : Settings(*w.scene_).reflectionIntensity;
            },
            [](W& w, float v) {
                if (render::ReflectionProbe* p = Probe(*w.scene_))
                    p->intensity = v;
                else
                    Settings(*w.scene_).reflectionIntensity = v;
            },
            G::Slider(0, 1)),
        Computed<W>(
            "fog", &GUIStringSet::PropFog, [](W& w) { return Settings(*w.scene_).fog; },
            [](W& w, bool v) { Settings(*w.scene_).fog = v; }, G::Toggle),
        Computed<W>(
            "fd2", &GUIStringSet::PropFogDensity, [](W& w) { return std::sqrt(Settings(*w.scene_).fogDensity); },
            [](W& w, float v) { Settings(*w.scene_).fogDensity = v * v; }, G::Slider(0, 1)),
        Computed<W>(
            "fco", &GUIStringSet::PropFogColor, [](W& w) { return Settings(*w.scene_).fogColor; },
            [](W& w, Color c) { Settings(*w.scene_).fogColor = c; }, G::Color),
    };
}

PropertyList WorldProperties::DeprecatedProperties() {
    using W = WorldProperties;
    namespace G = PropertyGUIs;
    return {
        Computed<W>(
            "fdn", &GUIStringSet::Empty,
            [](W& w) {
                // One number carries both the switch and the density here, so fog that is off
                // reads as 0 whatever density is stored.
                auto& s = Settings(*w.scene_);
                return s.fog ? std::sqrt(s.fogDensity) : 0.0f;
            },
            [](W& w, float v) {
                auto& s = Settings(*w.scene_);
                s.fog = v != 0;
                // A value of 0 switches fog off but leaves a density of 0.04, which "fd2" shows as
                // 0.2, so fog switched on later does not start at zero density.
                s.fogDensity = v != 0 ? v * v : 0.04f;
            },
            G::Slider(0, 1)),
        Computed<W>(
            "grv", &GUIStringSet::Empty, [](W& w) { return -PhysicsWorld::Of(*w.scene_).Gravity().y; },
            [](W& w, float v) {
                PhysicsWorld& physics = PhysicsWorld::Of(*w.scene_);
                Vec3 g = physics.Gravity();
                physics.SetGravity({g.x, -v, g.z});
            },
            G::Empty),
    };
}

// Run after the stored values, this would overwrite a gravity set through "grv"; left out, a world
// without that key would keep the scene's earlier gravity.
void WorldProperties::InitDefaultProperties() {
    PhysicsWorld& physics = PhysicsWorld::Of(*scene_);
    Vec3 g = physics.Gravity();
    physics.SetGravity({g.x, -DEFAULT_GRAVITY, g.z});
}

void WorldProperties::SetSky(const MaterialRef& sky) {
    // A copy keeps the pack's material as it is; the copy keeps its name.
    Settings(*scene_).sky = sky ? std::make_shared<render::Material>(*sky) : nullptr;
    // The copy arrives with its source's rotation, so it is turned to the present sun at once; a
    // null sky skips the turn but still refreshes the probe.
    UpdateSkyRotation();
}

// The sun keeps the angles it was given, so that reading a world and saving it again writes
// the same pitch and yaw.
float WorldProperties::SunPitch() const {
    // Pitch is folded to suit the slider's range: 350 becomes -10 and 270 becomes -90, while 90
    // stays.
    float x = AnglesOf(Sun(*scene_).Object()).x;
    return x >= 270 ? x - 360 : x;
}

void WorldProperties::SetSunPitch(float degrees) {
    SceneObject& sun = Sun(*scene_).Object();
    Vec3 e = AnglesOf(sun);
    // The other two angles are written back as read. The sky picture follows yaw alone, so its
    // rotation needs no update.
    SetAngles(sun, {degrees, e.y, e.z});
    UpdateEnvironment();
}

float WorldProperties::SunYaw() const {
    return AnglesOf(Sun(*scene_).Object()).y;
}

void WorldProperties::SetSunYaw(float degrees) {
    SceneObject& sun = Sun(*scene_).Object();
    Vec3 e = AnglesOf(sun);
    SetAngles(sun, {e.x, degrees, e.z});
    // Comes after SetAngles because the rotation is worked out from SunYaw(); it refreshes the
    // environment too.
    UpdateSkyRotation();
}

void WorldProperties::UpdateSkyRotation() {
    auto& sky = Settings(*scene_).sky;
    if (sky) {
        auto it = skyRotations.find(sky->name);
        // With "sky5X1" and a yaw of 30 this is 102 - 30 + 180 = 252; a yaw of 300 gives -18,
        // which is passed on unwrapped.
        if (it != skyRotations.end()) sky->SetFloat("_Rotation", it->second - SunYaw() + 180);
    }
    UpdateEnvironment();
}

void WorldProperties::UpdateEnvironment() {
    // The renderer takes ambient light and reflections from the sky as it draws; the probe of
    // the scene captures its surroundings again.
    if (render::ReflectionProbe* p = Probe(*scene_)) p->RequestRender();
}

}  // namespace zx
