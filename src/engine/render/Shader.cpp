/*
 * Keeps the fixed table of shaders that materials can name, each with its kind, render queue and
 * the default values of its properties. The first call of All builds the table once, and it then
 * stays for the life of the program. Find searches it by exact name and gives null for a miss,
 * while Get goes through Find and throws instead. No GL work happens here.
 */
#include "engine/render/Shader.h"

#include <stdexcept>

namespace zx::render {

Shader::Shader(std::string name, ShaderKind kind, int renderQueue, std::vector<ShaderProperty> properties)
    : name_(std::move(name)), kind_(kind), renderQueue_(renderQueue), properties_(std::move(properties)) {}

// The pointer leads into this shader's own list, so it must not outlive the shader; an unknown
// name gives null.
const ShaderProperty* Shader::FindProperty(std::string_view name) const {
    for (const ShaderProperty& p : properties_)
        if (p.name == name) return &p;
    return nullptr;
}

namespace {

using P = ShaderProperty;
const P kColor{"_Color", PropertyType::Color, {1, 1, 1, 1}};
const P kMainTex{"_MainTex", PropertyType::Texture, {1, 1, 1, 1}};
// The default is a flat normal: with the usual decoding of 2c - 1, (0.5, 0.5, 1) becomes (0, 0,
// 1), straight out of the surface.
const P kBumpMap{"_BumpMap", PropertyType::Texture, {0.5f, 0.5f, 1, 1}, true};
const P kBumpScale{"_BumpScale", PropertyType::Float, {1, 0, 0, 0}};
const P kRoughnessMap{"_RoughnessMap", PropertyType::Texture, {1, 1, 1, 1}, true};
const P kCutoff{"_Cutoff", PropertyType::Float, {0.5f, 0, 0, 0}};
const P kEmission{"_EmissionColor", PropertyType::Color, {0, 0, 0, 1}};

// A single number travels in the first component of the four-part default, and the other three
// stay zero.
P Float(const char* name, float value) {
    return {name, PropertyType::Float, {value, 0, 0, 0}};
}
P Colour(const char* name, Vec4 value) {
    return {name, PropertyType::Color, value};
}
P Picture(const char* name) {
    return {name, PropertyType::Texture, {0.5f, 0.5f, 0.5f, 1}};
}

std::vector<std::shared_ptr<const Shader>> MakeAll() {
    // Each call builds a fresh list, so shaders share the same set of names but differ in their
    // starting roughness and metalness: 0.8 and 0 for Standard, 0.3 and 1 for Metal.
    auto lit = [](float roughness, float metallic) {
        return std::vector<P>{kColor,
                              kMainTex,
                              kBumpMap,
                              kBumpScale,
                              kRoughnessMap,
                              Float("_Roughness", roughness),
                              Float("_Metallic", metallic),
                              kEmission};
    };
    // Overlays take the lit set plus a cutoff; adding it to this copy leaves the other lit shaders
    // without one.
    std::vector<P> overlay = lit(0.8f, 0);
    overlay.push_back(kCutoff);
    // Water has no _BumpScale, _Metallic or _EmissionColor, so FindProperty gives null for those
    // names here.
    std::vector<P> water{Colour("_Color", {0.25f, 0.55f, 0.7f, 0.8f}),
                         kMainTex,
                         kBumpMap,
                         Float("_WaveScale", 0.35f),
                         Float("_WaveSpeed", 1),
                         Float("_Roughness", 0.05f)};
    std::vector<P> gradient{
        Colour("_SkyTint", {0.36f, 0.62f, 0.95f, 1}), Colour("_HorizonColor", {0.82f, 0.9f, 0.97f, 1}),
        Colour("_GroundColor", {0.42f, 0.45f, 0.48f, 1}), Float("_Exposure", 1), Float("_SunSize", 0.04f)};
    std::vector<P> sixSided{Colour("_Tint", {0.5f, 0.5f, 0.5f, 0.5f}),
                            Float("_Exposure", 1),
                            Float("_Rotation", 0),
                            Picture("_FrontTex"),
                            Picture("_BackTex"),
                            Picture("_LeftTex"),
                            Picture("_RightTex"),
                            Picture("_UpTex"),
                            Picture("_DownTex")};
    std::vector<P> highlight{Colour("_Color", {1, 0.6f, 0.1f, 1}), Float("_Fill", 0), Float("_Stripes", 0),
                             Float("_Edges", 0), Float("_EdgeWidth", 0.06f)};
    using K = ShaderKind;
    // Several entries may share a kind: Standard and Metal differ only in name and defaults. Names
    // must stay unique, because Find stops at the first match and a later duplicate could never be
    // reached.
    return {
        std::make_shared<Shader>("Standard", K::Standard, queue::kGeometry, lit(0.8f, 0)),
        std::make_shared<Shader>("Metal", K::Standard, queue::kGeometry, lit(0.3f, 1)),
        std::make_shared<Shader>("Unlit", K::Unlit, queue::kGeometry, std::vector<P>{kColor, kMainTex}),
        std::make_shared<Shader>("Transparent", K::Transparent, queue::kTransparent, lit(0.2f, 0)),
        std::make_shared<Shader>("Overlay", K::Overlay, queue::kOverlay, overlay),
        std::make_shared<Shader>("Water", K::Water, queue::kTransparent, water),
        std::make_shared<Shader>("SkyFace", K::SkyFace, queue::kGeometry, std::vector<P>{}),
        std::make_shared<Shader>("Sky/Gradient", K::SkyGradient, queue::kBackground, gradient),
        std::make_shared<Shader>("Sky/SixSided", K::SkySixSided, queue::kBackground, sixSided),
        // After everything else that is see-through, so that a mark shows on glass too.
        std::make_shared<Shader>("Highlight", K::Highlight, queue::kTransparent + 100, highlight),
    };
}

}  // namespace

const std::vector<std::shared_ptr<const Shader>>& Shader::All() {
    // A local static is initialised once, even when several threads arrive together, so references
    // to the list and pointers to its shaders stay valid between calls.
    static const auto all = MakeAll();
    return all;
}

// Case and the full path count: "Sky/Gradient" is found, "Gradient" is not.
std::shared_ptr<const Shader> Shader::Find(std::string_view name) {
    for (auto& s : All())
        if (s->Name() == name) return s;
    return nullptr;
}

// For callers that cannot go on without the shader: the result is never null, and the exception
// carries the name that was missing.
std::shared_ptr<const Shader> Shader::Get(std::string_view name) {
    auto s = Find(name);
    if (!s) throw std::out_of_range("no shader named " + std::string(name));
    return s;
}

}  // namespace zx::render
