/*
 * Holds the GLSL text of the renderer's programs as plain strings, which their user joins and
 * compiles. The frame block has to stand ahead of the stages that use its uniforms, PI and
 * SafeNormalize, since they do not declare them; the lit and sky fragment stages also call the sky
 * and encoding functions of kFragmentCommon. A vertex stage hands its outputs to the fragment
 * stage of the same name, so both halves of a lit program need the same defines. No string has a
 * #version line, which GLSL ES wants ahead of everything else.
 */
#include "engine/render/ShaderSources.h"

namespace zx::render::sources {

// std140; the C++ side mirrors it in FrameUniforms (RenderSystem.cpp).
const char* const kFrameBlock = R"(
layout(std140) uniform Frame {
    mat4 uViewProj;
    mat4 uInvViewProj;
    mat4 uShadowMatrix;
    vec4 uCamera;       // eye; w: seconds
    vec4 uSunDir;       // towards the sun; w: 1 when there is a sun
    vec4 uSunColor;     // radiance
    vec4 uShadow;       // texel size in world units, depth bias, distance, strength (0: none)
    vec4 uAmbSky;       // w: strength of sky reflections
    vec4 uAmbEquator;
    vec4 uAmbGround;
    vec4 uFogColor;     // w: 0 none, 1 linear, 2 exponential, 3 exponential squared
    vec4 uFog;          // density, start, end; w: 1 to encode the output for an 8-bit target
    vec4 uSkyTop;       // w: 0 gradient, 1 cube
    vec4 uSkyHorizon;   // w: sun disc size
    vec4 uSkyGround;
    vec4 uSkyTint;      // cube tint; w: rotation in radians
    vec4 uPointShadow;  // which point light casts shadows (-1: none), its near and far, depth bias
    vec4 uProbe;        // x: 1 when a captured probe is reflected; y: its mip levels
    vec4 uPointPos[8];  // w: range
    vec4 uPointColor[8];
    ivec4 uCounts;      // x: point lights
};
const float PI = 3.14159265;

vec3 SafeNormalize(vec3 v) {
    float d = dot(v, v);
    return d > 1e-24 ? v * inversesqrt(d) : vec3(0.0, 1.0, 0.0);
}
)";

const char* const kFragmentCommon = R"(
uniform samplerCube uSkyCube;

// The view's switches. A lit program is made for the switches of the view it draws, which it
// then holds as constants: the software rasteriser runs both sides of a branch, even where every
// pixel takes the same one, and only a constant leaves out a side that the view never takes.
// Other programs read them from the block.
#ifndef SKY_MODE
#define SKY_MODE uSkyTop.w
#endif
#ifndef SUN_ON
#define SUN_ON uSunDir.w
#endif
#ifndef FOG_MODE
#define FOG_MODE uFogColor.w
#endif

// `sunDisc` 0 leaves the sun out: lit surfaces get their highlight from the light itself.
vec3 SkyColor(vec3 d, float sunDisc) {
    d = SafeNormalize(d);
    if (SKY_MODE > 0.5) {
        // The rotation turns the pictures themselves about Y: what they show at yaw a is seen
        // at yaw a - rotation, so a sun drawn at yaw a follows a sun light whose rotation is a
        // minus the light's yaw, plus a half turn.
        float c = cos(uSkyTint.w), s = sin(uSkyTint.w);
        return texture(uSkyCube, vec3(c * d.x + s * d.z, d.y, c * d.z - s * d.x)).rgb * uSkyTint.rgb;
    }
    vec3 color = d.y >= 0.0 ? mix(uSkyHorizon.rgb, uSkyTop.rgb, sqrt(clamp(d.y, 0.0, 1.0)))
                            : mix(uSkyHorizon.rgb, uSkyGround.rgb, sqrt(clamp(-d.y * 4.0, 0.0, 1.0)));
    if (SUN_ON > 0.5) {
        float s = max(dot(d, uSunDir.xyz), 0.0);
        float size = max(uSkyHorizon.w, 1e-4);
        float disc = smoothstep(1.0 - size * 0.02, 1.0 - size * 0.015, s);
        color += uSunColor.rgb * (disc * 6.0 * sunDisc + pow(s, 48.0) * 0.35 + pow(s, 6.0) * 0.06);
    }
    return color;
}

