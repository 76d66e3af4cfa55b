/*
 * Builds the GL programs from shared source strings plus a block of defines, caches them, and
 * feeds them per-camera values through one uniform buffer at binding point 0. SetFrame uploads
 * that buffer and remembers the view's switches; Lit then folds those switches into the key and
 * the defines of the kinds that light. A view's SetFrame therefore has to come before its calls to
 * Lit. The programs, the buffer and the empty vertex array belong to one GL context, and Current
 * starts a fresh set when the context epoch changes.
 */
#include "engine/render/Programs.h"

#include <memory>
#include <string>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/GpuContext.h"
#include "engine/render/ShaderSources.h"

namespace zx::render {

// 192 bytes of matrices, 240 of single vectors, 256 of light arrays and 16 of counts make 704. The
// check catches a member added or dropped, but not two of equal size swapped, which would feed the
// shaders wrong values.
static_assert(sizeof(FrameUniforms) == 3 * 64 + 15 * 16 + 16 * 16 + 16, "FrameUniforms must match the block");

Programs& Programs::Current() {
    static std::unique_ptr<Programs> programs;
    static uint64_t epoch = 0;
    // A new epoch replaces the whole object, so references got earlier from Lit, Shadow or Halo
    // must not be kept across a context change.
    if (!programs || epoch != ContextEpoch()) {
        // The old context's objects went with it; nothing is deleted.
        programs = std::make_unique<Programs>();
        epoch = ContextEpoch();
    }
    return *programs;
}

// Needs a current GL context. The buffer gets its full size here without contents, because
// SetFrame only overwrites existing storage.
Programs::Programs() {
    glGenBuffers(1, &frameBuffer_);
    glBindBuffer(GL_UNIFORM_BUFFER, frameBuffer_);
    glBufferData(GL_UNIFORM_BUFFER, sizeof(FrameUniforms), nullptr, GL_DYNAMIC_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, frameBuffer_);
    glGenVertexArrays(1, &emptyVao_);
}

// Run once for a new program, since block binding and sampler units are stored in the program
// itself. It leaves that program in use: glUniform1i writes to the current one.
void Programs::BindBlock(GLuint program) {
    GLuint index = glGetUniformBlockIndex(program, "Frame");
    // A program that does not use the block has no index for it, and one without a given sampler
    // gets location -1; both are skipped.
    if (index != GL_INVALID_INDEX) glUniformBlockBinding(program, index, 0);
    glUseProgram(program);
    auto unit = [program](const char* name, int u) {
        GLint loc = glGetUniformLocation(program, name);
        if (loc >= 0) glUniform1i(loc, u);
    };
    unit("uMainTex", kUnitMain);
    unit("uBumpMap", kUnitBump);
    unit("uRoughnessMap", kUnitRoughness);
    unit("uShadowMap", kUnitShadow);
    unit("uSkyCube", kUnitSky);
    unit("uPointShadowMap", kUnitPointShadow);
    unit("uProbeCube", kUnitProbe);
}

ViewSwitches ViewSwitches::Of(const FrameUniforms& frame, bool pointLights, bool pointShadows, bool probes) {
    ViewSwitches v;
    v.sky = frame.skyTop.w > 0.5f ? 1 : 0;
    v.sun = frame.sunDir.w > 0.5f ? 1 : 0;
    // Rounds the stored mode to the nearest of 0 to 3, so a float slightly off still picks its
    // mode: 1.9 gives 2, and 2.5 or more gives 3.
    v.fog = frame.fogColor.w < 0.5f ? 0 : frame.fogColor.w < 1.5f ? 1 : frame.fogColor.w < 2.5f ? 2 : 3;
    v.sunShadows = frame.shadow.w > 0;
    v.pointLights = pointLights || frame.counts.x > 0;
    // Shadows count only where there are point lights, which avoids separate programs for a
    // combination that has no effect. A pointShadow.x below zero, as in the default block, means
    // none from the frame.
    v.pointShadows = v.pointLights && (pointShadows || frame.pointShadow.x >= 0);
    v.probes = probes || frame.probe.x > 0.5f;
    return v;
}

// Packs the switches into eight bits, fog taking two. Sky, sun, fog mode 2 and sun shadows give 1
// + 2 + 8 + 16 = 27. This holds only while sky and sun are 0 or 1 and fog is 0 to 3.
int ViewSwitches::Key() const {
    return int(sky) + int(sun) * 2 + int(fog) * 4 + (sunShadows ? 16 : 0) + (pointLights ? 32 : 0) +
           (pointShadows ? 64 : 0) + (probes ? 128 : 0);
}

// The last four switches write a define only when off. A switch that alters this text must also
// alter Key, or two different views would share one cached program.
std::string ViewSwitches::Defines() const {
    std::string d = "#define SKY_MODE " + std::to_string(int(sky)) + ".0\n";
    d += "#define SUN_ON " + std::to_string(int(sun)) + ".0\n";
    d += "#define FOG_MODE " + std::to_string(int(fog)) + ".0\n";
    if (!sunShadows) d += "#define SUN_SHADOWS 0.0\n";
    if (!pointLights) d += "#define POINT_LIGHTS 0\n";
    if (!pointShadows) d += "#define POINT_SHADOWS false\n";
    if (!probes) d += "#define PROBE_ON 0.0\n";
    return d;
}

// Looks up or builds the variant for these flags and the view last given to SetFrame. The returned
// reference survives later insertions, since std::map does not move its elements.
const LitProgram& Programs::Lit(ShaderKind kind, bool mainTexture, bool normalMap, bool roughnessMap, bool vertexColors,
                                bool instanced) {
    // Unlit kinds, highlights and sky faces do not light, and serve every view alike.
    bool lights = kind == ShaderKind::Standard || kind == ShaderKind::Transparent || kind == ShaderKind::Overlay ||
                  kind == ShaderKind::Water;
    // The kinds that do not light keep the white texture, so that one program serves their plain
    // and textured draws alike.
    bool untextured = lights && !mainTexture;
    // Flags fill the low five bits, the kind the next four, and the view starts at 512. The first
    // kind, textured, with a normal map, instanced, under view key 27, gives 1 + 8 + 512 * 28 =
    // 14345. A new flag needs a bit of its own.
    int key = int(kind) * 32 + (normalMap ? 1 : 0) + (roughnessMap ? 2 : 0) + (vertexColors ? 4 : 0) +
              (instanced ? 8 : 0) + (untextured ? 16 : 0) + (lights ? 512 * (1 + view_.Key()) : 0);
    auto it = lit_.find(key);
    if (it != lit_.end()) return it->second;
    // Indexed by the number of the kind, so the order must follow ShaderKind. The three sky faces
    // share a define but still have separate keys.
    static const char* const kKinds[] = {"KIND_STANDARD", "KIND_UNLIT",   "KIND_TRANSPARENT",
                                         "KIND_OVERLAY",  "KIND_WATER",   "KIND_SKYFACE",
                                         "KIND_SKYFACE",  "KIND_SKYFACE", "KIND_HIGHLIGHT"};
    std::string defines = std::string("#define ") + kKinds[int(kind)] + "\n";
    if (normalMap) defines += "#define NORMAL_MAP\n";
    if (roughnessMap) defines += "#define ROUGHNESS_MAP\n";
    if (vertexColors) defines += "#define VERTEX_COLORS\n";
    if (instanced) defines += "#define INSTANCED\n";
    if (untextured) defines += "#define UNTEXTURED\n";
    if (normalMap || kind == ShaderKind::Water) defines += "#define TANGENT_FRAME\n";
    if (lights) defines += view_.Defines();
    std::string vertex = std::string(sources::kFrameBlock) + sources::kLitVertex;
    std::string fragment = std::string(sources::kFrameBlock) + sources::kFragmentCommon + sources::kLitFragment;
    LitProgram p;
    p.id = gl::MakeProgram(vertex, fragment, defines, kKinds[int(kind)]);
    BindBlock(p.id);
    // A uniform the variant does not use yields -1, which glUniform calls ignore, so drawing code
    // can set them all without asking which variant it has.
    p.model = glGetUniformLocation(p.id, "uModel");
    p.normalMatrix = glGetUniformLocation(p.id, "uNormalMatrix");
    p.mainST = glGetUniformLocation(p.id, "uMainST");
    p.color = glGetUniformLocation(p.id, "uColor");
    p.surface = glGetUniformLocation(p.id, "uSurface");
    p.emission = glGetUniformLocation(p.id, "uEmission");
    p.water = glGetUniformLocation(p.id, "uWater");
    p.receiveShadows = glGetUniformLocation(p.id, "uReceiveShadows");
    return lit_.emplace(key, p).first->second;
}

GLuint Programs::Sky() {
    if (!sky_) {
        std::string vertex = std::string(sources::kFrameBlock) + sources::kSkyVertex;
        std::string fragment = std::string(sources::kFrameBlock) + sources::kFragmentCommon + sources::kSkyFragment;
        sky_ = gl::MakeProgram(vertex, fragment, "", "sky");
        BindBlock(sky_);
    }
    return sky_;
}

// Its sources go in without the frame block, so BindBlock is not needed and the light's matrix has
// a uniform of its own.
const ShadowProgram& Programs::Shadow() {
    if (!shadow_.id) {
        shadow_.id = gl::MakeProgram(sources::kShadowVertex, sources::kShadowFragment, "", "shadow");
        shadow_.model = glGetUniformLocation(shadow_.id, "uModel");
        shadow_.lightViewProj = glGetUniformLocation(shadow_.id, "uLightViewProj");
    }
    return shadow_;
}

const HaloProgram& Programs::Halo() {
    if (!halo_.id) {
        std::string vertex = std::string(sources::kFrameBlock) + sources::kHaloVertex;
        std::string fragment = std::string(sources::kFrameBlock) + sources::kHaloFragment;
        halo_.id = gl::MakeProgram(vertex, fragment, "", "halo");
        BindBlock(halo_.id);
        halo_.center = glGetUniformLocation(halo_.id, "uCenter");
        halo_.right = glGetUniformLocation(halo_.id, "uRight");
        halo_.up = glGetUniformLocation(halo_.id, "uUp");
        halo_.radius = glGetUniformLocation(halo_.id, "uRadius");
        halo_.color = glGetUniformLocation(halo_.id, "uHaloColor");
    }
    return halo_;
}

// Draws already issued keep the values they were given, so one buffer can serve several cameras in
// turn.
void Programs::SetFrame(const FrameUniforms& frame, const ViewSwitches& view) {
    view_ = view;
    glBindBuffer(GL_UNIFORM_BUFFER, frameBuffer_);
    glBufferSubData(GL_UNIFORM_BUFFER, 0, sizeof frame, &frame);
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, frameBuffer_);
}

}  // namespace zx::render
