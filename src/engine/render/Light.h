// A light on a scene object. A directional light shines along its object's +Z; the render
// settings name one as the sun, which alone casts shadows for now. A point light reaches
// `range` units and fades smoothly to nothing there.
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

    /// The colour times the intensity, linear.
    Vec3 Radiance() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace zx::render
