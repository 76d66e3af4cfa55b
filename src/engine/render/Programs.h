// The GL programs of the renderer, made on first use in each context, and the per-camera uniform
// block they share. Internal to the renderer.
#pragma once

#include <array>
#include <map>
#include <string>

#include "engine/render/Gl.h"
#include "engine/render/Shader.h"

namespace zx::render {

/// Texture units, fixed for every program.
enum TextureUnit : int {
    kUnitMain = 0,
    kUnitBump = 1,
    kUnitRoughness = 2,
    kUnitShadow = 3,
    kUnitSky = 4,
    kUnitPointShadow = 5,
    kUnitProbe = 6
};

/// Mirrors the `Frame` block of the shaders (std140: vec4 and mat4 members only).
struct FrameUniforms {
    Mat4 viewProj{1}, invViewProj{1}, shadowMatrix{1};
    Vec4 camera{0}, sunDir{0}, sunColor{0}, shadow{0};
    Vec4 ambSky{0}, ambEquator{0}, ambGround{0};
    Vec4 fogColor{0}, fog{0};
    Vec4 skyTop{0}, skyHorizon{0}, skyGround{0}, skyTint{0};
    Vec4 pointShadow{-1, 0, 1, 0};
    Vec4 probe{0};
    std::array<Vec4, 8> pointPos{}, pointColor{};
    glm::ivec4 counts{0};
};
inline constexpr int kMaxPointLights = 8;

/// The switches of a view's lighting that its lit programs are made for, each a constant in the
/// program: a branch on a uniform costs the software rasteriser both of its sides at every pixel.
struct ViewSwitches {
    float sky = 0, sun = 0, fog = 0;  // as the block holds them
    bool sunShadows = false;
    bool pointLights = false;   // whether the scene has point lights at all
    bool pointShadows = false;  // whether any of them casts shadows
    bool probes = false;        // whether the scene has reflection probes

    /// From the view's block and what the scene holds.
    static ViewSwitches Of(const FrameUniforms& frame, bool pointLights, bool pointShadows, bool probes);
    int Key() const;
    std::string Defines() const;
};

struct LitProgram {
    GLuint id = 0;
    GLint model = -1, normalMatrix = -1, mainST = -1, color = -1, surface = -1, emission = -1, water = -1,
          receiveShadows = -1;
};

struct HaloProgram {
    GLuint id = 0;
    GLint center = -1, right = -1, up = -1, radius = -1, color = -1;
};

struct ShadowProgram {
    GLuint id = 0;
    GLint model = -1, lightViewProj = -1;
};

class Programs {
public:
    /// The programs of the current context, made anew after ContextChanged. GL objects are never
    /// deleted one by one: they live as long as their context.
    static Programs& Current();
    Programs();

    /// Without a main texture the program reads none: the white one that stands in for it
    /// changes no colour.
    const LitProgram& Lit(ShaderKind kind, bool mainTexture, bool normalMap, bool roughnessMap, bool vertexColors,
                          bool instanced = false);
    GLuint Sky();
    const ShadowProgram& Shadow();
    const HaloProgram& Halo();
    /// Uploads the block and binds it for every program; lit programs are then made for `view`.
    void SetFrame(const FrameUniforms& frame, const ViewSwitches& view);

private:
    void BindBlock(GLuint program);

    std::map<int, LitProgram> lit_;
    ViewSwitches view_;
    GLuint sky_ = 0;
    ShadowProgram shadow_;
    HaloProgram halo_;
    GLuint frameBuffer_ = 0;
    GLuint emptyVao_ = 0;

public:
    /// A vertex array with nothing in it, for the sky's full-screen triangle.
    GLuint EmptyVertexArray() const { return emptyVao_; }
};

}  // namespace zx::render