// The sky as the sky's own triangle shows it: fog hides the horizon, as it hides the far ground.
vec3 HazySky(vec3 d) {
    d = SafeNormalize(d);
    vec3 color = SkyColor(d, 1.0);
    if (FOG_MODE < 0.5) return color;
    float haze = 1.0 - smoothstep(0.0, 0.3, max(d.y, 0.0));
    return mix(color, uFogColor.rgb, haze * clamp(uFog.x * 100.0, 0.0, 1.0));
}

vec3 Encode(vec3 c) {
    c = max(c, vec3(0.0));
    // Linear up to the knee, then a smooth shoulder, so that bright lights do not clip flat.
    const float knee = 0.8;
    vec3 over = max(c - knee, vec3(0.0));
    c = min(c, vec3(knee)) + (1.0 - knee) * (1.0 - exp(-over / (1.0 - knee)));
    return uFog.w > 0.5 ? pow(c, vec3(1.0 / 2.2)) : c;
}

)";

// With INSTANCED, main declares locals named like the uniforms, so the code after them serves both
// cases. Normals take a matrix of their own, because a model matrix with uneven scale would tilt
// them off the surface; tangents lie in the surface and follow the model matrix, while their w,
// the handedness, passes through untouched. Neither is normalised here: interpolation would
// shorten them again, so the fragment stage does it. The v flip comes after tiling and offset, so
// that an offset still moves up the picture: v 0.25 with scale 2 and offset 0.1 gives 0.6, and row
// 0.4 is read.
const char* const kLitVertex = R"(
#ifdef INSTANCED
in mat4 aModel;  // one a copy, its normal matrix and its colour (linear, alpha)
in mat3 aNormalMatrix;
in vec4 aCopyColor;
flat out vec4 vCopyColor;
#else
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
#endif
uniform vec4 uMainST;
in vec3 aPosition;
in vec3 aNormal;
in vec4 aTangent;
in vec2 aUv;
in vec4 aColor;
out vec3 vWorld;
out vec3 vNormal;
#ifdef TANGENT_FRAME
out vec4 vTangent;
#endif
out vec2 vUv;
#ifdef VERTEX_COLORS
out vec4 vColor;
#endif
void main() {
#ifdef INSTANCED
    mat4 uModel = aModel;
    mat3 uNormalMatrix = aNormalMatrix;
    vCopyColor = aCopyColor;
#endif
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
#ifdef TANGENT_FRAME
    vTangent = vec4(mat3(uModel) * aTangent.xyz, aTangent.w);
#endif
    // Texture v runs up the picture: v = 0 is its bottom row. Pictures are stored top row first,
    // so the row read is counted from the other end.
    vec2 uv = aUv * uMainST.xy + uMainST.zw;
    vUv = vec2(uv.x, 1.0 - uv.y);
#ifdef VERTEX_COLORS
    vColor = aColor;
#endif
    gl_Position = uViewProj * world;
}
)";

