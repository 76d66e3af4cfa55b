// The kinds of surface the renderer can draw, each with the named properties a material of that
// kind has and their defaults. Shaders are found by name and shared; a material refers to one.
//
//   "Standard"     lit, physically based: colour, normal and roughness maps, metalness
//   "Metal"        the same, starting as a polished metal
//   "Unlit"        colour and texture only, no light or fog
//   "Transparent"  lit and blended, sorted back to front
//   "Overlay"      lit and cut out by alpha; drawn over the same triangles as the paint below
//   "Water"        lit, blended, with moving waves
//   "SkyFace"      faces that show the sky behind them
//   "Sky/Gradient" a sky of three colours and a sun disc
//   "Sky/SixSided" a sky of six pictures, turned by "_Rotation" degrees about +Y
//   "Highlight"    unlit marks drawn over surfaces, blended: a fill in "_Color" at "_Fill" of its
//                  alpha, in diagonal bands of a paler and a darker tone ("_Stripes" 0 to 1),
//                  and crisp lines with a dark rim, "_EdgeWidth" texture units wide, along the
//                  sides of each unit square of the texture coordinates that the mask "_Edges"
//                  names (bit k: side k, counted anticlockwise from the bottom, v = 0)
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Math.h"

namespace zx::render {

enum class ShaderKind { Standard, Unlit, Transparent, Overlay, Water, SkyFace, SkyGradient, SkySixSided, Highlight };

enum class PropertyType { Color, Float, Texture };

/// Render queues: lower ones draw first. Overlays sit from 2450, transparent things from 3000.
namespace queue {
inline constexpr int kBackground = 1000;
inline constexpr int kGeometry = 2000;
inline constexpr int kOverlay = 2450;
inline constexpr int kTransparent = 3000;
}  // namespace queue

struct ShaderProperty {
    std::string name;
    PropertyType type;
    Vec4 defaultValue{0};        // a colour (sRGB) or a float in x
    bool linearTexture = false;  // a texture holding numbers (normals, roughness), not colour
};

class Shader {
public:
    Shader(std::string name, ShaderKind kind, int renderQueue, std::vector<ShaderProperty> properties);

    const std::string& Name() const { return name_; }
    ShaderKind Kind() const { return kind_; }
    int RenderQueue() const { return renderQueue_; }
    const std::vector<ShaderProperty>& Properties() const { return properties_; }
    const ShaderProperty* FindProperty(std::string_view name) const;
    bool HasProperty(std::string_view name) const { return FindProperty(name) != nullptr; }
    bool IsSky() const { return kind_ == ShaderKind::SkyGradient || kind_ == ShaderKind::SkySixSided; }

    /// The shader of that name, or null.
    static std::shared_ptr<const Shader> Find(std::string_view name);
    /// Like Find, but a name that is not there is a bug: throws std::out_of_range.
    static std::shared_ptr<const Shader> Get(std::string_view name);
    static const std::vector<std::shared_ptr<const Shader>>& All();

private:
    std::string name_;
    ShaderKind kind_;
    int renderQueue_;
    std::vector<ShaderProperty> properties_;
};

}  // namespace zx::render
