// The GLSL ES 3.00 bodies of the renderer's programs. The lit program is compiled once per
// surface kind, chosen by the defines KIND_STANDARD, KIND_UNLIT, KIND_TRANSPARENT, KIND_OVERLAY,
// KIND_WATER or KIND_SKYFACE, plus NORMAL_MAP, ROUGHNESS_MAP, VERTEX_COLORS and TANGENT_FRAME
// (wanted by normal maps and water). Every varying left out makes a software rasteriser faster.
#pragma once

namespace zx::render::sources {

extern const char* const kFrameBlock;      // the per-camera uniform block, shared by every program
extern const char* const kFragmentCommon;  // the sky and the output encoding
extern const char* const kLitVertex;
extern const char* const kLitFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kHaloVertex;
extern const char* const kHaloFragment;
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;

}  // namespace zx::render::sources