// The highlight kind reads uSurface its own way: side mask, line width, fill share, stripes; mask
// 5 (1 + 4) marks bottom and top. A point light fades to exactly 0 at its range: halfway there x
// is 0.25, the window 0.9375, and the falloff 0.879 / 4, about 0.22. PointShadow rebuilds the
// depth a 90 degree cube face stored, whose view depth is the largest axis distance, so near and
// far must match those the cube was drawn with. Fog is mixed in before Encode, while colours are
// linear, and its colour is scaled by alpha because the output is premultiplied.
const char* const kLitFragment = R"(
uniform sampler2D uMainTex;
uniform sampler2D uBumpMap;
uniform sampler2D uRoughnessMap;
uniform highp sampler2DShadow uShadowMap;
uniform highp samplerCubeShadow uPointShadowMap;
uniform samplerCube uProbeCube;
#ifdef INSTANCED
flat in vec4 vCopyColor;  // in place of uColor: copies that differ only in it are drawn at once
#else
uniform vec4 uColor;      // linear, alpha
#endif
uniform vec4 uSurface;    // roughness, metalness, normal map strength, alpha cut-off
uniform vec4 uEmission;   // linear
uniform vec4 uWater;      // wave scale, wave speed
uniform float uReceiveShadows;
// More of the view's switches, as above: the sun's shadows (0.0 in a view without them), the
// point lights and their shadows (none where the scene has none), and a captured probe's
// reflection (0.0 where the scene has no probes).
#ifndef SUN_SHADOWS
#define SUN_SHADOWS uShadow.w
#endif
#ifndef POINT_SHADOWS
#define POINT_SHADOWS (uPointShadow.x >= 0.0)
#endif
#ifndef POINT_LIGHTS
#define POINT_LIGHTS uCounts.x
#endif
#ifndef PROBE_ON
#define PROBE_ON uProbe.x
#endif
in vec3 vWorld;
in vec3 vNormal;
#ifdef TANGENT_FRAME
in vec4 vTangent;
#endif
in vec2 vUv;
#ifdef VERTEX_COLORS
in vec4 vColor;
#endif
out vec4 fragColor;

vec3 Ambient(vec3 n) {
    return n.y >= 0.0 ? mix(uAmbEquator.rgb, uAmbSky.rgb, n.y) : mix(uAmbEquator.rgb, uAmbGround.rgb, -n.y);
}

vec3 EnvironmentBrdf(vec3 f0, float roughness, float nv) {
    const vec4 c0 = vec4(-1.0, -0.0275, -0.572, 0.022);
    const vec4 c1 = vec4(1.0, 0.0425, 1.04, -0.04);
    vec4 r = roughness * c0 + c1;
    float a004 = min(r.x * r.x, exp2(-9.28 * nv)) * r.x + r.y;
    vec2 ab = vec2(-1.04, 1.04) * a004 + r.zw;
    return f0 * ab.x + ab.y;
}

// One light's share: Lambert diffuse and a GGX lobe, scaled so that a white surface facing a
// light of radiance 1 shows 1.
vec3 Shade(vec3 n, vec3 v, vec3 l, vec3 radiance, vec3 diffuse, vec3 f0, float a, inout vec3 specular) {
    float nl = dot(n, l);
    if (nl <= 0.0) return vec3(0.0);
    vec3 h = SafeNormalize(l + v);
    float nh = max(dot(n, h), 0.0), nv = max(dot(n, v), 1e-4), vh = max(dot(v, h), 0.0);
    float a2 = a * a;
    float d = nh * nh * (a2 - 1.0) + 1.0;
    float ndf = a2 / max(PI * d * d, 1e-8);
    float vis = 0.5 / max(nl * sqrt(nv * nv * (1.0 - a2) + a2) + nv * sqrt(nl * nl * (1.0 - a2) + a2), 1e-6);
    vec3 f = f0 + (1.0 - f0) * pow(1.0 - vh, 5.0);
    specular += min(ndf * vis, 64.0) * f * PI * radiance * nl;
    return diffuse * (1.0 - f) * radiance * nl;
}

