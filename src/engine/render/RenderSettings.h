// The look of a scene as a whole: its sky, ambient light, sun, reflections and fog.
#pragma once

#include <memory>

#include "base/Handle.h"
#include "engine/render/Color.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"

namespace zx::render {

enum class AmbientMode {
    Sky,       // the sky material's colours above, at the horizon and below
    Gradient,  // ambientSky, ambientEquator and ambientGround
    Flat,      // ambientSky alone
};

enum class FogMode { Linear, Exponential, ExponentialSquared };

struct RenderSettings {
    /// A material of a sky shader (Sky/Gradient, Sky/SixSided); none shows each camera's
    /// background colour.
    std::shared_ptr<Material> sky;
    AmbientMode ambientMode = AmbientMode::Sky;
    Color ambientSky{0.55f, 0.62f, 0.72f, 1}, ambientEquator{0.45f, 0.47f, 0.5f, 1},
        ambientGround{0.25f, 0.24f, 0.22f, 1};
    float ambientIntensity = 1;
    /// Strength of the sky's reflections on shiny surfaces.
    float reflectionIntensity = 1;

    /// The directional light that lights the sky and casts the shadows.
    Handle<Light> sun;
    /// Shadows reach this far from the camera and fade out before it.
    float shadowDistance = 60;
    int shadowResolution = 2048;

    bool fog = false;
    FogMode fogMode = FogMode::ExponentialSquared;
    Color fogColor{0.7f, 0.78f, 0.86f, 1};
    float fogDensity = 0.01f;
    float fogStart = 0, fogEnd = 300;  // linear fog

    /// Samples a pixel for cameras that draw to the screen and clear it; -1 chooses 4 with a
    /// GPU and 1 (none) under a software rasteriser, where it costs half as much again.
    int msaaSamples = -1;
    /// Draws four or more copies of one opaque sub-mesh with one material in one call.
    bool instancing = true;
};

}  // namespace zx::render
