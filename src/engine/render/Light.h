// A light on a scene object. A directional light shines along its object's +Z; the render
// settings name one as the sun, whose shadows are soft. A point light reaches `range` units and
// fades smoothly to nothing there, and may glow with a halo; of the point lights in view, the
// nearest one with `shadows` set casts hard shadows.
#pragma once

#include "engine/render/Color.h"
#include "engine/scene/Component.h"

namespace zx::render {

enum class LightType { Directional, Point };

class Light : public Component {
public:
    LightType type = LightType::Point;
    Color color = Color::White();
    float intensity = 1;
    float range = 10;
    bool shadows = false;
    float shadowStrength = 1;  // 0: shadows do not darken at all
    /// The radius of a glow drawn around a point light, added to what lies behind it; 0: none.
    float haloSize = 0;

    /// The colour times the intensity, linear.
    Vec3 Radiance() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Makes an object "Sun" turned to `rotation` with a directional light that casts shadows, and
/// names it the scene's sun.
Light& AddSun(Scene& scene, Quat rotation);

}  // namespace zx::render