float SunShadow(vec3 world, vec3 n) {
    if (SUN_SHADOWS <= 0.0 || uReceiveShadows < 0.5) return 1.0;
    float distance = length(world - uCamera.xyz);
    float fade = clamp((distance - uShadow.z * 0.8) / (uShadow.z * 0.2), 0.0, 1.0);
    if (fade >= 1.0) return 1.0;
    // Move the point off the surface along its normal, more where light grazes it.
    float grazing = 1.0 - abs(dot(n, uSunDir.xyz));
    vec3 p = world + n * uShadow.x * (1.0 + 2.0 * grazing);
    vec4 s = uShadowMatrix * vec4(p, 1.0);
    if (s.x <= 0.0 || s.x >= 1.0 || s.y <= 0.0 || s.y >= 1.0 || s.z >= 1.0) return 1.0;
    vec2 texel = vec2(1.0) / vec2(textureSize(uShadowMap, 0));
    float z = s.z - uShadow.y;
    float lit = 0.0;
    // Four filtered taps a texel apart blend a 3x3 texel tent: soft edges that keep still as
    // the camera moves, at a price a software rasteriser can pay.
    lit += texture(uShadowMap, vec3(s.xy + vec2(-0.5, -0.5) * texel, z));
    lit += texture(uShadowMap, vec3(s.xy + vec2(0.5, -0.5) * texel, z));
    lit += texture(uShadowMap, vec3(s.xy + vec2(-0.5, 0.5) * texel, z));
    lit += texture(uShadowMap, vec3(s.xy + vec2(0.5, 0.5) * texel, z));
    lit *= 0.25;
    return mix(1.0, mix(lit, 1.0, fade), uShadow.w);
}

// How much of a point light reaches a point `fromLight` away from it, with surface normal `n`.
float PointShadow(vec3 fromLight, vec3 n) {
    float distance = max(max(abs(fromLight.x), abs(fromLight.y)), abs(fromLight.z));
    vec3 p = fromLight + n * distance * 0.012;
    float m = max(max(abs(p.x), abs(p.y)), abs(p.z));
    float near = uPointShadow.y, far = uPointShadow.z;
    float depth = (far + near) / (far - near) - 2.0 * far * near / ((far - near) * m);
    return texture(uPointShadowMap, vec4(p, depth * 0.5 + 0.5 - uPointShadow.w));
}

vec3 ApplyFog(vec3 color, float alpha) {
    if (FOG_MODE < 0.5) return color;
    float d = length(vWorld - uCamera.xyz);
    float f;
    if (FOG_MODE < 1.5) f = (uFog.z - d) / max(uFog.z - uFog.y, 1e-4);
    else if (FOG_MODE < 2.5) f = exp(-uFog.x * d);
    else f = exp(-(uFog.x * d) * (uFog.x * d));
    return mix(uFogColor.rgb * alpha, color, clamp(f, 0.0, 1.0));
}

#ifdef KIND_HIGHLIGHT
// Coverage of a line `width` wide at distance `d` from it, smoothed over one pixel and never
// thinner than about one and a half, so that it stays crisp near and far.
float LineCoverage(float d, float width, float px) {
    float w = max(width, 1.5 * px);
    return 1.0 - smoothstep(w - px, w + px, d);
}

// Premultiplied. The fill comes in two tones of diagonal bands, and each line has a dark rim
// about its bright core: one of the two always stands out, whatever the paint below.
vec4 Highlight(vec4 base) {
    // The sides are named in the mesh's own texture axes, which the vertex stage turned for
    // picture lookups.
    vec2 cell = fract(vec2(vUv.x, 1.0 - vUv.y));
    float fillAlpha = base.a * uSurface.z;
    vec3 fill = base.rgb;
    if (uSurface.w > 0.0 && fillAlpha > 0.0) {
        float t = (vUv.x + vUv.y) * 3.0;
        float tri = abs(fract(t) - 0.5) * 2.0;  // 0 in a band's middle, 1 on its edges
        float fw = fwidth(t);
        float aa = clamp(fw, 0.02, 0.5);
        float dark = smoothstep(0.5 - aa, 0.5 + aa, tri);
        // Bands finer than a few pixels melt into their mean instead of shimmering.
        dark = mix(dark, 0.5, clamp(fw * 2.0 - 0.5, 0.0, 1.0));
        // Light bands a little paler, dark ones much darker: there is contrast both ways.
        fill = mix(mix(fill, vec3(1.0), 0.3 * uSurface.w), fill * (1.0 - 0.7 * uSurface.w), dark);
        fillAlpha = min(1.0, fillAlpha * (1.0 + 0.5 * uSurface.w * dark));
    }
    int mask = int(uSurface.x + 0.5);
    float width = uSurface.y;
    float d = 2.0;  // distance to the nearest named side
    if ((mask & 1) != 0) d = min(d, cell.y);
    if ((mask & 2) != 0) d = min(d, 1.0 - cell.x);
    if ((mask & 4) != 0) d = min(d, 1.0 - cell.y);
    if ((mask & 8) != 0) d = min(d, cell.x);
    float core = 0.0, rim = 0.0;
    if (mask != 0) {
        float px = max(max(fwidth(vUv.x), fwidth(vUv.y)), 1e-6);
        core = LineCoverage(d, width, px) * base.a;
        rim = LineCoverage(d, max(width, 1.5 * px) + 2.0 * px, px) * base.a * 0.75;
    }
    vec3 line = Encode(base.rgb) * core;  // the rim is black
    float lineAlpha = max(core, rim);
    vec3 color = line + Encode(fill) * fillAlpha * (1.0 - lineAlpha);
    return vec4(color, lineAlpha + fillAlpha * (1.0 - lineAlpha));
}
#endif

