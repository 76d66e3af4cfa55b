// The sky as the shaders see it: the colours of a gradient sky, or a cube map made from the six
// pictures of a six-sided one, and the ambient light taken from either. Remade only when the sky
// material or its pictures change. Internal to the renderer.
#pragma once

#include <cstdint>

#include "engine/render/Programs.h"
#include "engine/render/RenderSettings.h"

namespace zx::render {

class SkyEnvironment {
public:
    SkyEnvironment() = default;
    SkyEnvironment(const SkyEnvironment&) = delete;
    SkyEnvironment& operator=(const SkyEnvironment&) = delete;
    ~SkyEnvironment();

    /// Fills the sky and ambient members of `frame` and binds the cube map when there is one.
    void Apply(const RenderSettings& settings, FrameUniforms& frame);

private:
    void MakeCube(const Material& sky);

    const Material* material_ = nullptr;
    uint64_t pictures_ = 0, epoch_ = 0;
    GLuint cube_ = 0;
    bool haveCube_ = false;
    Vec3 averages_[3]{};  // up, sides, down; linear
};

}  // namespace zx::render
