// The world as a whole, as the properties panel and the world file see it: the sky, ambient
// light, sun, reflections and fog, and gravity for older worlds. It keeps no values of its own:
// every getter reads the live setting of its scene and every setter writes it at once, so the
// edit and play scenes look alike once a world has been read into them.
//
// The scene provides the render settings (sky, ambient intensity, fog, the sun light), a scene
// object named "ReflectionProbe" with a reflection probe, and its physics world's gravity.
#pragma once

#include <map>
#include <string>

#include "engine/scene/Scene.h"
#include "world/properties/PropertiesObject.h"
#include "world/properties/PropertiesObjectType.h"
#include "world/voxels/VoxelFace.h"

namespace zx {

class WorldProperties final : public PropertiesObject {
public:
    static constexpr float DEFAULT_GRAVITY = 9.81f;
    /// Sky pictures that are turned to follow the sun, by sky material name, in degrees.
    static const std::map<std::string, float, std::less<>> skyRotations;
    static const PropertiesObjectType objectType;

    explicit WorldProperties(Scene& scene) : scene_(&scene) {}

    const PropertiesObjectType& ObjectType() const override { return objectType; }
    PropertyList Properties() override;
    PropertyList DeprecatedProperties() override;

    /// Standard downward gravity, keeping its other two components. The world reader calls it
    /// before it applies a world's stored values.
    void InitDefaultProperties();
    /// The scene's sky becomes a copy of `sky` of the same name; the pack's material is never changed.
    void SetSky(const MaterialRef& sky);

    float SunPitch() const;
    void SetSunPitch(float degrees);
    float SunYaw() const;
    void SetSunYaw(float degrees);

private:
    void UpdateSkyRotation();
    void UpdateEnvironment();

    Scene* scene_;
};

}  // namespace zx