void main() {
#ifdef KIND_SKYFACE
    fragColor = vec4(Encode(HazySky(vWorld - uCamera.xyz)), 1.0);
    return;
#else
#ifdef INSTANCED
    vec4 base = vCopyColor;
#else
    vec4 base = uColor;
#endif
#ifndef UNTEXTURED
    base = texture(uMainTex, vUv) * base;
#endif
#ifdef VERTEX_COLORS
    base *= vColor;
#endif
#ifdef KIND_UNLIT
    fragColor = vec4(Encode(base.rgb), base.a);
    return;
#elif defined(KIND_HIGHLIGHT)
    fragColor = Highlight(base);
    return;
#else
#ifdef KIND_OVERLAY
    if (base.a < uSurface.w) discard;
#endif
    vec3 n = SafeNormalize(vNormal);
    if (!gl_FrontFacing) n = -n;
#ifdef TANGENT_FRAME
    vec3 t = vTangent.xyz - n * dot(n, vTangent.xyz);
    // A tangent along the normal (or none) gives no frame: take any direction across the normal.
    if (dot(t, t) < 1e-12) t = abs(n.y) < 0.99 ? cross(vec3(0.0, 1.0, 0.0), n) : cross(vec3(1.0, 0.0, 0.0), n);
    t = SafeNormalize(t);
    vec3 b = cross(n, t) * (vTangent.w < 0.0 ? -1.0 : 1.0);
#endif
#if defined(KIND_WATER)
    float time = uCamera.w * uWater.y;
    // Many small waves rather than a few broad ones: broad ones read as patches of another colour.
    vec2 p = vec2(dot(vWorld, t), dot(vWorld, b)) * uWater.x * 9.0;
    vec2 slope = vec2(0.0);
    slope += vec2(0.8, 0.6) * cos(dot(p, vec2(0.8, 0.6)) * 1.0 + time * 1.3) * 0.11;
    slope += vec2(-0.5, 0.9) * cos(dot(p, vec2(-0.5, 0.9)) * 1.7 + time * 1.7) * 0.07;
    slope += vec2(0.3, -0.95) * cos(dot(p, vec2(0.3, -0.95)) * 2.9 + time * 2.3) * 0.045;
    slope += vec2(0.95, -0.3) * cos(dot(p, vec2(0.95, -0.3)) * 5.3 + time * 3.1) * 0.025;
    // Far off, where a wave is smaller than a pixel, the water calms instead of shimmering.
    slope /= 1.0 + length(fwidth(p)) * 0.8;
    n = SafeNormalize(n - t * slope.x - b * slope.y);
#elif defined(NORMAL_MAP)
    vec3 m = texture(uBumpMap, vUv).xyz * 2.0 - 1.0;
    m.xy *= uSurface.z;
    n = SafeNormalize(t * m.x + b * m.y + n * m.z);
#endif
    float roughness = uSurface.x;
#ifdef ROUGHNESS_MAP
    roughness *= texture(uRoughnessMap, vUv).r;
#endif
    roughness = clamp(roughness, 0.045, 1.0);
    float metal = clamp(uSurface.y, 0.0, 1.0);
    vec3 albedo = base.rgb;
    vec3 diffuse = albedo * (1.0 - metal);
    vec3 f0 = mix(vec3(0.04), albedo, metal);
    vec3 v = SafeNormalize(uCamera.xyz - vWorld);
    float a = roughness * roughness;
    float nv = max(dot(n, v), 1e-4);

    vec3 lit = vec3(0.0), specular = vec3(0.0);
    vec3 geometric = SafeNormalize(vNormal) * (gl_FrontFacing ? 1.0 : -1.0);
    // Faces turned from the sun are in their own shade: no need to look at the map.
    if (SUN_ON > 0.5 && dot(n, uSunDir.xyz) > 0.0) {
        float shade = dot(geometric, uSunDir.xyz) > 0.0 ? SunShadow(vWorld, geometric) : 1.0 - uShadow.w;
        lit += Shade(n, v, uSunDir.xyz, uSunColor.rgb * shade, diffuse, f0, a, specular);
    }
    for (int i = 0; i < POINT_LIGHTS; i++) {
        vec3 d = uPointPos[i].xyz - vWorld;
        float d2 = dot(d, d);
        float r = max(uPointPos[i].w, 1e-3);
        float x = d2 / (r * r);
        float window = clamp(1.0 - x * x, 0.0, 1.0);
        float falloff = window * window / (1.0 + 12.0 * x);
        if (POINT_SHADOWS && i == int(uPointShadow.x) && falloff > 0.0) falloff *= PointShadow(-d, geometric);
        if (falloff > 0.0)
            lit += Shade(n, v, d * inversesqrt(max(d2, 1e-12)), uPointColor[i].rgb * falloff, diffuse, f0, a, specular);
    }
    vec3 envBrdf = EnvironmentBrdf(f0, roughness, nv);
    vec3 r = reflect(-v, n);
#ifdef KIND_WATER
    // A wave never shows what lies under the water: a ray turned below the surface meets the
    // next wave, which shows the sky.
    r -= geometric * (2.0 * min(dot(r, geometric), 0.0));
#endif
    // Rough surfaces see only a blur of the sky, which the ambient gradient already is.
    vec3 reflection;
    if (PROBE_ON > 0.5) reflection = textureLod(uProbeCube, r, roughness * uProbe.y).rgb;
    else reflection = roughness > 0.6 ? Ambient(r) : mix(SkyColor(r, 0.0), Ambient(r), roughness);
    lit += diffuse * Ambient(n) + uEmission.rgb;
    specular += reflection * envBrdf * uAmbSky.w;

    float alpha = 1.0;
    vec3 color = lit + specular;
#if defined(KIND_TRANSPARENT) || defined(KIND_WATER)
    // Premultiplied: reflections stay bright on a clear surface, and grow towards grazing views.
    float fresnel = pow(1.0 - nv, 5.0);
    alpha = clamp(mix(base.a, 1.0, fresnel), 0.0, 1.0);
    color = lit * base.a + specular;
#endif
    color = ApplyFog(color, alpha);
    fragColor = vec4(Encode(color), alpha);
#endif
#endif
}
)";

