// The shadow map of a point light: depth seen from the light along the six axes, in a cube map
// that the shaders compare against. Internal to the renderer.
#pragma once

#include <cstdint>

#include "base/Math.h"
#include "engine/render/Gl.h"

namespace zx::render {

class ShadowCube {
public:
    ShadowCube() = default;
    ShadowCube(const ShadowCube&) = delete;
    ShadowCube& operator=(const ShadowCube&) = delete;
    ~ShadowCube();

    /// The view-projection of a face, in GL's order (+X, -X, +Y, -Y, +Z, -Z), laid out as GL
    /// reads cube maps, so that a lookup along a direction finds what was drawn along it.
    static Mat4 FaceViewProjection(int face, Vec3 position, float nearClip, float farClip);

    /// Binds a face's framebuffer for drawing, making the cube first when needed.
    void BindFace(int face, int resolution);
    GLuint Texture() const { return texture_; }

    uint64_t signature = 0;
    static constexpr float kNear = 0.05f;

private:
    GLuint texture_ = 0, framebuffer_ = 0;
    int resolution_ = 0;
    uint64_t epoch_ = 0;
};

}  // namespace zx::render
