// The sun's shadow map: a depth picture of the casters seen from the sun, over a sphere that
// holds the camera's view out to the shadow distance. The sphere's size depends only on the
// camera's lens, and its centre moves in whole texels, so shadow edges keep still while the
// camera turns and moves. Internal to the renderer.
#pragma once

#include <cstdint>

#include "base/Math.h"
#include "engine/render/Gl.h"

namespace zx::render {

class Camera;

class ShadowMap {
public:
    ShadowMap() = default;
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;
    ~ShadowMap();

    /// Places the map for this camera and sun direction (the way the light travels).
    void Fit(const Camera& camera, Vec3 lightDirection, float distance, int resolution);

    const Mat4& LightViewProjection() const { return lightViewProj_; }
    /// From world space to the map's texture coordinates and depth, all in 0..1.
    Mat4 TextureMatrix() const;
    float TexelSize() const { return texel_; }
    int Resolution() const { return resolution_; }
    float DepthRange() const { return depthRange_; }

    /// Binds the map's framebuffer, making it first when needed.
    void BindForDrawing();
    GLuint Texture() const { return texture_; }

    /// What the map last showed; the caller redraws only when it differs.
    uint64_t signature = 0;

private:
    Mat4 lightViewProj_{1};
    float texel_ = 0, depthRange_ = 1;
    int resolution_ = 0, madeResolution_ = 0;
    GLuint texture_ = 0, framebuffer_ = 0;
    uint64_t epoch_ = 0;
};

}  // namespace zx::render