// Needs no vertex buffer: ids 0, 1 and 2 give the corners (-1,-1), (3,-1) and (-1,3), a triangle
// that covers the whole -1 to 1 square, so a draw takes three vertices. With z equal to w the
// depth is 1, and a strict "less" test against a buffer cleared to 1 would reject it; "less or
// equal" lets the sky fill what nothing else covered. The direction is the far point minus the
// near point under the same pixel, which cancels the eye's position. It is not of unit length.
const char* const kSkyVertex = R"(
out vec3 vDirection;
void main() {
    // One triangle over the whole screen, on the far plane.
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    gl_Position = vec4(p, 1.0, 1.0);
    vec4 a = uInvViewProj * vec4(p, -1.0, 1.0);
    vec4 b = uInvViewProj * vec4(p, 1.0, 1.0);
    vDirection = b.xyz / b.w - a.xyz / a.w;
}
)";

// HazySky normalises the direction for each pixel, so the uneven length left by interpolation does
// no harm. Sky faces in the lit program make the same calls, Encode over HazySky, with the
// direction from the eye to the surface; the two must stay alike, or such a face would stand out
// against the open sky beside it. The sun disc is drawn in full here, unlike in reflections, which
// pass 0 for it. Encode comes last, after the haze is mixed in linear colour, and alpha is 1
// because nothing shows through the sky.
const char* const kSkyFragment = R"(
in vec3 vDirection;
out vec4 fragColor;

void main() {
    fragColor = vec4(Encode(HazySky(vDirection)), 1.0);
}
)";

// Builds a square from gl_VertexID alone, as two triangles, so a draw takes exactly six vertices;
// a higher id would read past the table. uRight and uUp set the plane of the square and should be
// unit vectors, or the halo stretches. The pull towards the eye is half the radius: with radius 2
// the centre moves 1 unit and the sides lie 2 units from it. With the eye exactly at the centre
// SafeNormalize gives straight up, not a division by zero. vOffset runs from -1 to 1, so length 1
// is the circle that touches the sides.
const char* const kHaloVertex = R"(
uniform vec3 uCenter;
uniform vec3 uRight;
uniform vec3 uUp;
uniform float uRadius;
out vec2 vOffset;
void main() {
    const vec2 corners[6] = vec2[6](vec2(-1, -1), vec2(-1, 1), vec2(1, 1), vec2(-1, -1), vec2(1, 1), vec2(1, -1));
    vOffset = corners[gl_VertexID];
    // Pulled towards the eye by its radius, so that the lamp it surrounds does not cut it.
    vec3 toEye = SafeNormalize(uCamera.xyz - uCenter);
    vec3 p = uCenter + toEye * uRadius * 0.5 + (uRight * vOffset.x + uUp * vOffset.y) * uRadius;
    gl_Position = uViewProj * vec4(p, 1.0);
}
)";

// The glow falls from 1 in the middle to 0 at r = 1: at r = 0.5 it is 0.25 * (0.35 + 0.65 * 0.5),
// about 0.17. The clamp keeps the corners, where r reaches 1.41, at 0; without it the square would
// show, since squaring a negative makes it positive. Alpha is 0 on purpose of the blend: under
// premultiplied blending the colour is added and what lies behind is not dimmed. The colour does
// not go through Encode, so uHaloColor must already suit the target.
const char* const kHaloFragment = R"(
uniform vec3 uHaloColor;
in vec2 vOffset;
out vec4 fragColor;
void main() {
    float r = length(vOffset);
    float glow = clamp(1.0 - r, 0.0, 1.0);
    glow = glow * glow * (0.35 + 0.65 * glow);
    fragColor = vec4(uHaloColor * glow, 0.0);
}
)";

// Only the position matters for depth, so the other attributes are not declared. uLightViewProj
// must be the very matrix the lookup is based on: for the sun, ShadowMap::TextureMatrix is the
// same light matrix with a step to 0..1 added, and a mismatch would shift the shadows off their
// casters. No bias is applied here; the lit program moves the looked-up point and its depth
// instead. The model matrix is a uniform with no INSTANCED variant, so each copy of a mesh needs a
// draw of its own.
const char* const kShadowVertex = R"(
uniform mat4 uModel;
uniform mat4 uLightViewProj;
in vec3 aPosition;
void main() {
    gl_Position = uLightViewProj * (uModel * vec4(aPosition, 1.0));
}
)";

// Empty because the depth is written without any help from the fragment stage, and the shadow
// framebuffers have no colour buffer to write to. The stage still has to exist, since a GLSL ES
// program does not link without one. It reads no texture and discards nothing, so a surface with
// cut-out holes drawn with it casts the shadow of its whole triangles.
const char* const kShadowFragment = R"(
void main() {}
)";

}  // namespace zx::render::sources
